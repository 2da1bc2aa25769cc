#pragma once

#include "Views/Shared/RoundedBox.h"

struct LibraryDesignDef;
class IconActionButton;
class LabelPreviewThumbnail;
class QLabel;
class QToolButton;

// One ready-made design in the label library: its thumbnail with sample
// values, its name and size, and either the "Loaded" badge with edit and
// duplicate or the button that adopts it.
class LabelLibraryRow : public RoundedBox {
    Q_OBJECT

public:
    static constexpr double kThumbnailWidth = 120;
    static constexpr double kThumbnailHeight = 60;

    LabelLibraryRow(const LibraryDesignDef& definition, bool loaded, QWidget* parent = nullptr);

    void setLoaded(bool loaded);
    bool isLoaded() const;

    LabelPreviewThumbnail* thumbnail() const { return m_thumbnail; }
    QLabel* nameLabel() const { return m_name; }
    // Null for a model the library has no size of.
    QLabel* sizeLabel() const { return m_size; }
    QLabel* loadedBadge() const { return m_badge; }
    IconActionButton* editButton() const { return m_edit; }
    IconActionButton* duplicateButton() const { return m_duplicate; }
    QToolButton* loadButton() const { return m_load; }

private:
    LabelPreviewThumbnail* m_thumbnail;
    QLabel* m_name;
    QLabel* m_size = nullptr;
    QLabel* m_badge;
    IconActionButton* m_edit;
    IconActionButton* m_duplicate;
    QToolButton* m_load;
};

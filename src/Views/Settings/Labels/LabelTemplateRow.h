#pragma once

#include <QWidget>

class FavoriteStarButton;
class IconActionButton;
class LabelSizeOutline;
class QBLabelTemplate;
class QLabel;

// One label size in the label sizes list: its favourite star, name and
// dimensions, the "Built-in" badge of a built-in size, an outline of the
// label, and the rename and delete buttons.
class LabelTemplateRow : public QWidget {
    Q_OBJECT

public:
    explicit LabelTemplateRow(const QBLabelTemplate& labelSize, QWidget* parent = nullptr);

    FavoriteStarButton* favoriteButton() const { return m_favorite; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* dimensionsLabel() const { return m_dimensions; }
    // Null unless the size is built in.
    QLabel* builtInBadge() const { return m_builtIn; }
    LabelSizeOutline* outline() const { return m_outline; }
    IconActionButton* renameButton() const { return m_rename; }
    IconActionButton* deleteButton() const { return m_delete; }

private:
    FavoriteStarButton* m_favorite;
    QLabel* m_name;
    QLabel* m_dimensions;
    QLabel* m_builtIn = nullptr;
    LabelSizeOutline* m_outline;
    IconActionButton* m_rename;
    IconActionButton* m_delete;
};

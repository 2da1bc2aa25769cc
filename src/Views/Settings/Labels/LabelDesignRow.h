#pragma once

#include <QWidget>

class FavoriteStarButton;
class IconActionButton;
class QBLabelDesign;
class QLabel;

// One design in the label designs list: its favourite star, name with the
// "Production" tag, element count and label size, and the edit, duplicate
// and delete buttons.
class LabelDesignRow : public QWidget {
    Q_OBJECT

public:
    explicit LabelDesignRow(const QBLabelDesign& design, QWidget* parent = nullptr);

    FavoriteStarButton* favoriteButton() const { return m_favorite; }
    QLabel* nameLabel() const { return m_name; }
    // Null unless the design is a production label.
    QLabel* productionTag() const { return m_production; }
    QLabel* countLabel() const { return m_count; }
    // Null when the design has no label size.
    QLabel* sizeLabel() const { return m_size; }
    IconActionButton* editButton() const { return m_edit; }
    IconActionButton* duplicateButton() const { return m_duplicate; }
    IconActionButton* deleteButton() const { return m_delete; }

private:
    FavoriteStarButton* m_favorite;
    QLabel* m_name;
    QLabel* m_production = nullptr;
    QLabel* m_count;
    QLabel* m_size = nullptr;
    IconActionButton* m_edit;
    IconActionButton* m_duplicate;
    IconActionButton* m_delete;
};

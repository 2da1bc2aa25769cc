#pragma once

#include <QWidget>

class IconActionButton;
class QBLabelDesign;
class QLabel;

// One production design in the production labels list: its name with the
// "Dual" badge of a dual label, its category tag, label size and element
// count, and the edit and delete buttons.
class ProductionLabelRow : public QWidget {
    Q_OBJECT

public:
    explicit ProductionLabelRow(const QBLabelDesign& design, QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_name; }
    // Null unless the design is a dual label.
    QLabel* dualBadge() const { return m_dual; }
    // Null when the design has no category tag.
    QLabel* categoryLabel() const { return m_category; }
    // Null when the design has no label size.
    QLabel* sizeLabel() const { return m_size; }
    QLabel* countLabel() const { return m_count; }
    IconActionButton* editButton() const { return m_edit; }
    IconActionButton* deleteButton() const { return m_delete; }

private:
    QLabel* m_name;
    QLabel* m_dual = nullptr;
    QLabel* m_category = nullptr;
    QLabel* m_size = nullptr;
    QLabel* m_count;
    IconActionButton* m_edit;
    IconActionButton* m_delete;
};

#pragma once

#include <QWidget>

class ProductionOrderFormModel;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class WholeNumberField;

// The "Line Items" section of the production-order form: one row per line
// with its item picker, quantity and remove button, the hint shown while no
// item is manufactured in-house, and "Add Item".
class ProductionOrderLinesEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kQuantityWidth = 60;

    explicit ProductionOrderLinesEditor(ProductionOrderFormModel& model, QWidget* parent = nullptr);

    QLabel* noItemsHint() const { return m_hint; }
    QPushButton* addButton() const { return m_add; }
    QList<QComboBox*> itemPickers() const;
    QList<WholeNumberField*> quantityFields() const;
    // Removes the line shown at `row`, as its remove button does.
    void removeRow(int row);

private:
    void rebuildRows();
    QWidget* lineRow(int position);

    ProductionOrderFormModel& m_model;
    QLabel* m_hint;
    QWidget* m_rows;
    QVBoxLayout* m_rowsLayout;
    QPushButton* m_add;
};

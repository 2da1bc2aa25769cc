#pragma once

#include "Views/Inventory/InventoryFormState.h"
#include "Views/Shared/WholeNumberField.h"

#include <QGroupBox>

class InventoryFormModel;
class QComboBox;
class QLabel;
class QLineEdit;

// The item form's "Quantity & Pricing": quantity, unit of measure with a
// custom unit, units per package (for any unit but "ea"), unit cost, sale
// price and the reorder levels. Counts are whole numbers in the user's
// locale; the amounts stay text until the form saves.
class QuantityPricingSection : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kNumberWidth = 100;
    static constexpr int kUnitWidth = 120;

    explicit QuantityPricingSection(InventoryFormModel& model, QWidget* parent = nullptr);

private:
    WholeNumberField* countField(const char* objectName, qint64 InventoryFormState::*field,
                                 WholeNumberField::Focus focus = WholeNumberField::Focus::KeepsCursor);
    QLineEdit* amountField(const char* objectName, QString InventoryFormState::*field);
    void refresh();

    InventoryFormModel& m_model;
    WholeNumberField* m_quantity;
    QComboBox* m_unit;
    QWidget* m_customUnitRow = nullptr;
    QLineEdit* m_customUnit;
    QWidget* m_unitsPerRow = nullptr;
    QLabel* m_unitsPerLabel;
    WholeNumberField* m_unitsPerPackage;
    QLineEdit* m_unitCost;
    QLineEdit* m_salePrice;
    WholeNumberField* m_reorderPoint;
    WholeNumberField* m_reorderQuantity;
};

#pragma once

#include "Views/Inventory/BulkEditInventoryModel.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The "Bulk Edit" sheet: ten fields, each with its "Change ..." switch, set
// on every marked item at once by "Apply to N Items" (enabled once a switch
// is on). A value keeps what was chosen while its switch is off. The sheet
// closes itself once applied; it stays open after an error.
class BulkEditInventoryView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumSize = 400;

    BulkEditInventoryView(ModelContext& context, QSet<PersistentIdentifier> selectedIDs,
                          std::function<void()> onComplete, QWidget* parent = nullptr,
                          InventoryFormServices services = InventoryFormServices::shared());

    BulkEditInventoryModel& model() const { return *m_model; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The switch titled `title` ("Change Category", ...).
    QCheckBox* changeSwitch(const QString& title) const;
    QComboBox* categoryPicker() const { return m_category; }
    QComboBox* subcategoryPicker() const { return m_subcategory; }
    QComboBox* typePicker() const { return m_typePicker; }
    QLineEdit* typeField() const { return m_typeField; }
    QLineEdit* locationField() const { return m_location; }
    QSpinBox* reorderStepper() const { return m_reorder; }
    QLineEdit* salePriceField() const { return m_salePrice; }

    // Text of an amount in the sale-price field, read back: "$1,234.50" is 1234.5.
    static std::optional<Decimal> readAmount(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* addSwitch(QVBoxLayout* section, const QString& title, bool BulkEditState::*apply);
    QWidget* addSection(QVBoxLayout* column, const QString& title, QVBoxLayout** section);
    void showWhile(QCheckBox* toggle, QWidget* control);
    void fillPickers();
    void showSalePrice();
    void refresh();

    BulkEditInventoryModel* m_model;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    QList<QCheckBox*> m_switches;
    QComboBox* m_category = nullptr;
    QComboBox* m_subcategory = nullptr;
    QComboBox* m_typePicker = nullptr;
    QLineEdit* m_typeField = nullptr;
    QLineEdit* m_location = nullptr;
    QSpinBox* m_reorder = nullptr;
    QLabel* m_reorderLabel = nullptr;
    QLineEdit* m_salePrice = nullptr;
    QCheckBox* m_typeSwitch = nullptr;
};

#pragma once

#include <QWidget>

#include <functional>

class DecimalField;
class LiveItemChoices;
class LiveItemPicker;
class ModelContext;
class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class GrowingTextEdit;
class RecordTransactionModel;
class ToastManager;
class WholeNumberField;

// The "Record Transaction" sheet: type, item, quantity, unit cost and date
// of one manual stock movement, an optional reference and notes, and the
// total it will store. "Record" records it and closes the sheet; a failed
// save keeps the sheet and its input.
class RecordTransactionView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 450;
    static constexpr int kQuantityWidth = 80;
    static constexpr int kUnitCostWidth = 120;

    RecordTransactionView(ModelContext& context, ToastManager& toasts, QWidget* parent = nullptr);

    static QDialog* presentSheet(QWidget* parent, ModelContext& context, ToastManager& toasts);
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    RecordTransactionModel& model() const { return *m_model; }
    QComboBox* typePicker() const { return m_type; }
    LiveItemPicker* itemPicker() const { return m_item; }
    WholeNumberField* quantityField() const { return m_quantity; }
    DecimalField* unitCostField() const { return m_unitCost; }
    QDateEdit* datePicker() const { return m_date; }
    QLineEdit* referenceField() const { return m_reference; }
    GrowingTextEdit* notesField() const { return m_notes; }
    QLabel* totalCost() const { return m_total; }
    QLabel* unitCostTitle() const { return m_unitCostTitle; }
    QLabel* totalTitle() const { return m_totalTitle; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* recordButton() const { return m_record; }

private:
    QWidget* buildDetails(QWidget* parent);
    QWidget* buildOptional(QWidget* parent);
    QWidget* buildSummary(QWidget* parent);
    void refresh();
    void dismiss();

    RecordTransactionModel* m_model;
    LiveItemChoices* m_choices;
    std::function<void()> m_dismiss;
    QComboBox* m_type = nullptr;
    LiveItemPicker* m_item = nullptr;
    WholeNumberField* m_quantity = nullptr;
    DecimalField* m_unitCost = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_reference = nullptr;
    GrowingTextEdit* m_notes = nullptr;
    QLabel* m_unitCostTitle = nullptr;
    QLabel* m_totalTitle = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_record = nullptr;
};

/*
 * Declares the dialog as a thin shell around its form model: the members are the model, the
 * widgets that the build functions create once, and a flag for the first show. The refresh
 * functions copy the model's state into those widgets, and the accessors hand out the widgets
 * themselves, so a caller can read or drive the same controls the user sees.
 */
#pragma once

#include "Views/Production/NewCustomerSheet.h"
#include "Views/Production/ProductionOrderFormMode.h"
#include "Views/Shared/ToastManager.h"

#include <QDialog>
#include <QPointer>

class ModelContext;
class ProductionOrderFormModel;
class ProductionOrderLinesEditor;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The sheet that creates a production order or changes one: its number and
// type with the customer, the dates, the status tag, the lines of items to
// make and the notes. "Create" or "Save" stays disabled until every line has
// an item and a quantity. A failed save keeps the sheet open as it was.
class ProductionOrderFormView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 550;

    // The model keeps references to the context and the toast manager, so both must outlive the
    // dialog.
    ProductionOrderFormView(ModelContext& context, ProductionOrderFormMode mode,
                            ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    // The dialog owns the model, so the reference is good only as long as the dialog lives.
    ProductionOrderFormModel& model() const { return *m_model; }
    QLabel* orderNumberLabel() const { return m_orderNumber; }
    QLabel* numberingErrorLabel() const { return m_numberingError; }
    QPushButton* stockButton() const { return m_stock; }
    QPushButton* customerButton() const { return m_customer; }
    QWidget* customerControls() const { return m_customerControls; }
    QLineEdit* customerSearchField() const { return m_customerSearch; }
    QComboBox* customerPicker() const { return m_customerPicker; }
    QLineEdit* customerNameField() const { return m_customerName; }
    QToolButton* newCustomerButton() const { return m_newCustomerButton; }
    QCheckBox* dateOrderedNowToggle() const { return m_dateOrderedNow; }
    QDateEdit* dateOrderedPicker() const { return m_dateOrdered; }
    QCheckBox* dueTBDToggle() const { return m_isTBD; }
    QDateEdit* dueDatePicker() const { return m_dateDue; }
    QComboBox* statusPicker() const { return m_status; }
    ProductionOrderLinesEditor* linesEditor() const { return m_lines; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Null until the sheet is first asked for, and again once a closed sheet has been deleted;
    // test it before use.
    NewCustomerSheet* newCustomerSheet() const { return m_newCustomerSheet; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The build functions are called once each, from the constructor; a second call would replace
    // the widget pointers while the old widgets stayed in the dialog.
    QWidget* buildOrderDetails();
    QWidget* buildDates();
    QWidget* buildStatus();
    QWidget* buildNotes();
    // The refresh functions read the model and write widgets, so they can be called repeatedly.
    void refreshState();
    void refreshCustomers();
    void refreshTags();
    void refreshValidity();
    void refreshNewCustomerSheet();

    ProductionOrderFormModel* m_model;
    // Set at the first show event, so that prepare runs once per dialog.
    bool m_prepared = false;
    QLabel* m_orderNumber = nullptr;
    QLabel* m_numberingError = nullptr;
    QPushButton* m_stock = nullptr;
    QPushButton* m_customer = nullptr;
    QWidget* m_customerControls = nullptr;
    QLineEdit* m_customerSearch = nullptr;
    QComboBox* m_customerPicker = nullptr;
    QLineEdit* m_customerName = nullptr;
    QToolButton* m_newCustomerButton = nullptr;
    QCheckBox* m_dateOrderedNow = nullptr;
    QDateEdit* m_dateOrdered = nullptr;
    QCheckBox* m_isTBD = nullptr;
    QDateEdit* m_dateDue = nullptr;
    QComboBox* m_status = nullptr;
    ProductionOrderLinesEditor* m_lines = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_confirm = nullptr;
    QPushButton* m_cancel = nullptr;
    // A QPointer because the sheet deletes itself on closing, which a plain pointer would not
    // notice.
    QPointer<NewCustomerSheet> m_newCustomerSheet;
};

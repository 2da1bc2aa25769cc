#pragma once

#include "Services/Email/EmailService.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/WorkOrderFormMode.h"
#include "Views/WorkOrders/WorkOrderPrintSheetOpener.h"

#include <QWidget>

class GrowingTextEdit;
class ModelContext;
class QBWorkOrderTemplate;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QLineEdit;
class QPushButton;
class WholeNumberField;
class WorkOrderChecklistSection;
class WorkOrderCustomFieldsSection;
class WorkOrderCustomerSection;
class WorkOrderFormModel;
class WorkOrderTagsSection;

// The sheet that creates or edits a work order: Cancel and Create (or Save)
// in its top row, then the sections "Template", "Details", "Dates",
// "Customer", the progress tags, checklist and custom fields when there are
// any, and "Additional". After a save the print sheet follows and closing
// it closes the form; without a print sheet the form closes at once.
class WorkOrderFormView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 550;
    static constexpr int kMinimumHeight = 700;

    WorkOrderFormView(ModelContext& context, WorkOrderFormMode mode, QBWorkOrderTemplate* initialTemplate = nullptr,
                      EmailSender& email = EmailService::shared(),
                      WorkOrderPrintSheetOpener& printSheet = WorkOrderPrintSheetOpener::shared(),
                      ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    // Opens the form as a window-modal sheet over `parent`'s window; the
    // sheet deletes itself when it closes.
    static QDialog* presentSheet(QWidget* parent, ModelContext& context, WorkOrderFormMode mode,
                                 QBWorkOrderTemplate* initialTemplate = nullptr,
                                 EmailSender& email = EmailService::shared(),
                                 WorkOrderPrintSheetOpener& printSheet = WorkOrderPrintSheetOpener::shared());

    WorkOrderFormModel& model() const { return *m_model; }
    // What closes the form: the sheet's close, or hiding the form itself.
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    QComboBox* templatePicker() const { return m_templatePicker; }
    QLineEdit* titleField() const { return m_title; }
    GrowingTextEdit* descriptionField() const { return m_description; }
    QComboBox* statusPicker() const { return m_status; }
    WholeNumberField* quantityField() const { return m_quantity; }
    QCheckBox* dueDateToggle() const { return m_hasDueDate; }
    QDateEdit* dueDatePicker() const { return m_dueDate; }
    QCheckBox* dateRequestedToggle() const { return m_hasDateRequested; }
    QDateEdit* dateRequestedPicker() const { return m_dateRequested; }
    WorkOrderCustomerSection* customerSection() const { return m_customer; }
    WorkOrderTagsSection* tagsSection() const { return m_tags; }
    WorkOrderChecklistSection* checklistSection() const { return m_checklist; }
    WorkOrderCustomFieldsSection* customFieldsSection() const { return m_customFields; }
    GrowingTextEdit* notesField() const { return m_notes; }
    GrowingTextEdit* headerTextField() const { return m_headerText; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTemplateSection();
    QWidget* buildDetailsSection();
    QWidget* buildDatesSection();
    QWidget* buildNotesSection();
    void rebuildTemplateChoices();
    void refresh();
    void afterSave(QBWorkOrder* workOrder);
    void dismiss();

    WorkOrderFormModel* m_model;
    WorkOrderPrintSheetOpener& m_printSheet;
    std::function<void()> m_dismiss;
    bool m_loaded = false;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    QComboBox* m_templatePicker = nullptr;
    QLineEdit* m_title = nullptr;
    GrowingTextEdit* m_description = nullptr;
    QComboBox* m_status = nullptr;
    WholeNumberField* m_quantity = nullptr;
    QCheckBox* m_hasDueDate = nullptr;
    QDateEdit* m_dueDate = nullptr;
    QCheckBox* m_hasDateRequested = nullptr;
    QDateEdit* m_dateRequested = nullptr;
    WorkOrderCustomerSection* m_customer = nullptr;
    WorkOrderTagsSection* m_tags = nullptr;
    WorkOrderChecklistSection* m_checklist = nullptr;
    WorkOrderCustomFieldsSection* m_customFields = nullptr;
    GrowingTextEdit* m_notes = nullptr;
    GrowingTextEdit* m_headerText = nullptr;
};

#pragma once

#include "Views/Settings/WorkOrderTemplates/WOTemplateFormMode.h"
#include "Views/Shared/ToastManager.h"

#include <QWidget>

#include <functional>

class GrowingTextEdit;
class ModelContext;
class QDialog;
class QLineEdit;
class QPushButton;
class WOTemplateChecklistEditor;
class WOTemplateFieldsEditor;
class WOTemplateFormModel;

// The sheet that adds or edits a work-order template: "Cancel" and "Add" (or
// "Save") in its top row, then "Template Details", "Default Values",
// "Checklist Items" and "Custom Fields". Nothing is written before the
// confirmation; a failed save keeps the sheet open with what was typed.
class WOTemplateFormView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 550;
    static constexpr int kMinimumHeight = 600;

    WOTemplateFormView(ModelContext& context, WOTemplateFormMode mode, ToastManager& toasts = ToastManager::shared(),
                       QWidget* parent = nullptr);

    // Opens the form as a window-modal sheet over `parent`'s window; the
    // sheet deletes itself when it closes.
    static QDialog* presentSheet(QWidget* parent, ModelContext& context, WOTemplateFormMode mode);

    WOTemplateFormModel& model() const { return *m_model; }
    // What closes the form: the sheet's close, or hiding the form itself.
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    QLineEdit* nameField() const { return m_name; }
    GrowingTextEdit* descriptionField() const { return m_description; }
    QLineEdit* defaultTitleField() const { return m_defaultTitle; }
    GrowingTextEdit* defaultDescriptionField() const { return m_defaultDescription; }
    GrowingTextEdit* defaultNotesField() const { return m_defaultNotes; }
    GrowingTextEdit* headerTextField() const { return m_headerText; }
    WOTemplateChecklistEditor* checklistEditor() const { return m_checklist; }
    WOTemplateFieldsEditor* customFieldsEditor() const { return m_customFields; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildDetailsSection();
    QWidget* buildDefaultsSection();
    void refresh();
    void dismiss();

    WOTemplateFormModel* m_model;
    std::function<void()> m_dismiss;
    bool m_loaded = false;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    QLineEdit* m_name = nullptr;
    GrowingTextEdit* m_description = nullptr;
    QLineEdit* m_defaultTitle = nullptr;
    GrowingTextEdit* m_defaultDescription = nullptr;
    GrowingTextEdit* m_defaultNotes = nullptr;
    GrowingTextEdit* m_headerText = nullptr;
    WOTemplateChecklistEditor* m_checklist = nullptr;
    WOTemplateFieldsEditor* m_customFields = nullptr;
};

#pragma once

#include "Views/Settings/Email/EmailTemplateEditorModel.h"

#include <QPointer>
#include <QWidget>

class EmailTemplatePreviewDialog;
class ModelContext;
class QBEmailTemplate;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The editor of one e-mail template: the function it serves, the subject and
// body with merge-field chips, a preview with sample values, save and reset.
class EmailTemplateEditorView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBodyMinimumHeight = 200;
    static constexpr int kChipMinimumWidth = 180;

    EmailTemplateEditorView(ModelContext& context, QBEmailTemplate& emailTemplate,
                            ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    EmailTemplateEditorModel& model() { return m_model; }
    // The open preview, null when none is open.
    EmailTemplatePreviewDialog* preview() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildBodySection();
    QWidget* buildMergeFieldsPanel();
    QWidget* mergeFieldChip(EmailMergeField field, QWidget* parent);
    void showTexts();
    void showRecord();
    void openPreview();

    EmailTemplateEditorModel m_model;
    QLabel* m_symbol = nullptr;
    QLabel* m_displayName = nullptr;
    QLabel* m_description = nullptr;
    QPushButton* m_reset = nullptr;
    QLineEdit* m_subject = nullptr;
    QPlainTextEdit* m_body = nullptr;
    QLabel* m_formatBadge = nullptr;
    QPointer<EmailTemplatePreviewDialog> m_preview;
};

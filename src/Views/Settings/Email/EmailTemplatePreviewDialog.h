#pragma once

#include <QDialog>

class EmailTemplateEditorModel;

// The template's subject and body as a customer would read them, filled
// with sample values. Everything is shown as plain text: a body's markup is
// stripped or shown, never rendered.
class EmailTemplatePreviewDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{500, 400};

    EmailTemplatePreviewDialog(const EmailTemplateEditorModel& model, QWidget* parent = nullptr);
};

/*
 * Builds a closable window that shows one template's subject above its body, both filled in by the
 * editor's model. The constructor does all the work: it reads the texts once and keeps no
 * reference to the model, so later edits don't reach an open preview. A scroll area holds the
 * texts, while the button row stays outside it and remains in view.
 */
#include "Views/Settings/Email/EmailTemplatePreviewDialog.h"

#include "Models/QBEmailTemplate.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Email/EmailTemplateEditorModel.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* selectablePreviewText(const QString& text, const QFont& font, ThemedText::Level level, QWidget* parent)
{
    QLabel* label = ThemedLabel::make(text, font, level, parent);
    label->setWordWrap(true);
    // Mouse and keyboard selection lets the user copy the filled-in text out of a label.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

}

EmailTemplatePreviewDialog::EmailTemplatePreviewDialog(const EmailTemplateEditorModel& model, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("emailTemplatePreview"));
    setWindowTitle(tr("Preview"));
    setMinimumSize(kMinimumSize);

    // Created without a parent because the scroll area takes ownership in setWidget() below.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* subjectBlock = new QVBoxLayout;
    subjectBlock->setSpacing(4);
    subjectBlock->addWidget(ThemedLabel::panelHeader(tr("SUBJECT"), content));
    QLabel* subject = selectablePreviewText(model.renderedSubject(), AppTheme::font(AppTheme::TextStyle::Headline),
                                            ThemedText::Level::Primary, content);
    subject->setObjectName(QStringLiteral("previewSubject"));
    subjectBlock->addWidget(subject);
    column->addLayout(subjectBlock);
    column->addWidget(new Divider(content));

    QLabel* body = nullptr;
    // HTML bodies come from the model already stripped and get a caption; other formats show the
    // filled-in body as it stands, in the monospaced font.
    if (model.record().contentFormat() == EmailContentFormat::Html) {
        QLabel* caption = ThemedLabel::make(tr("HTML preview with sample data:"),
                                            AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Tertiary,
                                            content);
        caption->setObjectName(QStringLiteral("previewCaption"));
        column->addWidget(caption);
        body = selectablePreviewText(model.previewBodyStripped(), font(), ThemedText::Level::Secondary, content);
    } else {
        body = selectablePreviewText(model.renderedBody(), AppTheme::monoBody(), ThemedText::Level::Secondary, content);
    }
    body->setObjectName(QStringLiteral("previewBody"));
    column->addWidget(body);
    // Takes up the spare height, so a short template stays at the top instead of spreading out.
    column->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the window's width, which the word-wrapped labels need in order to
    // reflow.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closePreviewButton"));
    // The button has the reject role, so pressing it arrives here as rejected() and closes the
    // dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
}

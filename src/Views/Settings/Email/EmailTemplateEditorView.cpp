/*
 * Lays out the editor for one template and keeps two flows apart. Typing goes from the fields into
 * the model, and textsChanged brings loaded or reset texts back through showTexts. recordChanged
 * runs showRecord, which updates the name, description, symbol, reset button and format badge
 * without touching the fields. The record's details are shown at construction, the texts only once
 * the widget is shown. Saving and resetting are left to the model, and the preview works on the
 * same model.
 */
#include "Views/Settings/Email/EmailTemplateEditorView.h"

#include "Models/QBEmailTemplate.h"
#include "Platform/Color.h"
#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Email/EmailTemplatePreviewDialog.h"
#include "Views/Settings/Email/MergeFieldRow.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/DisclosureGroup.h"
#include "Views/Shared/FlowLayout.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kEditorSymbolSize = 22;

// Uses the view's tr so that the texts belong to its translation context although this is a free
// function. Any format other than Html reads as plain text.
QString formatBadgeText(const QBEmailTemplate& record)
{
    return record.contentFormat() == EmailContentFormat::Html ? EmailTemplateEditorView::tr("HTML")
                                                               : EmailTemplateEditorView::tr("Plain Text");
}

}

EmailTemplateEditorView::EmailTemplateEditorView(ModelContext& context, QBEmailTemplate& emailTemplate,
                                                 ToastManager& toasts, QWidget* parent)
    : QWidget(parent)
    , m_model(context, emailTemplate, toasts)
{
    setObjectName(QStringLiteral("emailTemplateEditor"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(buildHeader());

    auto* subjectSection = new QVBoxLayout;
    subjectSection->setSpacing(4);
    subjectSection->addWidget(ThemedLabel::panelHeader(tr("SUBJECT"), content));
    m_subject = new QLineEdit(content);
    m_subject->setObjectName(QStringLiteral("subjectField"));
    m_subject->setPlaceholderText(tr("Email Subject"));
    m_subject->setFont(AppTheme::monoBody());
    // Fires for typing only, so setText in showTexts causes no write back to the model.
    connect(m_subject, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setSubject(text); });
    subjectSection->addWidget(m_subject);
    column->addLayout(subjectSection);

    column->addWidget(buildBodySection());
    column->addWidget(buildMergeFieldsPanel());

    auto* buttons = new QHBoxLayout;
    auto* preview = new QPushButton(tr("Preview"), content);
    preview->setObjectName(QStringLiteral("previewButton"));
    connect(preview, &QPushButton::clicked, this, &EmailTemplateEditorView::openPreview);
    buttons->addWidget(preview);
    buttons->addStretch();
    auto* save = new QPushButton(tr("Save"), content);
    save->setObjectName(QStringLiteral("saveTemplateButton"));
    ProminentButtonStyle::apply(save);
    connect(save, &QPushButton::clicked, &m_model, &EmailTemplateEditorModel::saveTemplate);
    buttons->addWidget(save);
    column->addLayout(buttons);
    column->addStretch();

    ScrollingPage::wrap(this, content);

    // Two separate connections, so that a record changed elsewhere, such as its format, refreshes
    // the header without overwriting unsaved texts.
    connect(&m_model, &EmailTemplateEditorModel::textsChanged, this, &EmailTemplateEditorView::showTexts);
    connect(&m_model, &EmailTemplateEditorModel::recordChanged, this, &EmailTemplateEditorView::showRecord);
    // Fills the labels that the build methods left empty; every widget it writes to exists by now.
    showRecord();
}

QWidget* EmailTemplateEditorView::buildHeader()
{
    auto* card = new QWidget;
    auto* row = new QHBoxLayout(card);
    row->setSpacing(12);
    m_symbol = new QLabel(card);
    m_symbol->setObjectName(QStringLiteral("functionSymbol"));
    row->addWidget(m_symbol);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    m_displayName = ThemedLabel::make(QString(), AppTheme::subheading(), ThemedText::Level::Primary, card);
    m_displayName->setObjectName(QStringLiteral("functionName"));
    m_description = ThemedLabel::make(QString(), AppTheme::font(AppTheme::TextStyle::Caption),
                                      ThemedText::Level::Tertiary, card);
    m_description->setObjectName(QStringLiteral("functionDescription"));
    m_description->setWordWrap(true);
    names->addWidget(m_displayName);
    names->addWidget(m_description);
    // The stretch gives the names all spare width and keeps the reset button at the right edge.
    row->addLayout(names, 1);
    m_reset = new QPushButton(tr("Reset to Default"), card);
    m_reset->setObjectName(QStringLiteral("resetTemplateButton"));
    m_reset->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; }").arg(StyleProperty::colorText(AppTheme::danger())));
    connect(m_reset, &QPushButton::clicked, &m_model, &EmailTemplateEditorModel::resetToDefault);
    row->addWidget(m_reset, 0, Qt::AlignVCenter);
    CardStyle::apply(card);
    return card;
}

QWidget* EmailTemplateEditorView::buildBodySection()
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addWidget(ThemedLabel::panelHeader(tr("BODY"), section));
    top->addStretch();
    m_formatBadge = BadgeLabel::make(QString(), AppTheme::font(AppTheme::TextStyle::Caption), AppTheme::accent(),
                                     BadgeLabel::wash(Color::fromHex(u"F59E0B")), QMargins(6, 2, 6, 2), 4, section);
    m_formatBadge->setObjectName(QStringLiteral("formatBadge"));
    top->addWidget(m_formatBadge);
    column->addLayout(top);
    m_body = new QPlainTextEdit(section);
    m_body->setObjectName(QStringLiteral("bodyEditor"));
    m_body->setFont(AppTheme::monoBody());
    m_body->setMinimumHeight(kBodyMinimumHeight);
    // Tab moves on to the next control, so the form can be used by keyboard; it types no tab
    // character into the body.
    m_body->setTabChangesFocus(true);
    // QPlainTextEdit has no signal for typing alone: textChanged also fires when code sets the
    // text, which is why showTexts blocks it.
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] { m_model.setBodyText(m_body->toPlainText()); });
    column->addWidget(m_body);
    return section;
}

QWidget* EmailTemplateEditorView::buildMergeFieldsPanel()
{
    auto* chips = new QWidget;
    auto* flow = new FlowLayout(4, chips);
    for (EmailMergeField field : kEmailMergeFields.allCases())
        flow->addWidget(mergeFieldChip(field, chips));
    // This colour and the frame's below are resolved while the panel is being built and passed on
    // as fixed values.
    QLabel* symbol =
        ThemedLabel::symbol(QStringLiteral("curlybraces"), AppTheme::textSecondary().resolved(*this),
                            QFontMetrics(AppTheme::label()).height(), this);
    auto* panel = new DisclosureGroup(tr("Merge Fields"), chips, symbol);
    panel->setObjectName(QStringLiteral("mergeFieldsPanel"));
    panel->header()->setFont(AppTheme::label());
    ThemedText::apply(panel->header(), ThemedText::Level::Secondary);
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("mergeFieldsFrame"));
    // Has the widget paint the background that its style sheet describes.
    frame->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names the frame, so the background and rounded corners do not spread to the
    // chips and the header inside it.
    frame->setStyleSheet(QStringLiteral("#mergeFieldsFrame { background-color: %1; border-radius: 8px; }")
                             .arg(StyleProperty::colorText(AppTheme::surface().resolved(*this))));
    auto* inset = new QVBoxLayout(frame);
    inset->setContentsMargins(12, 12, 12, 12);
    inset->addWidget(panel);
    return frame;
}

// A button whose face is a row layout in place of its own text.
QWidget* EmailTemplateEditorView::mergeFieldChip(EmailMergeField field, QWidget* parent)
{
    auto* chip = new QPushButton(parent);
    chip->setObjectName(u"chip_" + kEmailMergeFields.raw(field));
    chip->setFlat(true);
    chip->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: none; border-radius: 4px; }")
                            .arg(StyleProperty::colorText(AppTheme::surfaceElevated().resolved(*this))));
    QHBoxLayout* row = MergeFieldRow::make(field, AppTheme::font(AppTheme::TextStyle::Caption2), chip);
    chip->setLayout(row);
    // Set before the size hints are read, because the margins are part of them: contents of 50 by
    // 12 make a hint of 62 by 18.
    row->setContentsMargins(6, 3, 6, 3);
    // A push button works out its size from its own text and icon and ignores a layout inside it.
    // Without these minimums the chip could end up smaller than the row it shows.
    chip->setMinimumHeight(row->sizeHint().height());
    chip->setMinimumWidth(qMax(kChipMinimumWidth, row->sizeHint().width()));
    // The model appends the token at the end of the body, wherever the cursor stands. As it emits
    // nothing, the whole body is shown again here, and the resulting textChanged hands the shown
    // text back to the model.
    connect(chip, &QPushButton::clicked, this, [this, field] {
        m_model.insertMergeField(field);
        m_body->setPlainText(m_model.bodyText());
    });
    return chip;
}

// The first show loads the texts, and textsChanged then fills the fields through the connection
// made in the constructor. Later shows change nothing, so edits survive hiding and showing.
void EmailTemplateEditorView::showEvent(QShowEvent* event)
{
    m_model.loadData();
    QWidget::showEvent(event);
}

void EmailTemplateEditorView::showTexts()
{
    m_subject->setText(m_model.subject());
    // Without it setPlainText would emit textChanged and write the body back to the model as if it
    // had been typed. The block ends with this method; the subject needs none, as it listens to
    // textEdited.
    const QSignalBlocker quiet(m_body);
    m_body->setPlainText(m_model.bodyText());
}

// Must leave subject and body alone: it runs on any template change in the store, even while the
// user is typing.
void EmailTemplateEditorView::showRecord()
{
    const QBEmailTemplate& record = m_model.record();
    // The screen's pixel ratio is passed along with the logical size so that the symbol can match
    // the display's density.
    m_symbol->setPixmap(SymbolImage::pixmap(EmailTemplateEditorModel::symbolFor(record.functionKey()),
                                            AppTheme::accent(), kEditorSymbolSize, devicePixelRatioF()));
    m_displayName->setText(record.displayName());
    m_description->setText(record.functionDescription());
    // Reset is offered only while the template is customized: the button appears after a stored
    // save and goes away after a stored reset.
    m_reset->setVisible(record.isCustomized());
    m_formatBadge->setText(formatBadgeText(record));
}

void EmailTemplateEditorView::openPreview()
{
    // The dialog reads the editor's own model, so it can show texts that are not saved yet. open()
    // returns at once, so the dialog lives on the heap: it deletes itself when closed, or goes
    // with the editor as its child.
    auto* preview = new EmailTemplatePreviewDialog(m_model, this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    m_preview = preview;
    preview->open();
}

EmailTemplatePreviewDialog* EmailTemplateEditorView::preview() const
{
    return m_preview;
}

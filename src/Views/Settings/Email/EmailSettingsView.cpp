/*
 * Builds a stack of two pages: the settings form, and a frame with a back bar that receives a
 * template editor on request. Typing and clicks in the form's fields and buttons go straight to
 * the model, and the model's changed signal runs refresh, which copies the model's state back into
 * the widgets and function rows. The widgets hold no state of their own that counts. The fields
 * are filled from the model when the view is shown, not when it is constructed. Opening an editor
 * replaces any earlier one, so at most one is current.
 */
#include "Views/Settings/Email/EmailSettingsView.h"

#include "Models/EmailMergeField.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Email/EmailFunctionRow.h"
#include "Views/Settings/Email/EmailTemplateEditorView.h"
#include "Views/Settings/Email/MergeFieldRow.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/DisclosureGroup.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/TokenStoreNotice.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wraps by default because the section footers run over several lines; a caller that needs a
// single line turns wrapping off afterwards, as the test result does.
QLabel* emailSettingsCaption(const QString& text, QWidget* parent)
{
    QLabel* label =
        ThemedLabel::make(text, AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Tertiary, parent);
    label->setWordWrap(true);
    return label;
}

// A titled group of the page with its explaining footer under the content.
QGroupBox* emailSettingsGroup(const QString& title, QLayout* content, const QString& footer)
{
    // The group and the widgets in `content` may still have no parent here. Adding the layout to
    // the column hands those widgets to the group, and the group gets its own parent when the
    // caller puts it on the page.
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    column->addLayout(content);
    // An empty footer adds no label, so a group without an explanation has no blank line under its
    // content.
    if (!footer.isEmpty())
        column->addWidget(emailSettingsCaption(footer, group));
    return group;
}

}

// Used as a default argument of the constructor. The header only forward-declares the service, so
// the call to shared() must stand here, where the type is complete.
KeychainService& EmailSettingsView::defaultTokenStore()
{
    return KeychainService::shared();
}

SupabaseAuthService& EmailSettingsView::defaultSession()
{
    return SupabaseAuthService::shared();
}

// The model is a member built before the body runs, so the build methods can connect to it and
// hand it to the rows at once. It works on the same store, toasts and token store that the view
// keeps for the editor and the notice.
EmailSettingsView::EmailSettingsView(ModelContext& context, ToastManager& toasts, KeychainService& tokenStore,
                                     SupabaseAuthService& session, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_toasts(toasts)
    , m_tokenStore(tokenStore)
    , m_model(context, tokenStore, toasts, session)
{
    setObjectName(QStringLiteral("emailSettings"));
    m_pages = new QStackedWidget(this);
    // Must be the first page added: closeEditor comes back to it by index 0.
    m_pages->addWidget(buildSettingsPage());

    m_editorPage = new QWidget;
    auto* editorColumn = new QVBoxLayout(m_editorPage);
    editorColumn->setContentsMargins(0, 8, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 0, 16, 0);
    auto* back = new QToolButton(m_editorPage);
    back->setObjectName(QStringLiteral("backToEmailSettings"));
    back->setText(tr("Back"));
    back->setArrowType(Qt::LeftArrow);
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setAutoRaise(true);
    connect(back, &QToolButton::clicked, this, &EmailSettingsView::closeEditor);
    top->addWidget(back);
    top->addStretch();
    m_editorTitle = ThemedLabel::make(tr("Edit Template"), AppTheme::font(AppTheme::TextStyle::Headline, QFont::Bold),
                                      ThemedText::Level::Primary, m_editorPage);
    top->addWidget(m_editorTitle);
    top->addStretch();
    // Balances the back button so that the title stays centred. With a button 60 wide, 60 are left
    // free on the right, and the two equal stretches share the rest.
    top->addSpacing(back->sizeHint().width());
    editorColumn->addLayout(top);
    m_pages->addWidget(m_editorPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // Connected only after both pages are built, because refresh writes to the fields, the test
    // row and the function rows without checking for null.
    connect(&m_model, &EmailSettingsModel::changed, this, &EmailSettingsView::refresh);
    refresh();
}

QWidget* EmailSettingsView::buildSettingsPage()
{
    // The content widget carries the sections and the page is what goes on the stack, so a long
    // form scrolls inside the page.
    auto* page = new QWidget;
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(16);
    stack->addWidget(
        emailSettingsCaption(tr("Configure email delivery and templates for work order notifications."), content));
    stack->addWidget(buildResendSection());
    stack->addWidget(buildFunctionsSection());
    stack->addWidget(buildReferenceSection());

    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    auto* save = new QPushButton(tr("Save"), content);
    save->setObjectName(QStringLiteral("saveButton"));
    ProminentButtonStyle::apply(save);
    // The result of save is dropped here. After a refused save the model keeps what was typed, so
    // the fields need no repair.
    connect(save, &QPushButton::clicked, &m_model, &EmailSettingsModel::save);
    saveRow->addWidget(save);
    stack->addLayout(saveRow);
    stack->addStretch();
    ScrollingPage::wrap(page, content);
    return page;
}

QWidget* EmailSettingsView::buildResendSection()
{
    auto* column = new QVBoxLayout;
    column->addWidget(new TokenStoreNotice(m_tokenStore));
    auto* form = new QFormLayout;
    m_apiKey = new QLineEdit;
    m_apiKey->setObjectName(QStringLiteral("apiKeyField"));
    // Hides the key on screen only: text() still returns the real characters, which refresh
    // compares with the model.
    m_apiKey->setEchoMode(QLineEdit::Password);
    // textEdited fires for the user's typing but not for setText, so a value that refresh puts
    // into the field is not sent back to the model as an edit. The sender field relies on the same
    // rule.
    connect(m_apiKey, &QLineEdit::textEdited, &m_model, &EmailSettingsModel::setResendApiKey);
    m_sender = new QLineEdit;
    m_sender->setObjectName(QStringLiteral("senderField"));
    // A hint for input methods and on-screen keyboards; it does not check that the text forms an
    // address.
    m_sender->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    connect(m_sender, &QLineEdit::textEdited, &m_model, &EmailSettingsModel::setSenderEmail);
    form->addRow(tr("Resend API Key"), m_apiKey);
    // The sample address is inserted through %1 and so stays out of the text to translate.
    form->addRow(tr("Sender Email (e.g. %1)").arg(QStringLiteral("orders@yourshop.com")), m_sender);
    column->addLayout(form);

    // Button, busy bar and result share one widget, so refresh can hide them together while the
    // key or the sender is empty.
    m_testRow = new QWidget;
    m_testRow->setObjectName(QStringLiteral("testEmailRow"));
    auto* testRow = new QHBoxLayout(m_testRow);
    testRow->setContentsMargins(0, 0, 0, 0);
    m_sendTest = new QPushButton(tr("Send Test Email"), m_testRow);
    m_sendTest->setObjectName(QStringLiteral("sendTestButton"));
    m_sendTest->setIcon(SymbolImage::icon(QStringLiteral("paperplane"), AppTheme::textPrimary().current()));
    connect(m_sendTest, &QPushButton::clicked, &m_model, &EmailSettingsModel::sendTestEmail);
    testRow->addWidget(m_sendTest);
    m_testBusy = BusyIndicator::make(tr("Sending test email"), 80, m_testRow);
    testRow->addWidget(m_testBusy);
    m_testResult = emailSettingsCaption(QString(), m_testRow);
    m_testResult->setObjectName(QStringLiteral("testResult"));
    // Undoes the caption's wrapping: beside a stretch, a wrapping label could be squeezed into a
    // narrow column.
    m_testResult->setWordWrap(false);
    testRow->addWidget(m_testResult);
    testRow->addStretch();
    column->addWidget(m_testRow);

    return emailSettingsGroup(tr("Resend Configuration"), column,
                              tr("Provide your own Resend API key and verified sender email to send emails directly. "
                                 "Without this, emails use the mailto: link to open your mail app."));
}

QWidget* EmailSettingsView::buildFunctionsSection()
{
    auto* column = new QVBoxLayout;
    // One row per function, in the model's order. The rows are also kept in m_rows, since refresh
    // has to pass each model change on to them.
    for (const EmailSettingsModel::FunctionRow& function : EmailSettingsModel::functionRows()) {
        auto* row = new EmailFunctionRow(m_model, function);
        connect(row, &EmailFunctionRow::editTemplate, this, &EmailSettingsView::openEditor);
        m_rows.append(row);
        column->addWidget(row);
    }
    return emailSettingsGroup(tr("Email Functions"), column,
                              tr("Auto-triggered emails are sent when the corresponding event occurs. Manual emails "
                                 "are sent when you tap the email button."));
}

QWidget* EmailSettingsView::buildReferenceSection()
{
    auto* cells = new QWidget;
    auto* grid = new QGridLayout(cells);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(16);
    const QList<EmailMergeField> fields = kEmailMergeFields.allCases();
    for (qsizetype index = 0; index < fields.size(); ++index) {
        QHBoxLayout* cell = MergeFieldRow::make(fields[index], AppTheme::font(AppTheme::TextStyle::Caption), cells);
        cell->setContentsMargins(0, 2, 0, 2);
        // Fills the two columns row by row: index 4 goes to row 2, column 0, and index 5 to row 2,
        // column 1. With an odd number of fields the last right-hand cell stays empty.
        grid->addLayout(cell, int(index / 2), int(index % 2));
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* disclosure = new DisclosureGroup(tr("Available Merge Fields"), cells);
    disclosure->setObjectName(QStringLiteral("availableMergeFields"));
    auto* column = new QVBoxLayout;
    column->addWidget(disclosure);
    return emailSettingsGroup(tr("Reference"), column, QString());
}

// Show events come again whenever the view reappears. That does not cost the user any edits,
// because the model loads its fields once and ignores later calls.
void EmailSettingsView::showEvent(QShowEvent* event)
{
    m_model.loadData();
    QWidget::showEvent(event);
}

// Can run at any time and in any state, as it derives everything from the model.
void EmailSettingsView::refresh()
{
    // Writes only a differing text, because setText moves the cursor to the end. When "b" is typed
    // into the middle of "ac", the model already holds "abc", so the field and its cursor are left
    // alone.
    if (m_apiKey->text() != m_model.resendApiKey())
        m_apiKey->setText(m_model.resendApiKey());
    if (m_sender->text() != m_model.senderEmail())
        m_sender->setText(m_model.senderEmail());
    // Depends on the fields as typed, saved or not. The row can be visible with its button
    // disabled, for instance when the business profile has no e-mail to receive the test.
    m_testRow->setVisible(m_model.hasResendConfig());
    m_sendTest->setEnabled(m_model.canSendTest());
    // Button and busy bar take turns: exactly one of them is unhidden within the row, depending on
    // whether a test is under way.
    m_sendTest->setVisible(!m_model.isSendingTest());
    m_testBusy->setVisible(m_model.isSendingTest());
    const std::optional<EmailSettingsModel::TestOutcome> outcome = m_model.testOutcome();
    // Without an outcome the label is hidden and its old text and colour are left as they are.
    m_testResult->setVisible(outcome.has_value());
    if (outcome) {
        m_testResult->setText(EmailSettingsModel::outcomeText(*outcome));
        const QColor ink =
            *outcome == EmailSettingsModel::TestOutcome::Sent ? AppTheme::success() : AppTheme::danger();
        m_testResult->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(ink)));
    }
    // as_const keeps the loop from detaching the list, which a non-const QList may do when
    // iterated.
    for (EmailFunctionRow* row : std::as_const(m_rows))
        row->refresh();
}

// A function without a stored template has nothing to edit, so the request is ignored and the
// current page stays.
void EmailSettingsView::openEditor(EmailFunction function)
{
    QBEmailTemplate* found = m_model.templateFor(function);
    if (!found)
        return;
    // Drops an editor still open for another function before the pointer is overwritten.
    closeEditor();
    m_editor = new EmailTemplateEditorView(m_context, *found, m_toasts, m_editorPage);
    // The page's layout already holds the back bar, so the editor is placed below it.
    m_editorPage->layout()->addWidget(m_editor);
    m_pages->setCurrentWidget(m_editorPage);
}

void EmailSettingsView::closeEditor()
{
    // Edits not saved are dropped with the editor, as on leaving any screen.
    if (m_editor) {
        // Deletion waits for the event loop, so a call made from one of the editor's own signals
        // does not destroy it while it is still running. The pointer is cleared at once, and
        // editor() reports null from here on.
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    // Also runs when no editor is open, in which case it simply shows the settings page.
    m_pages->setCurrentIndex(0);
}

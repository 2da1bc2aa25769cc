/*
 * Builds the sheet and tab fields and keeps them in step with the model. An edit goes from
 * textEdited to a model setter, which stores it and emits changed; refresh() then copies the model
 * back into the widgets. That round trip comes back to the very field being typed in, so
 * showModelText() leaves a field alone when it already shows the model's text.
 */
#include "Views/Settings/Integrations/GoogleSheetSection.h"

#include "Theme/AppTheme.h"
#include "Theme/DarkFieldStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Integrations/GoogleSheetsSettingsModel.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void showModelText(QLineEdit* field, const QString& text)
{
    // While the user types, the model's text already equals the field's. Setting it again would
    // throw the cursor to the end at each key, which would spoil an edit in the middle of the
    // text.
    if (field->text() == text)
        return;
    // setText() emits textChanged but not textEdited, so the model's setters would not be called
    // even without the blocker; it keeps the fill silent for listeners of textChanged too.
    const QSignalBlocker quiet(field);
    field->setText(text);
}

}

GoogleSheetSection::GoogleSheetSection(GoogleSheetsSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("sheetSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QLabel* sheetTitle = ThemedLabel::make(tr("Google Sheet ID or URL"), AppTheme::label(),
                                           ThemedText::Level::Secondary, this);
    column->addWidget(sheetTitle);

    auto* row = new QHBoxLayout;
    m_sheetField = new QLineEdit(this);
    m_sheetField->setObjectName(QStringLiteral("sheetIdField"));
    m_sheetField->setPlaceholderText(tr("Paste Google Sheet URL or ID..."));
    m_sheetField->setFont(AppTheme::font(AppTheme::TextStyle::Body, QFont::Normal, true));
    DarkFieldStyle::apply(m_sheetField);
    sheetTitle->setBuddy(m_sheetField);
    row->addWidget(m_sheetField, 1);
    m_openInBrowser = new QToolButton(this);
    m_openInBrowser->setObjectName(QStringLiteral("openInBrowserButton"));
    m_openInBrowser->setAutoRaise(true);
    m_openInBrowser->setToolTip(tr("Open in browser"));
    m_openInBrowser->setAccessibleName(tr("Open in browser"));
    row->addWidget(m_openInBrowser);
    column->addLayout(row);

    m_sheetId = ThemedLabel::make(QString(), AppTheme::fontOfSize(11), ThemedText::Level::Tertiary, this);
    m_sheetId->setObjectName(QStringLiteral("sheetIdLine"));
    m_sheetId->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_sheetId);

    QLabel* tabTitle = ThemedLabel::make(tr("Tab Name"), AppTheme::label(), ThemedText::Level::Secondary, this);
    tabTitle->setContentsMargins(0, 4, 0, 0);
    column->addWidget(tabTitle);
    m_tabName = new QLineEdit(this);
    m_tabName->setObjectName(QStringLiteral("tabNameField"));
    // The tab's default title, as the sheet spells it in every language.
    m_tabName->setPlaceholderText(QStringLiteral("Inventory"));
    DarkFieldStyle::apply(m_tabName);
    tabTitle->setBuddy(m_tabName);
    column->addWidget(m_tabName);

    // Only the user's edits are saved, never the text the page was filled with.
    connect(m_sheetField, &QLineEdit::textEdited, &m_model, &GoogleSheetsSettingsModel::setSheetIdOrURL);
    connect(m_tabName, &QLineEdit::textEdited, &m_model, &GoogleSheetsSettingsModel::setSheetName);
    connect(m_openInBrowser, &QToolButton::clicked, &m_model, &GoogleSheetsSettingsModel::openSheetInBrowser);
    connect(&m_model, &GoogleSheetsSettingsModel::changed, this, &GoogleSheetSection::refresh);
    m_openInBrowser->setIcon(
        SymbolImage::icon(QStringLiteral("arrow.up.right.square"), AppTheme::textSecondary().resolved(*this)));
    // Takes the model's present values at once, since changed only tells of later ones.
    refresh();
}

void GoogleSheetSection::refresh()
{
    showModelText(m_sheetField, m_model.sheetIdOrURL());
    showModelText(m_tabName, m_model.sheetName());
    m_openInBrowser->setVisible(m_model.offersOpenInBrowser());
    const QString idLine = m_model.sheetIdLine();
    m_sheetId->setText(idLine);
    // A text with "/spreadsheets/d/abc/edit" after the web host shows "Sheet ID: abc". The plain
    // id "abc" gives an empty line, and hiding the label keeps the column from leaving a gap for
    // it.
    m_sheetId->setVisible(!idLine.isEmpty());
}

void GoogleSheetSection::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The icon is drawn in a colour resolved at the moment it is made, so a new palette needs a
    // new icon.
    if (event->type() == QEvent::PaletteChange)
        m_openInBrowser->setIcon(
            SymbolImage::icon(QStringLiteral("arrow.up.right.square"), AppTheme::textSecondary().resolved(*this)));
}

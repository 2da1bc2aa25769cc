/*
 * Builds the Shopify settings page from the shared frame, connection card and sheets, and adds the
 * shop-domain entry to the card. Edits go from the field to the model, whose changed() runs
 * syncShopDomainEntry to write back the model's form of the text and to show or hide the entry.
 * The widgets must exist before that signal is connected and the configuration is loaded, because
 * the slot uses them unchecked.
 */
#include "Views/Settings/Integrations/ShopifySettingsView.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ProviderConnectionCard.h"
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"
#include "Views/Settings/Integrations/ProviderSheets.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Settings/Integrations/ShopifySettingsModel.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// What the field shows whole: the shop's host, which it holds until the
// name is typed, with a name as long as most (32 characters) before
// ".myshopify.com".
constexpr int kShopHostCharacters = 48;

}

ShopifySettingsView::ShopifySettingsView(ModelContext& context, IntegrationService& integrations,
                                         SyncManager& syncManager, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new ShopifySettingsModel(context, integrations, syncManager, toasts, this))
{
    setObjectName(QStringLiteral("shopifySettings"));
    m_frame = new ProviderSettingsFrame(
        *m_model, {QStringLiteral("bag.fill"), tr("Shopify integration is disabled"),
                   tr("Enable the toggle above to configure and sync with Shopify")});
    // The card reads the shop text through this callback, which holds the model pointer by value;
    // the model is a child of this view.
    m_connection = new ProviderConnectionCard(
        *m_model, [model = m_model] { return model->shopText(); }, true, m_frame);
    // Needs m_connection already set, since the entry is created as a child of the card.
    m_connection->cardColumn()->addWidget(buildShopDomainEntry());
    m_frame->setConnectionSection(m_connection);
    m_sections = m_frame->addStandardSections(m_model->syncActions(), m_model->importSelection(),
                                              tr("Choose which fields to push when syncing to Shopify"), tr("Name / Title"));
    ScrollingPage::wrap(this, m_frame);

    connect(m_model, &ShopifySettingsModel::changed, this, &ShopifySettingsView::syncShopDomainEntry);
    new ProviderSheets(QStringLiteral("shopify"), m_model->syncActions(), m_model->importSelection(),
                       {tr("Shopify Import Selection"), tr("Fetching items from Shopify..."),
                        tr("No items found on Shopify"), tr("Could not load items from Shopify"),
                        tr("%1 items on Shopify")},
                       this);
    m_model->loadConfig();
    // Sets the entry's first visibility even when loading the configuration emits no change.
    syncShopDomainEntry();
}

// The shop's label and the host suffix beside it, while not connected.
QWidget* ShopifySettingsView::buildShopDomainEntry()
{
    m_domainEntry = new QWidget(m_connection);
    m_domainEntry->setObjectName(QStringLiteral("shopDomainEntry"));
    auto* column = new QVBoxLayout(m_domainEntry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(ThemedLabel::make(tr("Shop Domain"), AppTheme::label(), ThemedText::Level::Secondary,
                                        m_domainEntry));
    auto* line = new QHBoxLayout;
    m_domainField = new QLineEdit(m_domainEntry);
    m_domainField->setObjectName(QStringLiteral("shopDomainField"));
    m_domainField->setPlaceholderText(tr("my-store"));
    m_domainField->setFont(AppTheme::monoCaptionAdaptive());
    // Measured after setFont, or the width would be that of the default font.
    const QFontMetrics metrics(m_domainField->font());
    // With 'm' and the average character both 8 pixels wide this is 48 * 8 + 2 * 8 = 400 pixels.
    // The field's frame and inner margins come out of that width, which the two extra characters
    // help to cover.
    m_domainField->setFixedWidth(metrics.horizontalAdvance(QString(kShopHostCharacters, u'm'))
                                 + 2 * metrics.averageCharWidth());
    m_domainField->setText(m_model->shopDomainInput());
    line->addWidget(m_domainField);
    line->addWidget(ThemedLabel::make(u'.' + ShopifySettingsModel::shopHostSuffix(), AppTheme::monoCaptionAdaptive(),
                                      ThemedText::Level::Tertiary, m_domainEntry));
    line->addStretch(1);
    column->addLayout(line);
    // textEdited reports the user's edits and not setText, so text written by the code does not
    // come back to the model as typing.
    connect(m_domainField, &QLineEdit::textEdited, m_model, &ShopifySettingsModel::setShopDomainInput);
    return m_domainEntry;
}

void ShopifySettingsView::syncShopDomainEntry()
{
    // A connected shop whose token is refused shows the entry again, so that it can be
    // reconnected.
    m_domainEntry->setVisible(!m_model->isConnected() || m_model->attentionReason());
    // The model may shorten what was typed: "my-store.myshopify.com" comes back as "my-store".
    // Equal text is left alone, because setText moves the cursor to the end and would disturb
    // typing in the middle.
    if (m_domainField->text() != m_model->shopDomainInput()) {
        // Keeps the field's own signals, textChanged among them, from firing for a text the model
        // already holds.
        const QSignalBlocker quiet(m_domainField);
        m_domainField->setText(m_model->shopDomainInput());
    }
}

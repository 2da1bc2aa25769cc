/*
 * Holds the shop-domain entry of the Shopify page and starts a connection from it. Typed text
 * passes through setShopDomainInput, is completed by normalizedShopDomain, and is checked and
 * stored by connectAccount before the connectShop coroutine talks to the service. The base model's
 * changed() also leads back into the field, which is filled with the connected shop when the token
 * is refused and the field is empty.
 */
#include "Views/Settings/Integrations/ShopifySettingsModel.h"

#include "Platform/DocumentOpener.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shopify/ShopifyAdminAPI.h"
#include "Services/Integrations/Shopify/ShopifyShopHost.h"
#include "Views/Settings/Integrations/ImportSelectionModel.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"

#include <QUrl>

#include <QCoroTask>

namespace {

// The service's state is what a connect changes, so it runs to its end
// when the page is gone.
QCoro::Task<> connectShop(IntegrationService& service, QString shop)
{
    // Read once before the first suspension, so both tests below follow the same mode even if it
    // changes during the awaits.
    const bool direct = IntegrationService::usesDirectOAuth();
    if (!direct) {
        ProviderConfigDTO config;
        config.shopDomain = shop;
        // The shop has to be stored before the consent page is asked for.
        co_await service.updateConfig(QStringLiteral("shopify"), config);
    }
    const std::optional<QUrl> consentPage = co_await service.connectURL(QStringLiteral("shopify"));
    // Any browser step of the direct flow belongs to the service.
    if (!direct && consentPage)
        DocumentOpener::shared().open(*consentPage);
}

}

QString ShopifySettingsModel::shopHostSuffix()
{
    return QStringLiteral("myshopify.com");
}

// The stored shop enters the field as it is, bypassing setShopDomainInput, so a full host saved by
// an earlier connect shows with its suffix.
ShopifySettingsModel::ShopifySettingsModel(ModelContext& context, IntegrationService& integrations,
                                           SyncManager& syncManager, ToastManager& toasts, QObject* parent)
    : ProviderSettingsModel(QStringLiteral("shopify"), context, integrations, syncManager, toasts, parent),
      m_shopDomainInput(DevCredentials::shopifyShopDomainSetting().value()),
      m_syncActions(new ProviderSyncActions(
          *this, [&integrations] { return integrations.fetchShopifyPreview(); }, this)),
      m_importSelection(new ImportSelectionModel(QStringLiteral("shopify"), integrations, toasts, this))
{
    connect(this, &ShopifySettingsModel::changed, this, &ShopifySettingsModel::offerConnectedShop);
}

void ShopifySettingsModel::offerConnectedShop()
{
    const std::optional<ProviderConfigDTO> config = providerConfig();
    // Setting the field emits changed() and re-enters this slot, but the field is then no longer
    // empty, which ends the loop. An empty shop equals the field and emits nothing.
    if (m_shopDomainInput.isEmpty() && attentionReason() && config && config->shopDomain)
        setShopDomainInput(*config->shopDomain);
}

void ShopifySettingsModel::setShopDomainInput(const QString& text)
{
    const QString lowered = text.toLower();
    const QString suffix = u'.' + shopHostSuffix();
    // "My-Store.MyShopify.com" ends with the 14-character suffix once lowered and becomes
    // "my-store"; "My-Store" alone keeps its capitals.
    const QString kept = lowered.endsWith(suffix) ? lowered.chopped(suffix.size()) : text;
    if (kept == m_shopDomainInput)
        return;
    m_shopDomainInput = kept;
    Q_EMIT changed();
}

QString ShopifySettingsModel::normalizedShopDomain() const
{
    const QString domain = m_shopDomainInput.trimmed().toLower();
    // " My-Store " gives "my-store.myshopify.com", and a full host passes unchanged. Another host
    // such as "shop.example.com" gets the suffix too.
    if (domain.isEmpty() || domain.endsWith(u'.' + shopHostSuffix()))
        return domain;
    return domain + u'.' + shopHostSuffix();
}

void ShopifySettingsModel::connectAccount()
{
    const QString shop = normalizedShopDomain();
    if (shop.isEmpty())
        return;
    if (!isShopifyShopHost(shop)) {
        toasts().show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Invalid Shopify domain format")),
                      QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
        return;
    }
    // Reached after both checks, so a blank or malformed entry leaves the stored shop as it was.
    DevCredentials::shopifyShopDomainSetting().setValue(shop);
    connectShop(integrations(), shop);
}

std::optional<QString> ShopifySettingsModel::shopText() const
{
    const std::optional<ProviderConfigDTO> config = providerConfig();
    // Direct mode without a developer shop holds an empty one: nothing to show.
    if (!config || !config->shopDomain || config->shopDomain->isEmpty())
        return std::nullopt;
    return QStringLiteral("(%1)").arg(*config->shopDomain);
}

std::optional<QString> ShopifySettingsModel::attentionReason() const
{
    // A refused token counts while connected; after a disconnect there is no reason to show, and
    // offerConnectedShop stops filling the field.
    if (!isConnected() || !integrations().shopifyTokenRefused())
        return std::nullopt;
    return ShopifyAdminAPI::refusedTokenText();
}

#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shopify/ShopifyAdminAPI.h"
#include "Services/NetworkService.h"

#include <QUrlQuery>

IntegrationService& IntegrationService::shared()
{
    static IntegrationService instance;
    return instance;
}

IntegrationService::IntegrationService()
    : m_endpoints(IntegrationEndpoints::standard()), m_sleeper(ProviderRequestPolicy::realSleeper())
{
    migrateTokensIfNeeded();
}

IntegrationService::IntegrationService(NetworkService& network, KeychainService& keychain, SupabaseAuthService& auth,
                                       IntegrationEndpoints endpoints, ProviderRequestPolicy::Sleeper sleeper)
    : m_network(&network), m_keychain(&keychain), m_auth(&auth), m_endpoints(std::move(endpoints)),
      m_sleeper(std::move(sleeper))
{
    migrateTokensIfNeeded();
}

IntegrationService::~IntegrationService() = default;

NetworkService& IntegrationService::network() const
{
    return m_network ? *m_network : NetworkService::shared();
}

KeychainService& IntegrationService::keychain() const
{
    return m_keychain ? *m_keychain : KeychainService::shared();
}

SupabaseAuthService& IntegrationService::auth() const
{
    return m_auth ? *m_auth : SupabaseAuthService::shared();
}

DevCredentials IntegrationService::devCredentials() const
{
    return DevCredentials(keychain());
}

ShopifyAdminAPI& IntegrationService::shopifyAPI()
{
    if (!m_shopifyAPI)
        m_shopifyAPI = std::make_unique<ShopifyAdminAPI>(network(), m_endpoints.shopifyOrigin, m_sleeper,
                                                         [this](bool refused) { setShopifyTokenRefused(refused); });
    return *m_shopifyAPI;
}

QCoro::Task<NetworkResult<RawReply>> IntegrationService::bearerRequest(QString url, QString method, QString token,
                                                                       std::optional<QByteArray> body)
{
    const ProviderRequestPolicy policy(m_sleeper);
    constexpr ProviderRequestPolicy::Repeat repeat = ProviderRequestPolicy::Repeat::Always;
    std::function<QCoro::Task<NetworkResult<RawReply>>()> attempt =
        [this, url, method, headers = NetworkService::Fields{{QStringLiteral("Authorization"), u"Bearer " + token}},
         body] {
            return network().rawRequest(url, method, headers, body, std::nullopt, std::nullopt,
                                        CredentialRule::Body::Plain, ProviderRequestPolicy::httpRepeat(repeat));
        };
    co_return co_await policy.send<RawReply>(repeat, std::move(attempt));
}

void IntegrationService::setErrorMessage(const std::optional<QString>& message)
{
    setErrorMessage(QString(), message);
}

void IntegrationService::setErrorMessage(const QString& provider, const std::optional<QString>& message)
{
    const auto held = m_errors.find(provider);
    const std::optional<QString> before = held == m_errors.end() ? std::nullopt : std::optional(held->second);
    if (message)
        m_errors[provider] = *message;
    else if (held != m_errors.end())
        m_errors.erase(held);
    if (m_errorMessage == message && before == message)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

QString IntegrationService::previewFailed(const QString& reason)
{
    return tr("Preview failed: %1").arg(reason);
}

std::optional<QString> IntegrationService::errorMessage(const QString& provider) const
{
    for (const QString& key : {provider, QString()}) {
        if (const auto held = m_errors.find(key); held != m_errors.end())
            return held->second;
    }
    return std::nullopt;
}

namespace {

template <typename T>
bool replace(T& held, const T& value)
{
    if (held == value)
        return false;
    held = value;
    return true;
}

}

void IntegrationService::setGoogleConnected(bool connected)
{
    if (replace(m_googleConnected, connected))
        Q_EMIT connectionsChanged();
}

void IntegrationService::setSquareConnected(bool connected)
{
    if (replace(m_squareConnected, connected))
        Q_EMIT connectionsChanged();
}

void IntegrationService::setShopifyConnected(bool connected)
{
    if (replace(m_shopifyConnected, connected))
        Q_EMIT connectionsChanged();
}

void IntegrationService::setShopifyTokenRefused(bool refused)
{
    if (replace(m_shopifyTokenRefused, refused))
        Q_EMIT connectionsChanged();
}

void IntegrationService::setGoogleConfig(const std::optional<ProviderConfigDTO>& config)
{
    if (replace(m_googleConfig, config))
        Q_EMIT providerSettingsChanged();
}

void IntegrationService::setShopifyConfig(const std::optional<ProviderConfigDTO>& config)
{
    if (replace(m_shopifyConfig, config))
        Q_EMIT providerSettingsChanged();
}

void IntegrationService::setSquareConfig(const std::optional<ProviderConfigDTO>& config)
{
    if (replace(m_squareConfig, config))
        Q_EMIT providerSettingsChanged();
}

void IntegrationService::setShopifyLocations(const QList<LocationDTO>& locations)
{
    if (replace(m_shopifyLocations, locations))
        Q_EMIT providerSettingsChanged();
}

void IntegrationService::setSquareLocations(const QList<LocationDTO>& locations)
{
    if (replace(m_squareLocations, locations))
        Q_EMIT providerSettingsChanged();
}

void IntegrationService::handleCallback(const QUrl& url)
{
    if (!url.isValid() || url.host() != u"integration-callback")
        return;
    QString provider;
    QString status;
    // The first occurrence of a repeated name counts; items without a value count as absent.
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto& [name, value] : items) {
        if (value.isEmpty())
            continue;
        if (name == u"provider" && provider.isEmpty())
            provider = value;
        else if (name == u"status" && status.isEmpty())
            status = value;
    }
    if (provider.isEmpty() || status != u"success")
        return;
    // Runs on its own; the backend's answer sets the flags when it comes.
    refreshStatusConfirming(provider);
}

QList<QBSerializedUnit*> IntegrationService::liveUnits(const QBInventoryItem& item)
{
    QList<QBSerializedUnit*> units = item.serializedUnits();
    units.removeIf([](const QBSerializedUnit* unit) {
        return unit->isDeleted() || unit->syncStatus() == SyncStatus::Deleted;
    });
    return units;
}

void IntegrationService::markKnownSerials(QList<ProductionImportUnit>& units, const QBInventoryItem* item)
{
    QSet<QString> live;
    QSet<QString> deleted;
    for (const QBSerializedUnit* unit : item ? item->serializedUnits() : QList<QBSerializedUnit*>()) {
        if (!unit->isDeleted())
            (unit->syncStatus() == SyncStatus::Deleted ? deleted : live).insert(unit->serialNumber());
    }
    for (ProductionImportUnit& unit : units) {
        const bool wasDeletedInShop = unit.deletedInShop;
        unit.isNew = !live.contains(unit.serialNumber);
        unit.deletedInShop = unit.isNew && deleted.contains(unit.serialNumber);
        if (unit.deletedInShop)
            unit.selected = false;
        else if (wasDeletedInShop)
            unit.selected = true;
    }
}

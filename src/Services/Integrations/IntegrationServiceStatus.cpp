#include "Services/Integrations/IntegrationService.h"

#include "Services/Account/KeychainService.h"
#include "Services/Integrations/IntegrationRelay.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Integrations/Records/IntegrationStatusDTO.h"

QCoro::Task<> IntegrationService::refreshStatus()
{
    co_await refreshStatusConfirming(std::nullopt);
}

QCoro::Task<> IntegrationService::refreshStatusConfirming(std::optional<QString> confirming)
{
    bool applied = true;
    if (usesDirectOAuth())
        applyDirectStatus();
    else
        applied = co_await refreshBackendStatus();
    if (applied && confirming && isConnected(*confirming))
        setErrorMessage(*confirming, std::nullopt);
}

QCoro::Task<bool> IntegrationService::refreshBackendStatus()
{
    const std::optional<QString> bearer = co_await authParams();
    if (!bearer)
        co_return false;
    const NetworkResult<IntegrationStatusDTO> reply = co_await IntegrationRelay::send<IntegrationStatusDTO>(
        network(), auth(), *bearer, QStringLiteral("GET"), relayAddress(QStringLiteral("status")));
    if (!reply) {
        setErrorMessage(tr("Failed to load integration status: %1").arg(reply.failure().description()));
        co_return false;
    }
    // The relay answered: an earlier failure to reach it no longer holds.
    if (m_errors.contains(QString()))
        setErrorMessage(std::nullopt);
    const IntegrationStatusDTO& status = reply.value();
    setGoogleConnected(status.google.connected);
    setSquareConnected(status.square.connected);
    setShopifyConnected(status.shopify.connected);
    setGoogleConfig(status.google.config);
    setSquareConfig(status.square.config);
    setShopifyConfig(status.shopify.config);
    co_return true;
}

void IntegrationService::applyDirectStatus()
{
    // A stored token of any content, the empty text too, is a connection.
    const KeychainService& tokens = keychain();
    setGoogleConnected(tokens.getProviderToken(QStringLiteral("google"), QStringLiteral("accessToken")).has_value());
    setSquareConnected(tokens.getProviderToken(QStringLiteral("square"), QStringLiteral("accessToken")).has_value());
    setShopifyConnected(tokens.getProviderToken(QStringLiteral("shopify"), QStringLiteral("accessToken")).has_value());
    setGoogleConfig(getDirectConfig(QStringLiteral("google")));
    setSquareConfig(getDirectConfig(QStringLiteral("square")));
    setShopifyConfig(getDirectConfig(QStringLiteral("shopify")));
}

bool IntegrationService::isConnected(const QString& provider) const
{
    if (provider == u"google")
        return m_googleConnected;
    if (provider == u"square")
        return m_squareConnected;
    return provider == u"shopify" && m_shopifyConnected;
}

QCoro::Task<std::optional<ProviderTokenDTO>> IntegrationService::fetchProviderToken(QString provider)
{
    const std::optional<QString> bearer = co_await authParams();
    if (!bearer) {
        setErrorMessage(provider,
                        tr("%1 requires authentication — please sign in first").arg(providerDisplayName(provider)));
        co_return std::nullopt;
    }
    NetworkResult<ProviderTokenDTO> reply = co_await IntegrationRelay::send<ProviderTokenDTO>(
        network(), auth(), *bearer, QStringLiteral("GET"), relayAddress(provider + QStringLiteral("/token")));
    if (!reply) {
        setErrorMessage(provider, tr("%1 token unavailable — try disconnecting and reconnecting")
                                      .arg(providerDisplayName(provider)));
        co_return std::nullopt;
    }
    co_return std::move(reply).value();
}

QCoro::Task<ProviderToken> IntegrationService::resolveProviderToken(QString provider)
{
    if (!usesDirectOAuth()) {
        const std::optional<ProviderTokenDTO> fetched = co_await fetchProviderToken(provider);
        if (!fetched)
            co_return ProviderToken();
        co_return ProviderToken{fetched->accessToken, shopDomainOf(*fetched)};
    }
    const std::optional<QString> token = keychain().getProviderToken(provider, QStringLiteral("accessToken"));
    if (!token)
        co_return ProviderToken();
    if (provider != u"shopify")
        co_return ProviderToken{*token, std::nullopt};
    const QString developerShop = devCredentials().shopifyShopDomain();
    if (!developerShop.isEmpty())
        co_return ProviderToken{*token, developerShop};
    co_return ProviderToken{*token, m_shopifyConfig ? m_shopifyConfig->shopDomain : std::nullopt};
}

std::optional<QString> IntegrationService::shopDomainOf(const ProviderTokenDTO& token) const
{
    if (token.config) {
        const auto shop = token.config->constFind(QStringLiteral("shop_domain"));
        if (shop != token.config->cend())
            return *shop;
    }
    return m_shopifyConfig ? m_shopifyConfig->shopDomain : std::nullopt;
}

/*
 * Starts and ends a provider's connection, either directly or through the relay. Through the
 * relay, connecting yields a consent page for the caller to open, and disconnecting clears the
 * local state only once the relay has agreed. Failed relay requests leave a message on the
 * provider.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Services/Account/KeychainService.h"
#include "Services/Integrations/IntegrationRelay.h"
#include "Services/Integrations/OAuth/OAuthURLDTO.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"

namespace {

// The relay's address is handed to the desktop's browser, which would
// open a file, a script or another application's scheme as readily.
std::optional<QUrl> consentPage(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return std::nullopt;
    return url;
}

}

QCoro::Task<std::optional<QUrl>> IntegrationService::connectURL(QString provider)
{
    // The direct route returns no address even when it succeeds, as there is no page left to open.
    // A caller must not read the empty result as a failure.
    if (usesDirectOAuth()) {
        if (co_await connectDirect(provider))
            Q_EMIT successToast(tr("%1 connected via direct OAuth").arg(providerDisplayName(provider)),
                                QStringLiteral("checkmark.circle.fill"));
        co_return std::nullopt;
    }
    const std::optional<QString> bearer = co_await authParams();
    if (!bearer) {
        setErrorMessage(provider, tr("Not authenticated — sign in first."));
        co_return std::nullopt;
    }
    const NetworkResult<OAuthURLDTO> reply = co_await IntegrationRelay::send<OAuthURLDTO>(
        network(), auth(), *bearer, QStringLiteral("GET"), relayAddress(provider + QStringLiteral("/authorize")));
    if (!reply) {
        setErrorMessage(provider, tr("Backend error for %1: %2").arg(provider, reply.failure().description()));
        co_return std::nullopt;
    }
    const std::optional<QUrl> page = consentPage(reply.value().url);
    if (!page) {
        setErrorMessage(provider,
                        tr("Backend error for %1: %2").arg(provider, tr("Invalid authorization address")));
        co_return std::nullopt;
    }
    // An earlier message is dropped only now, when the relay has answered and the address has
    // passed the check.
    setErrorMessage(provider, std::nullopt);
    co_return page;
}

QCoro::Task<> IntegrationService::disconnect(QString provider)
{
    if (usesDirectOAuth()) {
        keychain().clearProviderTokens(provider);
        resetLocalState(provider);
        co_return;
    }
    const std::optional<QString> bearer = co_await authParams();
    if (!bearer)
        co_return;
    // The raw form is used because only success or failure matters here; the body is not read.
    const NetworkResult<RawReply> reply =
        co_await IntegrationRelay::sendRaw(network(), auth(), *bearer, QStringLiteral("DELETE"),
                                           relayAddress(provider + QStringLiteral("/disconnect")));
    // After a failure the provider still shows as connected, since the relay has not confirmed the
    // end of the connection.
    if (!reply) {
        setErrorMessage(provider, tr("Disconnect failed: %1").arg(reply.failure().description()));
        co_return;
    }
    resetLocalState(provider);
}

// Clears what is held in memory and nothing else, so disconnect() has to deal with the keychain or
// the relay first. An unknown provider is ignored.
void IntegrationService::resetLocalState(const QString& provider)
{
    if (provider == u"google") {
        setGoogleConnected(false);
        setGoogleConfig(std::nullopt);
    } else if (provider == u"square") {
        setSquareConnected(false);
        setSquareConfig(std::nullopt);
        setSquareLocations({});
    } else if (provider == u"shopify") {
        setShopifyConnected(false);
        setShopifyTokenRefused(false);
        setShopifyConfig(std::nullopt);
        setShopifyLocations({});
    }
}

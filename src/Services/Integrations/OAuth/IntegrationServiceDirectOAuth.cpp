#include "Services/Integrations/IntegrationService.h"

#include "Platform/ConstantTime.h"
#include "Platform/DocumentOpener.h"
#include "Platform/UuidText.h"
#include "Services/Account/KeychainService.h"
#include "Services/Integrations/IntegrationLogger.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shopify/ShopifyShopHost.h"

namespace {

bool isDirectProvider(const QString& provider)
{
    return provider == u"google" || provider == u"square" || provider == u"shopify";
}

bool usesPkce(const QString& provider)
{
    return provider != u"shopify";
}

// States of replaced attempts whose windows are still told apart.
constexpr qsizetype kReplacedStatesKept = 8;

QString loopbackRedirect(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(port);
}

QString directFailureText(const std::variant<OAuthError, NetworkFailure, LoopbackAuthServer::Stopped>& failure)
{
    if (const auto* oauth = std::get_if<OAuthError>(&failure))
        return oauth->errorDescription();
    if (const auto* network = std::get_if<NetworkFailure>(&failure))
        return network->description();
    return {};
}

}

QCoro::Task<bool> IntegrationService::connectDirect(QString provider)
{
    if (!isDirectProvider(provider))
        co_return false;
    DirectAttempt& attempt = m_directAttempts[provider];
    // A second "Connect" replaces the first, which could otherwise hold the
    // provider's registered port until its time runs out. The first window
    // may still be finished; its redirect is then told to use the newest.
    if (const std::shared_ptr<LoopbackAuthServer> earlier = attempt.listener) {
        if (attempt.stateNonce)
            attempt.replacedStates.append(*attempt.stateNonce);
        while (attempt.replacedStates.size() > kReplacedStatesKept)
            attempt.replacedStates.removeFirst();
        earlier->stop();
    }
    attempt.listener = std::make_shared<LoopbackAuthServer>();
    const std::shared_ptr<LoopbackAuthServer> listener = attempt.listener;

    const std::optional<DirectFailure> failure = co_await runDirectAttempt(provider, attempt);
    // The browser learns what came of its redirect only now, after every check and the exchange.
    listener->answer(failure ? std::optional(directFailureText(*failure)) : std::nullopt);
    listener->stop();
    if (attempt.listener == listener) {
        attempt.listener.reset();
        attempt.replacedStates.clear();
    }
    if (!failure) {
        qCInfo(integrationLogger) << "Connected" << provider << "through direct OAuth";
        co_return true;
    }
    if (std::holds_alternative<LoopbackAuthServer::Stopped>(*failure)) {
        qCInfo(integrationLogger) << "A newer attempt replaced the direct OAuth attempt of" << provider;
        co_return false;
    }
    const QString description = directFailureText(*failure);
    qCWarning(integrationLogger).noquote() << "Direct OAuth of" << provider << "failed:" << description;
    setErrorMessage(provider, tr("Direct OAuth failed: %1").arg(description));
    co_return false;
}

QCoro::Task<std::optional<IntegrationService::DirectFailure>>
IntegrationService::runDirectAttempt(QString provider, DirectAttempt& attempt)
{
    if (std::optional<OAuthError> missing = checkDirectCredentials(provider))
        co_return *missing;
    const QString state = UuidText::format(UuidText::random());
    attempt.stateNonce = state;
    std::optional<QString> challenge;
    if (usesPkce(provider)) {
        attempt.codeVerifier = generateCodeVerifier();
        if (!attempt.codeVerifier)
            co_return OAuthError::serverFailed(tr("The system's secure random source failed"));
        challenge = generateCodeChallenge(*attempt.codeVerifier);
    }

    const std::shared_ptr<LoopbackAuthServer> listener = attempt.listener;
    const quint16 port = provider == u"google"   ? m_endpoints.googleCallbackPort
                         : provider == u"square" ? m_endpoints.squareCallbackPort
                                                 : m_endpoints.shopifyCallbackPort;
    // The browser is sent only once something listens for its redirect.
    if (std::optional<OAuthError> notListening = listener->listen(port))
        co_return *notListening;
    listener->expectState(state, attempt.replacedStates);
    const QString redirectURI = loopbackRedirect(listener->actualPort());
    const std::optional<QUrl> consent = authorizeURL(provider, state, challenge, redirectURI);
    if (!consent)
        co_return OAuthError::missingCredentials(tr("Failed to build auth URL"));
    DocumentOpener::shared().open(*consent);

    const LoopbackAuthServer::Outcome outcome = co_await listener->waitForCallback(m_endpoints.callbackWait);
    if (std::holds_alternative<LoopbackAuthServer::Stopped>(outcome))
        co_return LoopbackAuthServer::Stopped{};
    if (const auto* failed = std::get_if<OAuthError>(&outcome))
        co_return *failed;
    const auto& callback = std::get<LoopbackAuthServer::Callback>(outcome);
    if (std::optional<OAuthError> refused = checkCallback(provider, attempt, callback.params))
        co_return *refused;
    const QString code = callback.params.value(QStringLiteral("code"));
    if (std::optional<NetworkFailure> refused =
            co_await exchangeCode(provider, code, loopbackRedirect(callback.actualPort)))
        co_return *refused;
    attempt.codeVerifier.reset();
    if (provider == u"google")
        setGoogleConnected(true);
    else if (provider == u"square")
        setSquareConnected(true);
    else
        setShopifyConnected(true);
    co_return std::nullopt;
}

std::optional<OAuthError> IntegrationService::checkDirectCredentials(const QString& provider) const
{
    const DevCredentials developer = devCredentials();
    if (provider == u"google") {
        if (developer.googleClientId().isEmpty() || developer.googleClientSecret().isEmpty())
            return OAuthError::missingCredentials(tr("Google Client ID and Secret required"));
    } else if (provider == u"square") {
        if (developer.squareAppId().isEmpty() || developer.squareAppSecret().isEmpty())
            return OAuthError::missingCredentials(tr("Square Application ID and Secret required"));
    } else {
        if (developer.shopifyApiKey().isEmpty() || developer.shopifyApiSecret().isEmpty()
            || developer.shopifyShopDomain().isEmpty())
            return OAuthError::missingCredentials(tr("Shopify API Key, Secret, and Shop Domain required"));
        // The code and the app's secret later go to this host.
        if (!isShopifyShopHost(developer.shopifyShopDomain()))
            return OAuthError::missingCredentials(tr("Invalid shop URL"));
    }
    return std::nullopt;
}

std::optional<QUrl> IntegrationService::authorizeURL(const QString& provider, const QString& state,
                                                     const std::optional<QString>& challenge,
                                                     const QString& redirectURI) const
{
    const DevCredentials developer = devCredentials();
    QString endpoint;
    QList<std::pair<QString, QString>> items;
    if (provider == u"google") {
        endpoint = m_endpoints.googleAuthorizeURL;
        items = {{QStringLiteral("client_id"), developer.googleClientId()},
                 {QStringLiteral("redirect_uri"), redirectURI},
                 {QStringLiteral("response_type"), QStringLiteral("code")},
                 {QStringLiteral("scope"), QStringLiteral("https://www.googleapis.com/auth/spreadsheets")},
                 {QStringLiteral("access_type"), QStringLiteral("offline")},
                 {QStringLiteral("prompt"), QStringLiteral("consent")}};
    } else if (provider == u"square") {
        // The consent page follows the environment alone, whatever the mode.
        endpoint = (developer.squareEnvironment() == u"sandbox" ? m_endpoints.squareSandboxURL
                                                                 : m_endpoints.squareProductionURL)
                   + QStringLiteral("/oauth2/authorize");
        items = {{QStringLiteral("client_id"), developer.squareAppId()},
                 {QStringLiteral("scope"),
                  QStringLiteral("ITEMS_READ ITEMS_WRITE INVENTORY_READ INVENTORY_WRITE MERCHANT_PROFILE_READ")},
                 {QStringLiteral("session"), QStringLiteral("false")},
                 {QStringLiteral("redirect_uri"), redirectURI}};
    } else {
        endpoint = m_endpoints.shopifyOrigin(developer.shopifyShopDomain()) + QStringLiteral("/admin/oauth/authorize");
        items = {{QStringLiteral("client_id"), developer.shopifyApiKey()},
                 {QStringLiteral("scope"),
                  QStringLiteral("read_products,write_products,read_inventory,write_inventory,read_locations")},
                 {QStringLiteral("redirect_uri"), redirectURI}};
    }
    items.append({QStringLiteral("state"), state});
    if (challenge) {
        items.append({QStringLiteral("code_challenge"), *challenge});
        items.append({QStringLiteral("code_challenge_method"), QStringLiteral("S256")});
    }
    QUrl url(endpoint, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    QStringList query;
    for (const auto& [name, value] : std::as_const(items))
        query.append(name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query.join(u'&'), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<OAuthError> IntegrationService::checkCallback(const QString& provider, DirectAttempt& attempt,
                                                            const QMap<QString, QString>& params) const
{
    // The listener lets through only a redirect carrying this attempt's
    // state, so a refusal here is the provider's answer to this attempt.
    if (const auto refused = params.constFind(QStringLiteral("error")); refused != params.cend()) {
        attempt.stateNonce.reset();
        attempt.codeVerifier.reset();
        return OAuthError::declined(*refused);
    }
    const auto state = params.constFind(QStringLiteral("state"));
    const bool stateMatches = attempt.stateNonce && state != params.cend()
                              && equalInConstantTime(state->toUtf8(), attempt.stateNonce->toUtf8());
    attempt.stateNonce.reset();
    if (!stateMatches) {
        attempt.codeVerifier.reset();
        return OAuthError::tokenExchangeFailed(tr("OAuth state mismatch — possible CSRF attack"));
    }
    if (provider == u"shopify") {
        if (!validateShopifyHMAC(params))
            return OAuthError::tokenExchangeFailed(tr("Shopify HMAC validation failed — callback may be forged"));
        const auto shop = params.constFind(QStringLiteral("shop"));
        if (shop != params.cend() && !isShopifyShopHost(*shop))
            return OAuthError::tokenExchangeFailed(tr("Invalid shop hostname: %1").arg(*shop));
    }
    if (!params.contains(QStringLiteral("code"))) {
        attempt.codeVerifier.reset();
        return OAuthError::tokenExchangeFailed(tr("No authorization code in callback"));
    }
    return std::nullopt;
}

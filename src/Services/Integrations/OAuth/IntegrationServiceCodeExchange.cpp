#include "Services/Integrations/IntegrationService.h"

#include "Services/Account/KeychainService.h"
#include "Services/Integrations/GoogleSheets/GoogleTokenResponse.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Square/SquareTokenResponse.h"
#include "Services/NetworkService.h"

#include <QJsonObject>

QCoro::Task<std::optional<NetworkFailure>> IntegrationService::exchangeCode(QString provider, QString code,
                                                                           QString redirectURI)
{
    if (provider == u"google")
        co_return co_await exchangeGoogleCode(std::move(code), std::move(redirectURI));
    if (provider == u"square")
        co_return co_await exchangeSquareCode(std::move(code), std::move(redirectURI));
    co_return co_await exchangeShopifyCode(std::move(code), std::move(redirectURI));
}

QCoro::Task<std::optional<NetworkFailure>> IntegrationService::exchangeGoogleCode(QString code, QString redirectURI)
{
    const DevCredentials developer = devCredentials();
    NetworkService::Fields form{{QStringLiteral("code"), code},
                                {QStringLiteral("client_id"), developer.googleClientId()},
                                {QStringLiteral("redirect_uri"), redirectURI},
                                {QStringLiteral("grant_type"), QStringLiteral("authorization_code")}};
    const std::optional<QString>& verifier = m_directAttempts[QStringLiteral("google")].codeVerifier;
    if (verifier)
        form.append({QStringLiteral("code_verifier"), *verifier});
    // Google refuses a desktop client's exchange without its secret, PKCE or not.
    form.append({QStringLiteral("client_secret"), developer.googleClientSecret()});
    const NetworkResult<GoogleTokenResponse> reply = co_await network().formRequest<GoogleTokenResponse>(
        m_endpoints.googleTokenURL, QStringLiteral("POST"), std::move(form));
    if (!reply)
        co_return reply.failure();
    storeGoogleTokens(reply.value(), true);
    co_return std::nullopt;
}

QCoro::Task<std::optional<NetworkFailure>> IntegrationService::exchangeSquareCode(QString code, QString redirectURI)
{
    const DevCredentials developer = devCredentials();
    QJsonObject fields{{QStringLiteral("code"), code},
                       {QStringLiteral("client_id"), developer.squareAppId()},
                       {QStringLiteral("redirect_uri"), redirectURI},
                       {QStringLiteral("grant_type"), QStringLiteral("authorization_code")}};
    // Square's PKCE flow proves the client by the verifier; its code flow
    // by the application secret.
    const std::optional<QString>& verifier = m_directAttempts[QStringLiteral("square")].codeVerifier;
    if (verifier)
        fields.insert(QStringLiteral("code_verifier"), *verifier);
    else
        fields.insert(QStringLiteral("client_secret"), developer.squareAppSecret());
    const NetworkResult<SquareTokenResponse> reply = co_await obtainSquareToken(std::move(fields));
    if (!reply)
        co_return reply.failure();
    storeSquareTokens(reply.value(), true);
    co_return std::nullopt;
}

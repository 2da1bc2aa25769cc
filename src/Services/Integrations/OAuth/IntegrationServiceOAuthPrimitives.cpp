#include "Services/Integrations/IntegrationService.h"

#include "Platform/ConstantTime.h"
#include "Platform/SealedBox.h"
#include "Services/Account/KeychainService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shopify/ShopifyShopHost.h"
#include "Services/Integrations/Shopify/ShopifyTokenResponse.h"
#include "Services/NetworkService.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace {

constexpr int kVerifierBytes = 64;

QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}

std::optional<QString> IntegrationService::generateCodeVerifier()
{
    const Result<QByteArray> bytes = SealedBox::randomBytes(kVerifierBytes);
    if (!bytes)
        return std::nullopt;
    return base64Url(bytes.value());
}

QString IntegrationService::generateCodeChallenge(const QString& verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

bool IntegrationService::validateShopifyHMAC(const QMap<QString, QString>& params) const
{
    const auto hmac = params.constFind(QStringLiteral("hmac"));
    const QString secret = devCredentials().shopifyApiSecret();
    // An empty key would accept a signature anyone can make.
    if (hmac == params.cend() || secret.isEmpty())
        return false;
    QStringList pieces;
    // QMap keeps its keys in code-unit order, which for these ASCII names
    // is the order of their code points.
    for (auto param = params.cbegin(); param != params.cend(); ++param) {
        if (param.key() != u"hmac")
            pieces.append(param.key() + u'=' + param.value());
    }
    const QByteArray signature = QMessageAuthenticationCode::hash(pieces.join(u'&').toUtf8(), secret.toUtf8(),
                                                                  QCryptographicHash::Sha256)
                                     .toHex();
    return equalInConstantTime(signature, hmac->toUtf8());
}

QCoro::Task<std::optional<NetworkFailure>> IntegrationService::exchangeShopifyCode(QString code, QString redirectURI)
{
    // Shopify's token request names no redirect.
    Q_UNUSED(redirectURI)
    const DevCredentials developer = devCredentials();
    const QString shop = developer.shopifyShopDomain();
    // The app's secret goes to the shop named here, so only a Shopify host.
    if (!isShopifyShopHost(shop))
        co_return NetworkFailure(Error{QStringLiteral("Invalid shop hostname: ") + shop});
    NetworkService::Fields form{{QStringLiteral("code"), code},
                                {QStringLiteral("client_id"), developer.shopifyApiKey()},
                                {QStringLiteral("client_secret"), developer.shopifyApiSecret()}};
    const NetworkResult<ShopifyTokenResponse> reply = co_await network().formRequest<ShopifyTokenResponse>(
        m_endpoints.shopifyOrigin(shop) + QStringLiteral("/admin/oauth/access_token"), QStringLiteral("POST"),
        std::move(form));
    if (!reply)
        co_return reply.failure();
    keychain().setProviderToken(QStringLiteral("shopify"), QStringLiteral("accessToken"), reply.value().accessToken);
    setShopifyTokenRefused(false);
    co_return std::nullopt;
}

#include "Services/Integrations/OAuth/DevCredentials.h"

#include "Services/Account/KeychainService.h"

QString DevCredentials::shopifyShopDomain() const
{
    return shopifyShopDomainSetting().value();
}

QString DevCredentials::squareEnvironment() const
{
    return squareEnvironmentSetting().value();
}

QString DevCredentials::googleClientId() const
{
    return googleClientIdSetting().value();
}

QString DevCredentials::googleClientSecret() const
{
    return m_keychain.getProviderToken(QStringLiteral("dev.google"), QStringLiteral("clientSecret")).value_or(QString());
}

QString DevCredentials::squareAppId() const
{
    return squareCredential(QStringLiteral("appId"));
}

QString DevCredentials::squareAppSecret() const
{
    return squareCredential(QStringLiteral("appSecret"));
}

QString DevCredentials::shopifyApiKey() const
{
    return m_keychain.getProviderToken(QStringLiteral("dev.shopify"), QStringLiteral("apiKey")).value_or(QString());
}

QString DevCredentials::shopifyApiSecret() const
{
    return m_keychain.getProviderToken(QStringLiteral("dev.shopify"), QStringLiteral("apiSecret")).value_or(QString());
}

QString DevCredentials::squareCredential(const QString& key) const
{
    const QString provider = squareEnvironment() == u"production" ? QStringLiteral("dev.square.production")
                                                                   : QStringLiteral("dev.square.sandbox");
    return m_keychain.getProviderToken(provider, key).value_or(QString());
}

const Setting<QString>& DevCredentials::shopifyShopDomainSetting()
{
    static const Setting<QString> setting(QStringLiteral("dev.shopify.shopDomain"), QString());
    return setting;
}

const Setting<QString>& DevCredentials::squareEnvironmentSetting()
{
    static const Setting<QString> setting(QStringLiteral("dev.square.environment"), QStringLiteral("sandbox"));
    return setting;
}

const Setting<QString>& DevCredentials::googleClientIdSetting()
{
    static const Setting<QString> setting(QStringLiteral("dev.google.clientId"), QString());
    return setting;
}

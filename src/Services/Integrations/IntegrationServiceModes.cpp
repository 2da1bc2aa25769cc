#include "Services/Integrations/IntegrationService.h"

#include "Platform/NumberText.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationRelay.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Sync/APISyncService.h"

#include <QHostAddress>
#include <QUrl>

const Setting<bool>& IntegrationService::directOAuthSetting()
{
    static const Setting<bool> setting(QStringLiteral("dev.useDirectOAuth"), false);
    return setting;
}

bool IntegrationService::usesDirectOAuth()
{
    return directOAuthSetting().value();
}

const Setting<bool>& IntegrationService::tokenMigrationSetting()
{
    static const Setting<bool> setting(QStringLiteral("com.quenbridge.tokenMigrationComplete"), false);
    return setting;
}

const Setting<QString>& IntegrationService::backendURLSetting()
{
    static const Setting<QString> setting(QStringLiteral("dev.backend.url"), QString());
    return setting;
}

namespace {

// The host itself is compared, not the text: "https://localhost-sync.example.com"
// is another machine.
bool namesThisMachine(const QString& address)
{
    const QString host = QUrl(address).host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

}

QString IntegrationService::serverURL()
{
    const QString override = backendURLSetting().value();
    if (!override.isEmpty())
        return override;
    const QString cloudSync = APISyncService::serverURL();
    // A cloud-sync server on this machine keeps no provider connections.
    if (namesThisMachine(cloudSync))
        return QStringLiteral(QUENBRIDGE_BACKEND_URL);
    return cloudSync;
}

QString IntegrationService::relayAddress(const QString& path)
{
    return serverURL() + QLatin1String(IntegrationRelay::kPath) + path;
}

QString IntegrationService::squareBaseURL() const
{
    if (usesDirectOAuth() && devCredentials().squareEnvironment() == u"sandbox")
        return m_endpoints.squareSandboxURL;
    return m_endpoints.squareProductionURL;
}

namespace {

struct LegacyToken {
    const char* setting;
    const char* provider;
    const char* key;
};

// In the order they move.
constexpr LegacyToken kLegacyTokens[] = {
    {"direct.google.accessToken", "google", "accessToken"},
    {"direct.google.refreshToken", "google", "refreshToken"},
    {"direct.google.expiresAt", "google", "expiresAt"},
    {"direct.square.accessToken", "square", "accessToken"},
    {"direct.square.refreshToken", "square", "refreshToken"},
    {"direct.square.merchantId", "square", "merchantId"},
    {"direct.shopify.accessToken", "shopify", "accessToken"},
};

// The Google expiry was kept as a number of seconds since 1970; the token
// store keeps it as the text that reads back as the same number ("….0").
// None for a value of 0 or less, which stays where it is.
std::optional<QString> legacyExpiry(const QVariant& stored)
{
    const double seconds = stored.toDouble();
    if (!(seconds > 0))
        return std::nullopt;
    return NumberText::shortest(seconds);
}

}

void IntegrationService::migrateTokensIfNeeded()
{
    if (tokenMigrationSetting().value())
        return;
    QSettings& defaults = UserDefaults::store();
    for (const LegacyToken& legacy : kLegacyTokens) {
        const QString setting = QLatin1String(legacy.setting);
        const QVariant stored = defaults.value(setting);
        if (!stored.isValid())
            continue;
        const bool isExpiry = qstrcmp(legacy.key, "expiresAt") == 0;
        const std::optional<QString> value = isExpiry ? legacyExpiry(stored) : std::optional(stored.toString());
        if (!value)
            continue;
        keychain().setProviderToken(QLatin1String(legacy.provider), QLatin1String(legacy.key), *value);
        defaults.remove(setting);
    }
    tokenMigrationSetting().setValue(true);
}

QCoro::Task<std::optional<QString>> IntegrationService::authParams()
{
    // The one rule of every backend caller: an expired token is renewed
    // rather than refused, or backend mode would end after one token
    // lifetime although the session still holds a refresh token.
    NetworkResult<QString> token = co_await auth().bearerToken();
    if (!token)
        co_return std::nullopt;
    co_return std::move(token).value();
}

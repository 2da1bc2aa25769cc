#include "Services/Sync/APISyncService.h"

#include "Services/Account/SupabaseAuthService.h"

APISyncService& APISyncService::shared()
{
    static APISyncService instance;
    return instance;
}

bool APISyncService::isEnabled()
{
    return enabledSetting().value();
}

const Setting<bool>& APISyncService::enabledSetting()
{
    static const Setting<bool> setting(QStringLiteral("cloudSync.enabled"), false);
    return setting;
}

QString APISyncService::serverURL()
{
    return serverURLSetting().value();
}

const Setting<QString>& APISyncService::serverURLSetting()
{
    static const Setting<QString> setting(QStringLiteral("cloudSync.serverURL"), QStringLiteral(QUENBRIDGE_BACKEND_URL));
    return setting;
}

QCoro::Task<std::optional<QString>> APISyncService::getAuthToken()
{
    // An expired token is refreshed here too: asking only while the token is
    // fresh would end every session after one token lifetime.
    SupabaseAuthService& session = SupabaseAuthService::shared();
    if (!session.canProvideToken())
        co_return std::nullopt;
    const NetworkResult<QString> token = co_await session.validAccessToken();
    if (!token)
        co_return std::nullopt;
    co_return token.value();
}

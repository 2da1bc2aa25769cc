#include "Services/APISyncService.h"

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

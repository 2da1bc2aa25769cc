/*
 * Copies an application setting's key, value and update time into a backup form and builds a
 * setting from one.
 */
#include "Services/Backup/Format/AppSettingDTO.h"

#include "Models/QBAppSetting.h"

AppSettingDTO AppSettingDTO::from(const QBAppSetting& setting)
{
    return {setting.key(), setting.value(), setting.updatedAt()};
}

std::unique_ptr<QBAppSetting> AppSettingDTO::toModel() const
{
    auto setting = std::make_unique<QBAppSetting>(key, value);
    setting->setUpdatedAt(updatedAt);
    return setting;
}

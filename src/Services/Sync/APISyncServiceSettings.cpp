/*
 * Maps cloud sync's options and markers to keyed settings. Settings with a fixed key are
 * function-local statics, built on first use and handed out by reference, while those kept per
 * record type are built on each call because their key contains the type's name. The setters pass
 * on the bool that the underlying write or removal returns.
 */
#include "Services/Sync/APISyncService.h"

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

std::optional<QDateTime> APISyncService::lastSyncedAt()
{
    return lastSyncedAtSetting().storedValue();
}

bool APISyncService::setLastSyncedAt(const std::optional<QDateTime>& time)
{
    // No time means the key is removed, not that an empty date is written.
    return time ? lastSyncedAtSetting().setValueNow(*time) : lastSyncedAtSetting().removeNow();
}

const Setting<QDateTime>& APISyncService::lastSyncedAtSetting()
{
    static const Setting<QDateTime> setting(QStringLiteral("cloudSync.lastSyncedAt"), QDateTime());
    return setting;
}

namespace {

// Defaults to true, so a record type syncs until it is switched off. For the entity "x" the key is
// "cloudSync.entity.x.enabled"; a changed spelling would lose the stored choice.
Setting<bool> entitySyncSetting(const QString& entity)
{
    return Setting<bool>(u"cloudSync.entity." + entity + u".enabled", true);
}

}

bool APISyncService::isEntitySyncEnabled(const QString& entity)
{
    // beginApplying asks this by wire name, and a type answering false gets no applier in that
    // pass.
    return entitySyncSetting(entity).value();
}

bool APISyncService::setEntitySyncEnabled(const QString& entity, bool enabled)
{
    return entitySyncSetting(entity).setValueNow(enabled);
}

namespace {

Setting<bool> fullPullDueSetting(const QString& entity)
{
    return Setting<bool>(u"cloudSync.entity." + entity + u".fullPullDue", false);
}

}

bool APISyncService::isFullPullDue(const QString& entity)
{
    return fullPullDueSetting(entity).value();
}

bool APISyncService::setFullPullDue(const QString& entity, bool due)
{
    // Clearing removes the key, and the default of false then answers for it.
    return due ? fullPullDueSetting(entity).setValueNow(true) : fullPullDueSetting(entity).removeNow();
}

const Setting<bool>& APISyncService::syncInProgressSetting()
{
    static const Setting<bool> setting(QStringLiteral("cloudSync.syncInProgress"), false);
    return setting;
}

const Setting<bool>& APISyncService::pullFixAppliedSetting()
{
    static const Setting<bool> setting(QStringLiteral("cloudSync.pullFixV1Applied"), false);
    return setting;
}

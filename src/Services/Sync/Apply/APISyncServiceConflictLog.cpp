/*
 * Keeps a history of sync conflicts as one JSON array in a setting, so it outlives the process.
 * Each logged conflict is a full cycle: read the stored list, put the entry in, trim from the
 * front, write everything back.
 */
#include "Services/Sync/APISyncService.h"

#include "Platform/Clock.h"
#include "Platform/JsonReply.h"
#include "Services/Sync/SyncLogger.h"

#include <algorithm>

namespace {

// The oldest entries go first beyond this.
constexpr qsizetype kConflictLogLimit = 50;

}

const Setting<QByteArray>& APISyncService::conflictLogSetting()
{
    static const Setting<QByteArray> setting(QStringLiteral("cloudSync.conflictLog"), QByteArray());
    return setting;
}

QList<SyncConflict> APISyncService::loadConflictLog()
{
    const QByteArray stored = conflictLogSetting().value();
    if (stored.isEmpty())
        return {};
    // Text that does not decode counts as an empty log, so the next conflict logged starts a new
    // list.
    Result<QList<SyncConflict>> log = JsonReply::decode<QList<SyncConflict>>(stored, JsonReply::Keys::AsSent);
    return log ? std::move(log).value() : QList<SyncConflict>();
}

void APISyncService::logConflict(const QString& entity, const QString& serverId, const QString& winner,
                                 std::optional<QDateTime> localModified, std::optional<QDateTime> serverModified,
                                 const QList<ConflictField>& fields)
{
    QList<SyncConflict> log = loadConflictLog();
    const QDateTime now = Clock::now();
    // A side without a time gets the moment of logging.
    SyncConflict entry{entity, serverId, localModified.value_or(now), serverModified.value_or(now), winner, now, fields};
    // One entry per record: a later conflict of it takes the earlier's place.
    const auto earlier = std::find_if(log.begin(), log.end(), [&entry](const SyncConflict& logged) {
        return logged.entity == entry.entity && logged.serverId == entry.serverId;
    });
    // A replaced entry keeps its position, so trimming goes by when a record first entered the
    // log.
    if (earlier != log.end())
        *earlier = std::move(entry);
    else
        log.append(std::move(entry));
    // With 51 entries the one at the front goes.
    if (log.size() > kConflictLogLimit)
        log.remove(0, log.size() - kConflictLogLimit);
    JsonField::Json entries = JsonField::Json::array();
    for (const SyncConflict& logged : std::as_const(log))
        entries.push_back(logged.toJson());
    // On disk at once: the conflict sheet and its history read it after a
    // crash as well.
    if (!conflictLogSetting().setValueNow(JsonField::compactText(entries)))
        qCWarning(syncLogger, "Conflict log could not be written");
}

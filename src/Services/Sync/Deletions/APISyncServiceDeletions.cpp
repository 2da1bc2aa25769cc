#include "Services/Sync/APISyncService.h"
#include "Services/Sync/APISyncServiceRunState.h"

#include "Models/SyncableModel.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Deletions/DeletionCascade.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncLogger.h"
#include "Services/Sync/Wire/CloudSyncResult.h"

namespace {

bool deletionPending(const SyncableModel& record)
{
    return record.syncStatusRaw() == rawValue(SyncStatus::Deleted);
}

}

std::optional<APISyncService::ResultOutcome> APISyncService::keepRefusedDeletion(const CloudSyncResult& result,
                                                                                 const SyncEntities::Entry* type,
                                                                                 SyncableModel* record,
                                                                                 ModelContext& context)
{
    if (!type)
        return std::nullopt;
    if (!record) {
        // An answer whose local id leads nowhere says nothing sure of what
        // went out: a tombstone stays one, its deletion sent again next run
        // for an answer of its own, and is never made final on this one.
        SyncableModel* known =
            result.serverId.isEmpty() ? nullptr : fetchByServerId(type->entity(), result.serverId, context);
        if (known && deletionPending(*known))
            return ResultOutcome{};
        return std::nullopt;
    }
    if (!deletionPending(*record) || m_sentChanges.value(result.localId).action != u"delete")
        return std::nullopt;
    forgetAnswered(result.localId);
    if (DeletionCascade::lostItsOwner(*record, context)) {
        // Its owner is gone for good: brought back, it would be a row of no
        // owner. Its deletion goes again next run, as of the server's version.
        if (result.version)
            record->setSyncVersion(*result.version);
        qCWarning(syncLogger, "Deletion of %s/%s refused; it went with a record removed for good and goes again",
                  qUtf8Printable(result.entity), qUtf8Printable(result.serverId));
        return ResultOutcome{};
    }
    // The server keeps the record, changed since this machine last had it,
    // and so do the other machines: it stays here too, with all that goes
    // with it, as synced, and the run's pull brings the server's version
    // over it. Its own version stays the older one until then.
    record->setSyncStatusRaw(rawValue(SyncStatus::Synced));
    record->setLastSyncedAt(Clock::now());
    if (result.version)
        m_refusedDeletions.append({&record->entity(), result.serverId, *result.version});
    qCWarning(syncLogger, "Deletion of %s/%s refused: the record changed on the server, which keeps it",
              qUtf8Printable(result.entity), qUtf8Printable(result.serverId));
    logConflict(result.entity, result.serverId, QStringLiteral("server"), record->lastModifiedLocally(),
                std::nullopt);
    return ResultOutcome{false, true};
}

void APISyncService::pullRefusedDeletionsMissed(Run& run)
{
    if (m_refusedDeletions.isEmpty())
        return;
    // A record the pull did not bring holds what this machine had before
    // its deletion, not the server's later version: a full pull of its
    // type, a read safe to repeat, brings that at the next run.
    ModelContext reading(run.context.container());
    for (const RefusedDeletion& refused : std::as_const(m_refusedDeletions)) {
        const QString wireName = SyncEntities::find(*refused.type)->wireName;
        if (run.pulledInFull.contains(wireName))
            continue;
        const SyncableModel* record = fetchByServerId(*refused.type, refused.serverId, reading);
        if (record && record->syncVersion() < refused.serverVersion)
            setFullPullDue(wireName, true);
    }
    m_serverIdCache.clear();
    m_serverIdCacheContext = nullptr;
}

Result<void> APISyncService::removeConfirmed(ModelContext& context)
{
    if (m_pendingHardDeletes.isEmpty())
        return {};
    qsizetype handedOver = 0;
    for (SyncableModel* record : std::as_const(m_pendingHardDeletes)) {
        if (const std::optional<QString> serverId = record->serverId())
            m_removedInRun[record->entity().name()].insert(*serverId);
        const Result<QList<SyncableModel*>> removed = DeletionCascade::removeForGood(*record, context);
        if (!removed) {
            m_pendingHardDeletes.clear();
            return removed.error();
        }
        handedOver += removed.value().size();
    }
    qCInfo(syncLogger, "Hard-deleted %ld confirmed-deleted items", long(m_pendingHardDeletes.size()));
    if (handedOver > 0)
        qCInfo(syncLogger, "%ld records removed with them go to the server as deletions", long(handedOver));
    m_pendingHardDeletes.clear();
    return {};
}

void APISyncService::removeWithCascade(SyncableModel& row, ModelContext& context)
{
    const Result<QList<SyncableModel*>> removed = DeletionCascade::removeForGood(row, context);
    if (!removed)
        m_lookupFailure = removed.error().message;
    else if (!removed.value().isEmpty())
        qCInfo(syncLogger, "%ld records removed with a server deletion go to the server as deletions",
               long(removed.value().size()));
}

bool APISyncService::ownerIsGone(const ServerChangeData& data, const char* key, const EntityDescriptor& ownerType,
                                 ModelContext& context)
{
    const std::optional<QString> serverId = data.text(key);
    // A type switched off is not pulled: its rows are not here to be found.
    if (!serverId || serverId->isEmpty() || m_typesLeftOut.contains(QString(SyncEntities::find(ownerType)->wireName)))
        return false;
    return !fetchByServerId(ownerType, *serverId, context) && !m_lookupFailure;
}

#include "Services/Sync/APISyncService.h"

#include "Models/SyncableModel.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncRecordName.h"
#include "Services/Sync/Wire/CloudServerChange.h"
#include "Services/Sync/Wire/CloudSyncResult.h"

#include <QCoreApplication>

namespace {

// Why the server did not take the change: its field errors, else its status.
QString refusalReason(const CloudSyncResult& result)
{
    if (result.fieldErrors && !result.fieldErrors->isEmpty())
        return result.fieldErrors->join(QStringLiteral("; "));
    return QCoreApplication::translate("APISyncService", "the server answered “%1”").arg(result.status);
}

QString refusalLine(const QString& record, const CloudSyncResult& result)
{
    return QCoreApplication::translate("APISyncService", "%1: %2").arg(record, refusalReason(result));
}

}

APISyncService::ResultOutcome APISyncService::applyResult(const CloudSyncResult& result, ModelContext& context)
{
    if (result.isRefusal())
        return refuse(result, context);
    if (result.status == u"conflict_server_wins")
        return answerServerWins(result, context);
    markSynced(result.localId, result.serverId, result.entity, result.version, context);
    return {true};
}

SyncableModel* APISyncService::answeredRecord(const CloudSyncResult& result, const EntityDescriptor& type) const
{
    SyncableModel* record = m_localIdLookup.value(result.localId);
    return record && &record->entity() == &type ? record : nullptr;
}

void APISyncService::forgetAnswered(const QString& localId)
{
    m_localIdLookup.remove(localId);
    m_sentChanges.remove(localId);
    m_answeredLocalIds.insert(localId);
}

APISyncService::ResultOutcome APISyncService::refuse(const CloudSyncResult& result, ModelContext& context)
{
    // A refusal listed twice is one refusal.
    if (m_answeredLocalIds.contains(result.localId))
        return {};
    ResultOutcome outcome;
    const SyncEntities::Entry* type = SyncEntities::named(result.entity);
    SyncableModel* record = type ? answeredRecord(result, type->entity()) : nullptr;
    forgetAnswered(result.localId);
    if (!record) {
        SyncableModel* known = type && !result.serverId.isEmpty()
            ? fetchByServerId(type->entity(), result.serverId, context)
            : nullptr;
        const QString name = known ? SyncRecordName::of(result.entity, *known)
                                   : SyncRecordName::ofServerId(result.entity, result.serverId);
        outcome.refusal = refusalLine(name, result);
        return outcome;
    }
    // The record stays as it was, its edit unsent, and goes again next run;
    // its snapshot still says what the server held before.
    outcome.refusal = refusalLine(SyncRecordName::of(result.entity, *record), result);
    outcome.heldBackRecord = record;
    return outcome;
}

APISyncService::ResultOutcome APISyncService::answerServerWins(const CloudSyncResult& result, ModelContext& context)
{
    // Listed again, the answer says nothing new and must not undo the first.
    if (m_answeredLocalIds.contains(result.localId))
        return {};
    const SyncEntities::Entry* type = SyncEntities::named(result.entity);
    SyncableModel* record = type ? answeredRecord(result, type->entity()) : nullptr;
    if (const std::optional<ResultOutcome> kept = keepRefusedDeletion(result, type, record, context))
        return *kept;
    // Deleted here while its update was on the way: its deletion goes next run.
    if (record && record->syncStatusRaw() == rawValue(SyncStatus::Deleted))
        record = nullptr;
    if (record && !result.serverData) {
        forgetAnswered(result.localId);
        return awaitServerVersion(*record, result);
    }
    const bool manual = manualConflictResolutionSetting().value();
    const bool mergeable = record && type->snapshotBlobs && loadSnapshot(record->syncSnapshot());
    if (!record || (!manual && !mergeable)) {
        // Nothing to weigh the edit against: the server's version wins.
        markSynced(result.localId, result.serverId, result.entity, result.version, context);
        logConflict(result.entity, result.serverId, QStringLiteral("server"), std::nullopt, std::nullopt);
        return {false, true};
    }
    forgetAnswered(result.localId);
    const CloudServerChange copy{result.entity, QStringLiteral("update"), result.serverId, *result.serverData,
                                 result.serverModifiedAt.value_or(Clock::now()), result.version};
    if (manual) {
        holdForUser(*record, copy);
        return {};
    }
    const FieldMerge merged = mergeServerCopy(*record, copy, context);
    // An item's wholesale link may name an item the copy's reply did not bring.
    linkWaitingWholesaleItems(context);
    if (!merged.overwritten.isEmpty()) {
        logConflict(result.entity, result.serverId, QStringLiteral("server"), record->lastModifiedLocally(),
                    copy.modifiedAt, merged.overwritten);
    }
    return {false, !merged.overwritten.isEmpty(), merged.keptLocalFields};
}

APISyncService::ResultOutcome APISyncService::awaitServerVersion(SyncableModel& record, const CloudSyncResult& result)
{
    // The server kept a version this machine has not seen: the record keeps
    // its edit, state and version, and waits for the pull to bring that
    // version, which it is then merged with (or held against, for the user).
    // A record the server knew under another id of this machine's (a
    // built-in both seeded) is that record from now on.
    if (!record.serverId() && !result.serverId.isEmpty()) {
        record.setServerId(result.serverId);
        record.setSyncStatusRaw(rawValue(SyncStatus::Modified));
    }
    if (const std::optional<QString> serverId = record.serverId())
        m_awaitingServerVersion[result.entity].insert(*serverId);
    ResultOutcome outcome;
    outcome.awaitsServerVersion = true;
    outcome.heldBackRecord = &record;
    return outcome;
}

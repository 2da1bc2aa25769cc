#include "Services/Sync/APISyncService.h"

#include "Models/SyncableModel.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Apply/ConflictSides.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncLogger.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

namespace {

// One choice carried out, logged once the store holds it.
struct DecidedConflict {
    const SyncConflictDetail* conflict;
    QString winner;
};

// The server change a keep-server or merge choice writes: the conflict's
// own record, stamped with the version the server had.
CloudServerChange resolvedChange(const SyncConflictDetail& conflict, QMap<QString, QString> data,
                                 const QDateTime& modifiedAt)
{
    return {conflict.entity, QStringLiteral("update"), conflict.serverId, std::move(data), modifiedAt,
            conflict.version};
}

}

Result<void> APISyncService::applyResolvedConflicts(const QList<SyncConflictDetail>& conflicts, ModelContext& context)
{
    QList<DecidedConflict> decided;
    const Result<void> saved = [&] {
        const QScopedValueRollback applying(m_isApplyingResolution, true);
        m_receivedEmailApiKey.reset();
        m_lookupFailure.reset();
        ModelContext working(context.container());
        for (const SyncConflictDetail& conflict : conflicts) {
            switch (conflict.resolution.kind()) {
            case ConflictResolution::Kind::Pending:
                continue;
            case ConflictResolution::Kind::KeepLocal:
                markLocalAsWinner(conflict.entity, conflict.serverId, conflict.version, working,
                                  conflict.serverChange.value_or(conflict.serverData));
                decided.append({&conflict, QStringLiteral("local")});
                break;
            case ConflictResolution::Kind::KeepServer:
                applyResolvedSide(conflict, conflict.serverData, conflict.serverModified, working);
                decided.append({&conflict, QStringLiteral("server")});
                break;
            case ConflictResolution::Kind::Merge:
                applyResolvedSide(conflict, conflict.resolution.mergedData(), Clock::now(), working);
                decided.append({&conflict, QStringLiteral("merge")});
                break;
            }
        }
        runPostApplyPasses(working);
        Result<void> result = m_lookupFailure ? Result<void>(Error{*m_lookupFailure}) : saveAppliedChanges(working);
        forgetServerIds(working);
        return result;
    }();
    if (!saved) {
        qCCritical(syncLogger, "Failed to save resolved conflicts: %s", qUtf8Printable(saved.error().message));
        return saved;
    }
    QSet<QUuid> settled;
    for (const DecidedConflict& done : std::as_const(decided)) {
        logConflict(done.conflict->entity, done.conflict->serverId, done.winner, done.conflict->localModified,
                    done.conflict->serverModified);
        settled.insert(done.conflict->id);
    }
    m_pendingConflicts.removeIf([&settled](const SyncConflictDetail& conflict) { return settled.contains(conflict.id); });
    Q_EMIT pendingConflictsChanged();
    return saved;
}

void APISyncService::markLocalAsWinner(const QString& entity, const QString& serverId,
                                       std::optional<qint64> serverVersion, ModelContext& context,
                                       const QMap<QString, QString>& serverData)
{
    const SyncEntities::Entry* type = SyncEntities::named(entity);
    if (!type)
        return;
    SyncableModel* row = fetchByServerId(type->entity(), serverId, context);
    if (!row)
        return;
    // A deletion kept here still has to reach the server as a deletion.
    if (row->syncStatusRaw() != rawValue(SyncStatus::Deleted))
        row->setSyncStatusRaw(rawValue(SyncStatus::Modified));
    row->setLastModifiedLocally(Clock::now());
    // Sent on the version it was decided against: an edit the server took
    // since then meets it as a new conflict instead of being overwritten.
    row->setSyncVersion(serverVersion ? *serverVersion : row->syncVersion() + 1);
    if (!serverData.isEmpty())
        overlaySnapshot(*row, serverData);
}

void APISyncService::applyResolvedSide(const SyncConflictDetail& conflict, const QMap<QString, QString>& wanted,
                                       const QDateTime& modifiedAt, ModelContext& context)
{
    if (!conflict.serverChange) {
        // Not a side of the record's full fields: written as it stands.
        applyResolvedChange(resolvedChange(conflict, wanted, modifiedAt), context);
        return;
    }
    applyResolvedChange(resolvedChange(conflict, ConflictSides::writesFor(conflict, wanted), modifiedAt), context);
    const SyncEntities::Entry* type = SyncEntities::named(conflict.entity);
    SyncableModel* row = type ? fetchByServerId(type->entity(), conflict.serverId, context) : nullptr;
    if (!row)
        return;
    // What the server holds is the measure of the next push, so whatever
    // this machine keeps beyond it goes out then, and nothing else.
    const std::optional<QMap<QString, QString>> snapshot = ConflictSides::asSnapshot(conflict.entity, conflict.serverData);
    if (snapshot && conflict.baseData)
        row->setSyncSnapshot(snapshotToJson(*snapshot));
    if (wanted != conflict.serverData)
        markLocalAsWinner(conflict.entity, conflict.serverId, conflict.version, context);
}

void APISyncService::applyResolvedChange(const CloudServerChange& change, ModelContext& context)
{
    const SyncEntities::Entry* type = SyncEntities::named(change.entity);
    if (!type)
        return;
    const Applier apply = applierOf(type->entity());
    if (!apply) {
        qCWarning(syncLogger, "Resolution of %s %s not applied: its changes are not applied here yet",
                  qUtf8Printable(change.entity), qUtf8Printable(change.serverId));
        return;
    }
    const QScopedValueRollback applying(m_isApplyingResolution, true);
    (this->*apply)(change, context);
}

void APISyncService::forgetServerIds(const ModelContext& context)
{
    // The index holds store ids for `context` alone; a later context made
    // at the same address must not take them for its own.
    if (m_serverIdCacheContext != &context)
        return;
    m_serverIdCache.clear();
    m_serverIdCacheContext = nullptr;
}

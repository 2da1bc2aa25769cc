#include "Services/Sync/APISyncService.h"

#include "Models/SyncableModel.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/SyncEntities.h"

namespace {

bool isTombstone(const SyncableModel& record)
{
    return record.syncStatusRaw() == rawValue(SyncStatus::Deleted);
}

}

void APISyncService::markSynced(const QString& localId, const QString& serverId, const QString& entity,
                                std::optional<qint64> version, ModelContext& context)
{
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        if (type.wireName == entity) {
            markSyncedTyped(type.entity(), localId, serverId, version, context);
            return;
        }
    }
}

void APISyncService::markSyncedTyped(const EntityDescriptor& type, const QString& localId, const QString& serverId,
                                     std::optional<qint64> version, ModelContext& context)
{
    const auto entry = m_localIdLookup.constFind(localId);
    if (entry != m_localIdLookup.cend() && &(*entry)->entity() == &type) {
        SyncableModel* record = *entry;
        const SentChange sent = m_sentChanges.take(localId);
        m_localIdLookup.erase(entry);
        m_answeredLocalIds.insert(localId);
        if (isTombstone(*record)) {
            if (sent.action == u"delete") {
                confirmDeletion(*record);
                return;
            }
            // Deleted while its create or update was on the way: the server
            // now knows it by this id, and its deletion goes next time.
            record->setServerId(serverId);
            if (version)
                record->setSyncVersion(*version);
            return;
        }
        // An edit made while the change was on the way, or a link that
        // waited for its record's server id, has not reached the server.
        const bool sentAsItStands = record->lastModifiedLocally() == sent.collectedModified && !sent.waitsForLinks;
        record->setServerId(serverId);
        record->setSyncStatusRaw(rawValue(sentAsItStands ? SyncStatus::Synced : SyncStatus::Modified));
        record->setLastSyncedAt(Clock::now());
        if (version)
            record->setSyncVersion(*version);
        overlaySnapshot(*record, sent.data);
        return;
    }
    // A result listed twice: the first one set the record synced, or kept
    // it pending when a link of it still waited, which this must not undo.
    if (m_answeredLocalIds.contains(localId))
        return;
    SyncableModel* record = fetchByServerId(type, serverId, context);
    if (!record)
        return;
    if (isTombstone(*record)) {
        confirmDeletion(*record);
        return;
    }
    // What went out for this answer is unknown here: an edit made since the
    // run collected stays pending, and the snapshot and version then stay
    // as they were, since the record may not hold what that version does.
    const bool unchangedSince = !m_collectedAt.isValid() || record->lastModifiedLocally() <= m_collectedAt;
    record->setSyncStatusRaw(rawValue(unchangedSince ? SyncStatus::Synced : SyncStatus::Modified));
    record->setLastSyncedAt(Clock::now());
    if (version && unchangedSince)
        record->setSyncVersion(*version);
    if (unchangedSince) {
        const SyncEntities::Entry* entity = SyncEntities::find(type);
        if (entity && entity->snapshotBlobs)
            record->setSyncSnapshot(snapshotToJson(snapshotOf(*record)));
    }
}

void APISyncService::confirmDeletion(SyncableModel& record)
{
    if (!m_pendingHardDeletes.contains(&record))
        m_pendingHardDeletes.append(&record);
}

SyncableModel* APISyncService::fetchByServerId(const EntityDescriptor& type, const QString& serverId,
                                               ModelContext& context)
{
    if (m_serverIdCacheContext != &context) {
        m_serverIdCache.clear();
        m_serverIdCacheContext = &context;
    }
    auto known = m_serverIdCache.constFind(type.name());
    if (known == m_serverIdCache.cend()) {
        // Ids and server ids only, read over the index: no record is built
        // for the many that no answer names.
        const int field = type.trackingField(EntityDescriptor::Tracking::ServerId);
        ModelContext::ObjectFetch fetch;
        fetch.conditions = {FieldCondition::notEqual(field, Value())};
        const Result<ValueRows> rows = context.fetchValueRows(type, fetch, {field});
        if (!rows) {
            // Not "no such record": the caller must not take it for one.
            m_lookupFailure = rows.error().message;
            return nullptr;
        }
        QHash<QString, qint64> ids;
        ids.reserve(rows.value().size());
        for (qsizetype row = 0; row < rows.value().size(); ++row)
            ids.insert(rows.value().get<QString>(row, 0), rows.value().id(row));
        known = m_serverIdCache.insert(type.name(), std::move(ids));
    }
    const auto id = known->constFind(serverId);
    return id == known->cend() ? nullptr : static_cast<SyncableModel*>(context.object(type, *id));
}

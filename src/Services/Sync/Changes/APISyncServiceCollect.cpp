#include "Services/Sync/APISyncService.h"

#include "Models/SyncableModel.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Changes/CloudChangeBuilder.h"
#include "Services/Sync/SyncEntities.h"

namespace {

// Every record of the type the backend has not confirmed, whatever text its
// state holds: the store's index on the state holds exactly these.
ModelContext::ObjectFetch unsyncedFetch(const EntityDescriptor& entity)
{
    ModelContext::ObjectFetch fetch;
    fetch.conditions = {FieldCondition::notEqual(entity.syncStatusField(), rawValue(SyncStatus::Synced))};
    return fetch;
}

}

std::optional<CloudSyncChange> APISyncService::changeOf(const SyncEntities::Entry& type, SyncableModel& record) const
{
    if (m_heldBackBuiltIns.contains(record.persistentModelID()))
        return std::nullopt;
    return CloudChangeBuilder::build(type, record);
}

Result<QList<CloudSyncChange>> APISyncService::collectLocalChanges(ModelContext& context)
{
    QList<CloudSyncChange> changes;
    // Entered into the run's lookup only once every type is collected, so a
    // failed collection leaves no record behind there.
    QHash<QString, SyncableModel*> collected;
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        if (!isEntitySyncEnabled(QString(type.wireName)))
            continue;
        const Result<QList<PersistentModel*>> records = context.fetchObjects(type.entity(), unsyncedFetch(type.entity()));
        if (!records)
            return records.error();
        for (PersistentModel* found : records.value()) {
            auto* record = static_cast<SyncableModel*>(found);
            std::optional<CloudSyncChange> change = changeOf(type, *record);
            if (!change)
                continue;
            collected.insert(change->localId, record);
            changes.append(std::move(*change));
        }
    }
    m_localIdLookup.insert(collected);
    return changes;
}

Result<APISyncService::UnsyncedPage> APISyncService::collectPage(ModelContext& context,
                                                                 const SyncEntities::Entry& type, qint64 afterId,
                                                                 int limit)
{
    const EntityDescriptor& entity = type.entity();
    ModelContext::ObjectFetch fetch = unsyncedFetch(entity);
    fetch.limit = limit;
    // Ids first, over the state's index and in the order of the ids, so that
    // a page whose records stay unsynced (refused, or waiting for a link) is
    // not read again by the walk.
    const Result<ValueRows> ids = context.fetchValueRows(entity, fetch, {}, afterId);
    if (!ids)
        return ids.error();
    UnsyncedPage page;
    std::vector<qint64> loading;
    loading.reserve(size_t(ids.value().size()));
    for (qsizetype row = 0; row < ids.value().size(); ++row)
        loading.push_back(ids.value().id(row));
    if (loading.empty())
        return page;
    page.lastId = loading.back();
    context.prefetch(entity, loading);
    std::vector<SyncableModel*> records;
    records.reserve(loading.size());
    for (const qint64 id : loading) {
        if (auto* record = static_cast<SyncableModel*>(context.object(entity, id)))
            records.push_back(record);
    }
    // The records the page links to, read a few hundred to a statement: one
    // by one, as each change asked for its links, they cost the page most.
    const std::vector<const PersistentModel*> linking(records.cbegin(), records.cend());
    for (const ChangeMapKey& key : type.changeMap()) {
        if (key.rule == ChangeMapKey::Rule::Link)
            context.prefetchLinkTargets(entity, linking, key.field);
    }
    page.changes.reserve(qsizetype(records.size()));
    for (SyncableModel* record : records) {
        std::optional<CloudSyncChange> change = changeOf(type, *record);
        if (!change)
            continue;
        m_localIdLookup.insert(change->localId, record);
        page.changes.append(std::move(*change));
    }
    return page;
}

Result<qsizetype> APISyncService::countBacklog(ModelContext& context) const
{
    qsizetype backlog = 0;
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        if (!isEntitySyncEnabled(QString(type.wireName)))
            continue;
        const Result<int> count = context.countObjects(type.entity(), unsyncedFetch(type.entity()));
        if (!count)
            return count.error();
        backlog += count.value();
    }
    return backlog;
}

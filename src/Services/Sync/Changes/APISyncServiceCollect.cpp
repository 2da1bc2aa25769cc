#include "Services/Sync/APISyncService.h"

#include "Models/SyncableModel.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Changes/CloudChangeBuilder.h"
#include "Services/Sync/SyncEntities.h"

namespace {

// Every record of the type the backend has not confirmed, whatever text its
// state holds: the store's index on the state holds exactly these.
Result<QList<PersistentModel*>> unsyncedRecords(ModelContext& context, const EntityDescriptor& entity)
{
    ModelContext::ObjectFetch fetch;
    fetch.conditions = {FieldCondition::notEqual(entity.syncStatusField(), rawValue(SyncStatus::Synced))};
    return context.fetchObjects(entity, fetch);
}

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
        const Result<QList<PersistentModel*>> records = unsyncedRecords(context, type.entity());
        if (!records)
            return records.error();
        for (PersistentModel* found : records.value()) {
            auto* record = static_cast<SyncableModel*>(found);
            if (m_heldBackBuiltIns.contains(record))
                continue;
            std::optional<CloudSyncChange> change = CloudChangeBuilder::build(type, *record);
            if (!change)
                continue;
            collected.insert(change->localId, record);
            changes.append(std::move(*change));
        }
    }
    m_localIdLookup.insert(collected);
    return changes;
}

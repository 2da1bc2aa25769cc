/*
 * Applies soft deletion and the server's confirmation to a record's tracking fields, and guards
 * the snapshot field that only some types have.
 */
#include "Models/SyncableModel.h"

#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"

void SyncableModel::markDeleted()
{
    setSyncStatusRaw(rawValue(SyncStatus::Deleted));
    setLastModifiedLocally(Clock::now());
}

void SyncableModel::confirmSynced(const QString& serverId, std::optional<qint64> version,
                                  const SnapshotBuilder& snapshot)
{
    if (syncStatusRaw() == rawValue(SyncStatus::Deleted)) {
        // Without a context there is nothing to remove from, and the record stays marked deleted.
        if (ModelContext* context = modelContext())
            context->remove(this);
        return;
    }
    setServerId(serverId);
    setSyncStatusRaw(rawValue(SyncStatus::Synced));
    setLastSyncedAt(Clock::now());
    if (version)
        setSyncVersion(*version);
    // Built last, so the builder sees the new server id and synced state; a negative index means
    // the type has no such field.
    if (snapshot && field(Tracking::SyncSnapshot) >= 0)
        setSyncSnapshot(snapshot(*this));
}

std::optional<QString> SyncableModel::syncSnapshot() const
{
    const int index = field(Tracking::SyncSnapshot);
    return index >= 0 ? optionalText(index) : std::nullopt;
}

void SyncableModel::setSyncSnapshot(const std::optional<QString>& snapshot)
{
    if (const int index = field(Tracking::SyncSnapshot); index >= 0)
        setValue(index, optionalValue(snapshot));
}

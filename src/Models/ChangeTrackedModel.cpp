#include "Models/ChangeTrackedModel.h"

#include "Platform/Clock.h"

SyncStatus ChangeTrackedModel::syncStatus() const
{
    return syncStatusFromRaw(syncStatusRaw()).value_or(SyncStatus::Created);
}

void ChangeTrackedModel::markModified()
{
    const QDateTime now = Clock::now();
    setUpdatedAt(now);
    setLastModifiedLocally(now);
    if (syncStatus() == SyncStatus::Synced)
        setSyncStatusRaw(rawValue(SyncStatus::Modified));
}

void ChangeTrackedModel::stampCreationTimes()
{
    // One instant: a new record was never changed after it was made.
    const QDateTime now = Clock::now();
    setCreatedAt(now);
    setUpdatedAt(now);
    setLastModifiedLocally(now);
}

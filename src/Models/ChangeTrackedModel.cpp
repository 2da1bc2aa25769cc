#include "Models/ChangeTrackedModel.h"

#include "Platform/Clock.h"

SyncStatus ChangeTrackedModel::syncStatus() const
{
    return syncStatusFromRaw(syncStatusRaw()).value_or(SyncStatus::Created);
}

void ChangeTrackedModel::markModified()
{
    setUpdatedAt(Clock::now());
    setLastModifiedLocally(Clock::now());
    if (syncStatus() == SyncStatus::Synced)
        setSyncStatusRaw(rawValue(SyncStatus::Modified));
}

void ChangeTrackedModel::stampCreationTimes()
{
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
    setLastModifiedLocally(Clock::now());
}

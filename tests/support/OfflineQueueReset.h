#pragma once

#include "Models/QBSyncQueueEntry.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/SyncQueue.h"

#include <gtest/gtest.h>

// Leaves no offline work behind a test: its queue emptied first, since
// coming back online runs a waiting queue through the shared manager, then
// the network back.
inline void resetOfflineQueue(ModelContainer& container, SyncQueue& queue)
{
    ModelContext entries(container);
    for (QBSyncQueueEntry* entry : entries.fetch<QBSyncQueueEntry>().value())
        entries.remove(entry);
    ASSERT_TRUE(entries.save().ok());
    queue.refreshCount();
    ConnectivityService::shared().applyPathUpdate(true);
}

#pragma once

#include "Services/Sync/SyncManager.h"

#include "Models/QBSyncQueueEntry.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/SyncQueue.h"

#include "CloudSyncRunFixture.h"

// A sync manager with the real cloud sync service against the fake backend
// and an offline queue on the test's store.
class ManagedCloudRun : public CloudSyncRun {
protected:
    void SetUp() override
    {
        CloudSyncRun::SetUp();
        backend.sync.setSleeper([](std::chrono::milliseconds) { return noWait(); });
        queue.configure(&store.container());
        manager.setCloudSyncService(backend.sync);
        manager.setErrorReporter(backend.reporter);
        manager.setSyncQueue(queue);
    }
    void TearDown() override
    {
        manager.stopAutoSync();
        // Emptied first: coming back online runs a waiting queue through the shared manager.
        ModelContext entries(store.container());
        for (QBSyncQueueEntry* entry : entries.fetch<QBSyncQueueEntry>().value())
            entries.remove(entry);
        ASSERT_TRUE(entries.save().ok());
        queue.refreshCount();
        ConnectivityService::shared().applyPathUpdate(true);
        APISyncService::conflictLogSetting().remove();
        CloudSyncRun::TearDown();
    }

    static QCoro::Task<SyncResult> answered(SyncResult result) { co_return result; }

    SyncQueue queue;
    SyncManager manager;
};

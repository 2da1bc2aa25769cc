#pragma once

#include "Services/Sync/Manager/SyncManager.h"

#include "Models/QBSyncQueueEntry.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/SyncQueue.h"

#include "CloudSyncRunFixture.h"
#include "OfflineQueueReset.h"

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
        resetOfflineQueue(store.container(), queue);
        APISyncService::conflictLogSetting().remove();
        CloudSyncRun::TearDown();
    }

    static QCoro::Task<SyncResult> answered(SyncResult result) { co_return result; }

    SyncQueue queue;
    SyncManager manager;
};

#include "Services/Sync/Manager/SyncManager.h"

#include "Platform/Store/ModelContext.h"
#include "Services/Sync/APISyncService.h"

#include <QCoreApplication>

void SyncManager::followCloudBacklog()
{
    // Posted, never started from inside the release: the paused run's caller
    // gets its result before the next run begins.
    connect(this, &SyncManager::isSyncingChanged, this, [this](bool syncing) {
        if (!syncing && m_cloudBacklogWaiting)
            QMetaObject::invokeMethod(this, [this] { resumeCloudBacklog(); }, Qt::QueuedConnection);
    });
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_cloudBacklogWaiting = false; });
}

QCoro::Task<> SyncManager::resumeCloudBacklog()
{
    // Another run took the manager first: the end of its hold comes back here.
    if (!m_cloudBacklogWaiting || isSyncing())
        co_return;
    // The next run says afresh whether anything still waits.
    m_cloudBacklogWaiting = false;
    if (!m_container || !APISyncService::isEnabled() || QCoreApplication::closingDown())
        co_return;
    ModelContext context(*m_container);
    co_await performCloudSync(context);
}

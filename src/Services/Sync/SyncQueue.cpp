#include "Services/Sync/SyncQueue.h"

#include "Services/Sync/ConnectivityService.h"

SyncQueue& SyncQueue::shared()
{
    static SyncQueue instance;
    return instance;
}

void SyncQueue::configure(ModelContainer* container)
{
    m_container = container;
    if (m_hookInstalled)
        return;
    m_hookInstalled = true;
    ConnectivityService::shared().appendReconnectHook([this] { processQueue(); });
}

void SyncQueue::processQueue()
{
    // Entries are only processed once cloud sync exists to carry them.
}

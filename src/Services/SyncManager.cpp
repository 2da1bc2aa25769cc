#include "Services/SyncManager.h"

SyncManager& SyncManager::shared()
{
    static SyncManager instance;
    return instance;
}

void SyncManager::restartAutoSyncIfNeeded(ModelContext&)
{
    // No sync can be switched to automatic until the sync settings exist.
}

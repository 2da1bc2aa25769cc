/*
 * Keeps the state that screens show of a running sync, its last results and a pending import
 * preview. Each setter stores the new value first and then signals, so a slot that reads the
 * getter sees the new state. Setters whose values can be compared return early when nothing
 * changed, which spares the screens needless updates.
 */
#include "Services/SyncManager.h"

SyncManager& SyncManager::shared()
{
    // Created on the first call and kept until the program ends.
    static SyncManager instance;
    return instance;
}

void SyncManager::restartAutoSyncIfNeeded(ModelContext&)
{
    // No sync can be switched to automatic until the sync settings exist.
}

void SyncManager::setIsSyncing(bool syncing)
{
    if (m_isSyncing == syncing)
        return;
    m_isSyncing = syncing;
    Q_EMIT isSyncingChanged(syncing);
}

void SyncManager::setSyncProgress(double progress)
{
    // An exact comparison: even the smallest step in progress is signalled.
    if (m_syncProgress == progress)
        return;
    m_syncProgress = progress;
    Q_EMIT syncProgressChanged(progress);
}

void SyncManager::setCurrentOperation(const std::optional<QString>& operation)
{
    if (m_currentOperation == operation)
        return;
    m_currentOperation = operation;
    Q_EMIT currentOperationChanged();
}

void SyncManager::setSyncCurrentItem(const std::optional<QString>& name, const std::optional<QByteArray>& imageData)
{
    // Providers report every item they process, often with the same values.
    if (m_syncCurrentItemName == name && m_syncCurrentItemImageData == imageData)
        return;
    // Name and image are both stored before the one signal, so a slot never sees the new name with
    // the old image.
    m_syncCurrentItemName = name;
    m_syncCurrentItemImageData = imageData;
    Q_EMIT syncCurrentItemChanged();
}

void SyncManager::setLastGoogleResult(const std::optional<SyncResult>& result)
{
    // The four results share one signal that does not say which changed, so a listener has to read
    // each one it shows.
    m_lastGoogleResult = result;
    Q_EMIT lastResultsChanged();
}

void SyncManager::setLastSquareResult(const std::optional<SyncResult>& result)
{
    m_lastSquareResult = result;
    Q_EMIT lastResultsChanged();
}

void SyncManager::setLastShopifyResult(const std::optional<SyncResult>& result)
{
    m_lastShopifyResult = result;
    Q_EMIT lastResultsChanged();
}

void SyncManager::setLastCloudResult(const std::optional<SyncResult>& result)
{
    m_lastCloudResult = result;
    Q_EMIT lastResultsChanged();
}

void SyncManager::setPendingPreviewProvider(const std::optional<QString>& provider)
{
    if (m_pendingPreviewProvider == provider)
        return;
    m_pendingPreviewProvider = provider;
    Q_EMIT pendingPreviewProviderChanged();
}

void SyncManager::setPendingPreviewItems(const QList<ImportPreviewItem>& items)
{
    // Rows and provider are stored and signalled separately, so a slot for one can run while the
    // other still holds its earlier value.
    m_pendingPreviewItems = items;
    Q_EMIT pendingPreviewItemsChanged();
}

void SyncManager::setShowingPullPreview(bool showing)
{
    if (m_showingPullPreview == showing)
        return;
    m_showingPullPreview = showing;
    Q_EMIT showingPullPreviewChanged(showing);
}

#include "Services/Sync/SyncManager.h"

#include "Services/Integrations/ProviderDisplayName.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSyncManager, "com.marrowindgear.quenbridge.SyncManager")

namespace {

const QString kSyncAlreadyInProgress = QStringLiteral("Sync already in progress");

// Where every run of several steps ends once nothing else runs.
void atRestAfterSteps(SyncManager& idle)
{
    idle.setSyncProgress(1.0);
    idle.setCurrentOperation(std::nullopt);
    idle.setSyncCurrentItemName(std::nullopt);
    idle.setSyncCurrentItemImageData(std::nullopt);
}

} // namespace

SyncManager& SyncManager::shared()
{
    static SyncManager instance;
    return instance;
}

SyncManager::SyncManager(IntegrationService& integrationService, QObject* parent)
    : QObject(parent)
    , m_integrationService(integrationService)
{
}

void SyncManager::restartAutoSyncIfNeeded(ModelContext&)
{
    // No sync can be switched to automatic until the sync settings exist.
}

SyncHold SyncManager::takeHold()
{
    acquireHold();
    return SyncHold(*this);
}

void SyncManager::acquireHold()
{
    if (m_holdCount++ == 0)
        Q_EMIT isSyncingChanged(true);
}

bool SyncManager::releaseHold(const SyncHold::AtRest& atRest)
{
    if (m_holdCount == 0)
        return false;
    if (m_holdCount > 1) {
        --m_holdCount;
        return false;
    }
    // The fields come to rest before the flag falls, so observers of the flag see the end state.
    if (atRest)
        atRest(*this);
    m_holdCount = 0;
    Q_EMIT isSyncingChanged(false);
    return true;
}

void SyncManager::setSyncProgress(double progress)
{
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

void SyncManager::setSyncStepTotal(int total)
{
    if (m_syncStepTotal == total)
        return;
    m_syncStepTotal = total;
    Q_EMIT syncStepTotalChanged();
}

void SyncManager::setSyncStepCurrent(int current)
{
    if (m_syncStepCurrent == current)
        return;
    m_syncStepCurrent = current;
    Q_EMIT syncStepCurrentChanged();
}

void SyncManager::setSyncCurrentItemName(const std::optional<QString>& name)
{
    if (m_syncCurrentItemName == name)
        return;
    m_syncCurrentItemName = name;
    Q_EMIT syncCurrentItemNameChanged();
}

void SyncManager::setSyncCurrentItemImageData(const std::optional<QByteArray>& imageData)
{
    // Byte by byte: providers hand the same picture over for every report of an item.
    if (m_syncCurrentItemImageData == imageData)
        return;
    m_syncCurrentItemImageData = imageData;
    Q_EMIT syncCurrentItemImageDataChanged();
}

void SyncManager::setLastGoogleResult(const std::optional<SyncResult>& result)
{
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

void SyncManager::setLastResult(QStringView provider, const SyncResult& result)
{
    if (provider == u"google")
        setLastGoogleResult(result);
    else if (provider == u"square")
        setLastSquareResult(result);
    else if (provider == u"shopify")
        setLastShopifyResult(result);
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

void SyncManager::setShowingCloudPullPreview(bool showing)
{
    if (m_showingCloudPullPreview == showing)
        return;
    m_showingCloudPullPreview = showing;
    Q_EMIT showingCloudPullPreviewChanged(showing);
}

void SyncManager::setShowingConflictResolution(bool showing)
{
    if (m_showingConflictResolution == showing)
        return;
    m_showingConflictResolution = showing;
    Q_EMIT showingConflictResolutionChanged(showing);
}

void SyncManager::beginMultiSync(int totalSteps)
{
    setSyncStepTotal(totalSteps);
    setSyncStepCurrent(0);
    setSyncProgress(0);
    // Opens even while another run goes: the steps count as one more hold.
    acquireHold();
    ++m_multiSyncHolds;
    setCurrentOperation(QStringLiteral("Starting sync..."));
}

void SyncManager::advanceStep(const QString& label)
{
    ++m_syncStepCurrent;
    Q_EMIT syncStepCurrentChanged();
    setSyncProgress(double(m_syncStepCurrent) / std::max(m_syncStepTotal, 1));
    setCurrentOperation(label);
}

void SyncManager::updateItemProgress(const QString& name, const std::optional<QByteArray>& imageData, int current,
                                     int total)
{
    setSyncCurrentItemName(name);
    setSyncCurrentItemImageData(imageData);
    const double fraction = total >= 1 ? double(current) / total : 0.0;
    if (m_syncStepTotal >= 1)
        setSyncProgress((m_syncStepCurrent - 1 + fraction) / m_syncStepTotal);
    else
        setSyncProgress(fraction);
}

void SyncManager::endSync()
{
    setSyncStepTotal(0);
    setSyncStepCurrent(0);
    if (m_multiSyncHolds > 0) {
        --m_multiSyncHolds;
        releaseHold(&atRestAfterSteps);
    } else if (!isSyncing()) {
        atRestAfterSteps(*this);
    }
}

IntegrationService::ItemProgress SyncManager::itemProgressForwarder()
{
    return [manager = QPointer<SyncManager>(this)](const QString& name, const std::optional<QByteArray>& imageData,
                                                   int current, int total) {
        // The application object outlives every manager, so the report is
        // delivered to the main thread even after the manager is gone, and
        // dropped there.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [manager, name, imageData, current, total] {
            if (manager)
                manager->updateItemProgress(name, imageData, current, total);
        });
    };
}

QCoro::Task<SyncResult> SyncManager::performIntegrationSync(QString provider, SyncDirection)
{
    const QString name = providerDisplayName(provider);
    if (isSyncing())
        co_return SyncResult::failure(name, kSyncAlreadyInProgress);
    // The runs through the integration service come with the integration connections.
    co_return SyncResult::failure(name, QStringLiteral("Syncing with ") + name + QStringLiteral(" is not available yet"));
}

QCoro::Task<SyncResult> SyncManager::performCloudSync(ModelContext&)
{
    const QString cloud = QStringLiteral("Cloud");
    if (isSyncing())
        co_return SyncResult::failure(cloud, kSyncAlreadyInProgress);
    co_return SyncResult::failure(cloud, QStringLiteral("Cloud sync is not available yet"));
}

QCoro::Task<> SyncManager::loadPullPreview(QString)
{
    reportPreviewUnavailable();
    co_return;
}

QCoro::Task<> SyncManager::loadPullPreviewAll()
{
    reportPreviewUnavailable();
    co_return;
}

void SyncManager::reportPreviewUnavailable()
{
    // Where a failed preview leaves its reason; no sheet opens for a preview that cannot load.
    const QString message = QStringLiteral("Preview failed: import previews are not available yet");
    qCInfo(lcSyncManager) << message;
    m_integrationService.setErrorMessage(message);
}

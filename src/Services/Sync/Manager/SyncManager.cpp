/*
 * Runs one provider or cloud sync at a time and publishes its progress, results and busy state
 * through change signals. A run takes a hold, resets the progress, awaits a replaceable function
 * for the actual work, stores the result and only then releases the hold; the last release puts
 * the fields at rest. Runs of several steps share the same hold count through beginMultiSync() and
 * endSync(). After the release a run's outcome may go to the error reports and to the backend's
 * sync log, and the caller does not wait for the log.
 */
#include "Services/Sync/Manager/SyncManager.h"

#include "Platform/Store/ModelContext.h"
#include "Services/ErrorReportingService.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/SaveFailure.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/DeviceIdentifier.h"
#include "Services/Sync/SyncQueue.h"

#include <QCoreApplication>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace {

// Names the cloud in failure results; the queue and the sync log get the lower-case "cloud"
// instead.
const QString kCloudIntegration = QStringLiteral("Cloud");

// The sync log's text of a direction: the queue's, but for two-way.
QString syncLogDirection(SyncDirection direction)
{
    return direction == SyncDirection::TwoWay ? QStringLiteral("two_way") : SyncQueue::directionText(direction);
}

// Where a single run ends once nothing else runs; the step counters belong
// to a run of several steps and stay.
void atRestAfterIntegrationRun(SyncManager& idle)
{
    idle.setSyncProgress(1.0);
    idle.setCurrentOperation(std::nullopt);
    idle.setSyncCurrentItemName(std::nullopt);
    idle.setSyncCurrentItemImageData(std::nullopt);
}

// A cloud run leaves the item it last showed.
void atRestAfterCloudRun(SyncManager& idle)
{
    idle.setSyncProgress(1.0);
    idle.setCurrentOperation(std::nullopt);
}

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
    // Built at the first call, with IntegrationService::shared() as its service and without a
    // parent, since a parent object would try to delete a static.
    static SyncManager instance;
    return instance;
}

SyncManager::SyncManager(IntegrationService& integrationService, QObject* parent)
    : QObject(parent)
    , m_integrationService(integrationService)
{
    // Passing an empty function makes setProviderSync() and setCloudRun() install their defaults,
    // so a run does not find either of them empty.
    setProviderSync({});
    setAutoApplyGoogleChanges({});
    setPreviewFetch({});
    setCloudPreviewFetch({});
    setCloudRun({});
    followCloudBacklog();
}

SyncManager::~SyncManager() = default;

void SyncManager::setProviderSync(ProviderSync providerSync)
{
    if (!providerSync) {
        providerSync = [this](QString provider, SyncDirection direction,
                              IntegrationService::ItemProgress onItemProgress) {
            return m_integrationService.sync(std::move(provider), direction, std::move(onItemProgress));
        };
    }
    m_providerSync = std::move(providerSync);
}

void SyncManager::setCloudRun(CloudRun cloudRun)
{
    // The default looks up cloud() when it runs, not here, so a service set later through
    // setCloudSyncService() is still used.
    if (!cloudRun)
        cloudRun = [this](ModelContext& runContext) { return cloud().performSync(runContext); };
    m_cloudRun = std::move(cloudRun);
}

APISyncService& SyncManager::cloud() const
{
    // Decided at each call: the shared service is asked for only while none has been set, which
    // keeps it out of a test that brings its own.
    return m_cloud ? *m_cloud : APISyncService::shared();
}

ErrorReportingService& SyncManager::reporter() const
{
    return m_reporter ? *m_reporter : ErrorReportingService::shared();
}

SyncQueue& SyncManager::queue() const
{
    return m_queue ? *m_queue : SyncQueue::shared();
}

SyncHold SyncManager::takeHold()
{
    acquireHold();
    return SyncHold(*this);
}

void SyncManager::acquireHold()
{
    // Only the step from 0 to 1 signals; a second hold raises the count to 2 without a word. The
    // count goes up before the signal, so a slot already reads isSyncing() as true.
    if (m_holdCount++ == 0)
        Q_EMIT isSyncingChanged(true);
}

// Returns true only when this call ended the busy state. atRest runs just for that last release,
// so a run that finishes while another still holds does not wipe the other's fields.
bool SyncManager::releaseHold(const SyncHold::AtRest& atRest)
{
    // A release with no hold left is ignored, which keeps the count from going negative.
    if (m_holdCount == 0)
        return false;
    if (m_holdCount > 1) {
        --m_holdCount;
        return false;
    }
    // The fields come to rest before the flag falls, so observers of the flag see the end state.
    if (atRest)
        atRest(*this);
    // Until here the count is still 1: a slot called directly by one of the field signals above
    // sees a busy manager, and a run it asks for is refused.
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

// The four result setters share one signal, so a slot cannot tell from it which result is new.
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
    // The counters are reset before the hold is taken, so a slot on isSyncingChanged(true) already
    // finds the new total and step 0.
    setSyncStepTotal(totalSteps);
    setSyncStepCurrent(0);
    setSyncProgress(0);
    // Opens even while another run goes: the steps count as one more hold.
    acquireHold();
    // Counted apart from the other holds, so that an endSync() without its beginMultiSync() cannot
    // release the hold of a single run.
    ++m_multiSyncHolds;
    setCurrentOperation(tr("Starting sync..."));
}

void SyncManager::advanceStep(const QString& label)
{
    ++m_syncStepCurrent;
    Q_EMIT syncStepCurrentChanged();
    // Counts the step as done from its start: step 2 of 4 gives 0.5. The max() avoids a division
    // by zero when no steps are open.
    setSyncProgress(double(m_syncStepCurrent) / std::max(m_syncStepTotal, 1));
    setCurrentOperation(label);
}

void SyncManager::updateItemProgress(const QString& name, const std::optional<QByteArray>& imageData, int current,
                                     int total)
{
    setSyncCurrentItemName(name);
    setSyncCurrentItemImageData(imageData);
    // A total below 1 counts as no progress within the step, which also avoids dividing by zero.
    const double fraction = total >= 1 ? double(current) / total : 0.0;
    // Steps count from 1, so those before the current one are whole: in step 2 of 4, item 5 of 10
    // gives (2 - 1 + 0.5) / 4 = 0.375. Without steps the same item gives 0.5.
    if (m_syncStepTotal >= 1)
        setSyncProgress((m_syncStepCurrent - 1 + fraction) / m_syncStepTotal);
    else
        setSyncProgress(fraction);
}

void SyncManager::endSync()
{
    setSyncStepTotal(0);
    setSyncStepCurrent(0);
    // With a step hold open, the fields come to rest inside releaseHold(), and only if that hold
    // is the last. Without one, as in a second call, they are settled here unless another run is
    // going.
    if (m_multiSyncHolds > 0) {
        --m_multiSyncHolds;
        releaseHold(&atRestAfterSteps);
    } else if (!isSyncing()) {
        atRestAfterSteps(*this);
    }
}

IntegrationService::ItemProgress SyncManager::itemProgressForwarder()
{
    // The callback may run on any thread, so it only copies its arguments and the guarded pointer.
    // The pointer is tested in the inner function, on the main thread where the manager lives, so
    // the manager cannot vanish between the test and the call.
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

// Takes provider by value because the coroutine reads it again after its wait, when a caller's
// reference could be gone. A refused call leaves the progress fields, the last result and the logs
// untouched.
QCoro::Task<SyncResult> SyncManager::performIntegrationSync(QString provider, SyncDirection direction)
{
    const QString name = providerDisplayName(provider);
    // No wait lies between this test and takeHold(), so no second run can slip in between them on
    // the main thread.
    if (isSyncing())
        co_return SyncResult::failure(name, ProviderTexts::syncAlreadyInProgress());
    SyncHold hold = takeHold();
    setSyncProgress(0);
    setCurrentOperation(tr("%1 sync...").arg(name));
    const SyncResult result = co_await m_providerSync(provider, direction, itemProgressForwarder());
    setLastResult(provider, result);
    // The result is stored before this release, so a slot on isSyncingChanged(false) finds it. If
    // a preview still holds the manager, the fields are left as they are.
    hold.release(&atRestAfterIntegrationRun);
    reportIntegrationRun(provider, direction, result);
    co_return result;
}

void SyncManager::reportIntegrationRun(const QString& provider, SyncDirection direction, const SyncResult& result)
{
    if (!result.success) {
        // The error list may be empty even for a failure, and first() needs an entry, so a fixed
        // text stands in.
        const QString message = result.errors.isEmpty() ? QStringLiteral("Unknown sync error") : result.errors.first();
        // The error reports know only two directions: a two-way run counts as a pull.
        const QString reported = direction == SyncDirection::Push ? QStringLiteral("push") : QStringLiteral("pull");
        reporter().report(message, QStringLiteral("SyncManager.") + provider, QStringLiteral("error"),
                          {{QStringLiteral("provider"), provider}, {QStringLiteral("direction"), reported}});
    }
    // Outside the condition: successful runs go to the log too.
    reportToSyncLog(provider, direction, result);
}

void SyncManager::reportToSyncLog(const QString& provider, SyncDirection direction, const SyncResult& result)
{
    SyncLogReportDTO report;
    report.deviceId = DeviceIdentifier::deviceId();
    report.deviceType = DeviceIdentifier::deviceType();
    report.deviceName = DeviceIdentifier::deviceName();
    report.integration = provider;
    report.direction = syncLogDirection(direction);
    report.success = result.success;
    report.itemsPushed = result.itemsPushed;
    report.itemsPulled = result.itemsPulled;
    // Assigned only when there is something to list; otherwise the report keeps the default of its
    // field.
    if (!result.errors.isEmpty())
        report.errors = result.errors;
    // Not awaited: a slow or failing backend must not hold the run's caller.
    cloud().reportSyncLog(std::move(report));
}

QCoro::Task<SyncResult> SyncManager::performCloudSync(ModelContext& modelContext)
{
    if (!ConnectivityService::shared().isConnected()) {
        // A queued run still comes back as a failure, since nothing has been synced yet. If
        // queueing fails too, the queue's own message replaces the offline text.
        const Result<void> queued = queue().enqueue(QStringLiteral("cloud"), SyncDirection::TwoWay);
        co_return SyncResult::failure(kCloudIntegration, queued ? tr("Offline — queued for later")
                                                                : queued.error().message);
    }
    if (isSyncing())
        co_return SyncResult::failure(kCloudIntegration, ProviderTexts::syncAlreadyInProgress());
    SyncHold hold = takeHold();
    setSyncProgress(0);
    setCurrentOperation(tr("Cloud sync..."));
    // One reference for the whole run, so the progress signal and the conflicts before and after
    // come from the same service even if another is set during the wait.
    APISyncService& service = cloud();
    // Conflicts wait for the user from run to run; only new ones ask for the sheet.
    QSet<QUuid> waiting;
    for (const SyncConflictDetail& conflict : std::as_const(service.pendingConflicts()))
        waiting.insert(conflict.id);
    SyncResult result;
    // A context without changes skips the save and counts as saved. After a failed save nothing is
    // sent, but the result still passes through the steps below, so it is stored and the hold is
    // released.
    const Result<void> saved = modelContext.hasChanges() ? modelContext.save() : Result<void>::success();
    if (!saved) {
        result = SyncResult::failure(kCloudIntegration, SaveFailure::message(saved.error().message));
    } else {
        // Lives in the coroutine's frame, so the reference handed to m_cloudRun stays valid while
        // the run is suspended.
        ModelContext runContext(modelContext.container());
        // Connected for this run only; without the disconnect each later run would add a
        // connection and handle every report several times.
        const QMetaObject::Connection progress =
            connect(&service, &APISyncService::runProgress, this, &SyncManager::setSyncProgress);
        result = co_await m_cloudRun(runContext);
        disconnect(progress);
    }
    setLastCloudResult(result);
    // The rest of the backlog goes next, as soon as the manager is idle; a
    // run that got nothing across would only start over and over.
    m_cloudBacklogWaiting = result.isPaused() && result.paused->sent > 0;
    hold.release(&atRestAfterCloudRun);
    // The next tick comes a full interval after a successful run.
    if (result.success && m_autoSyncTimer)
        restartAutoSyncTimer();
    // Feeds cloudIntervalSeconds(): the third idle run in a row brings the count to 3 and changes
    // the interval, while a failure or a single moved item sets it back to 0.
    if (result.success && result.itemsPushed == 0 && result.itemsPulled == 0) {
        ++m_consecutiveNoChangeCount;
    } else {
        m_consecutiveNoChangeCount = 0;
    }
    // A cloud run goes to the sync log only when it did not get everything
    // across: the server refused some of its changes, which the log then
    // lists, or its budget paused it, which the log says first.
    if (result.isPartial()) {
        // A copy, so the summary line added for the log shows up neither in the caller's result
        // nor in the stored last result.
        SyncResult reported = result;
        if (result.isPaused())
            reported.errors.prepend(result.summary());
        reportToSyncLog(QStringLiteral("cloud"), SyncDirection::TwoWay, reported);
    }
    const QList<SyncConflictDetail>& pending = service.pendingConflicts();
    // Compared by id with the set taken before the run: with A waiting before and A and B after, B
    // raises the sheet, while A alone or an empty list does not.
    if (std::any_of(pending.cbegin(), pending.cend(),
                    [&waiting](const SyncConflictDetail& conflict) { return !waiting.contains(conflict.id); }))
        setShowingConflictResolution(true);
    co_return result;
}

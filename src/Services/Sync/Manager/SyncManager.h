#pragma once

#include "Services/Integrations/Records/ImportPreviewItem.h"
#include "Platform/UserDefaults.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/NetworkError.h"
#include "Services/Sync/CloudPullPreview.h"
#include "Services/Sync/SyncDirection.h"
#include "Services/Sync/SyncHold.h"
#include "Services/Sync/SyncResult.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class APISyncService;
class ErrorReportingService;
class ModelContainer;
class ModelContext;
class QTimer;
class SyncQueue;

// Coordinates integration syncs and cloud sync, on demand and on a timer, and
// holds what the screens show of them. Main thread only. A write of the value
// a field already holds stores it without a change signal (image bytes are
// compared in full); results and preview rows have no equality, so every
// write of them signals.
//
// Busy state: isSyncing() is true while any SyncHold lives (see SyncHold.h).
// Nothing sets it by hand; every run, push or preview load holds the manager
// for its whole length, and a run asked for while it is busy is refused with
// "Sync already in progress".
class SyncManager : public QObject {
    Q_OBJECT

public:
    static SyncManager& shared();

    // Screens take the shared manager; tests make their own.
    explicit SyncManager(IntegrationService& integrationService = IntegrationService::shared(),
                         QObject* parent = nullptr);
    ~SyncManager() override;

    // The provider sync a run calls: IntegrationService::sync of the
    // manager's integration service unless a test hands another.
    using ProviderSync = std::function<QCoro::Task<SyncResult>(QString provider, SyncDirection direction,
                                                                IntegrationService::ItemProgress onItemProgress)>;
    void setProviderSync(ProviderSync providerSync);
    // What the runs use besides; the shared instances unless set.
    void setCloudSyncService(APISyncService& cloud) { m_cloud = &cloud; }
    // The cloud run that performCloudSync awaits in a model context of its
    // own: the cloud service's performSync unless a test hands another.
    using CloudRun = std::function<QCoro::Task<SyncResult>(ModelContext& runContext)>;
    void setCloudRun(CloudRun cloudRun);
    void setErrorReporter(ErrorReportingService& reporter) { m_reporter = &reporter; }
    void setSyncQueue(SyncQueue& queue) { m_queue = &queue; }
    // IntegrationService::autoApplyGoogleChanges unless a test hands another.
    using AutoApply = std::function<QCoro::Task<SyncResult>()>;
    void setAutoApplyGoogleChanges(AutoApply autoApply);
    // The import preview of "google", "square" or "shopify": the integration
    // service's fetch…Preview unless a test hands another.
    using PreviewFetch = std::function<QCoro::Task<QList<ImportPreviewItem>>(QString provider)>;
    void setPreviewFetch(PreviewFetch previewFetch);
    // APISyncService::fetchCloudPullPreview of the cloud service unless a test hands another.
    using CloudPreviewFetch = std::function<QCoro::Task<NetworkResult<CloudPullPreview>>()>;
    void setCloudPreviewFetch(CloudPreviewFetch cloudPreviewFetch);

    ModelContainer* modelContainer() const { return m_container; }
    void setModelContainer(ModelContainer* container) { m_container = container; }
    // Automatic sync: while any integration's row has its automatic sync on,
    // or cloud sync and its automatic sync are on, a timer ticks every
    // minute. Each tick works off the offline queue, pushes each integration
    // whose frequency has passed since its lastAutoSyncAt (Google Sheets,
    // Square, Shopify, one after the other) and runs a cloud sync once its
    // interval has passed since the last one; the tick reads and writes in
    // model contexts of its own on modelContainer(). Starts the timer from
    // scratch (the first tick a full interval later) or stops it, as the
    // stored settings say.
    void restartAutoSyncIfNeeded(ModelContext& context);
    // Stops the timer; a check under way finishes the run it awaits and
    // starts nothing more.
    void stopAutoSync();
    bool isAutoSyncRunning() const { return m_autoSyncTimer != nullptr; }
    // Until the next tick; none while automatic sync is off.
    std::optional<std::chrono::milliseconds> autoSyncTimeLeft() const;
    // The tick's interval, 60 s; tests shorten it.
    void setAutoSyncInterval(std::chrono::milliseconds interval);
    // "cloudSync.autoSyncEnabled" (off when absent) and
    // "cloudSync.autoSyncFrequencyMinutes" (minutes; below 1 means 15).
    static const Setting<bool>& autoSyncEnabledSetting();
    static const Setting<qint64>& autoSyncFrequencySetting();
    // The cloud interval in seconds: the frequency's, doubled up to 1800 s
    // after three idle runs in a row. A frequency beyond 64 bits of seconds
    // saturates.
    static qint64 cloudIntervalSeconds(qint64 frequencyMinutes, int idleRuns);

    bool isSyncing() const { return m_holdCount > 0; }
    // A share of the busy state for one run; isSyncing() turns true with the first.
    [[nodiscard]] SyncHold takeHold();

    // Progress of the current or last run: 0 to 1 for the runs' own
    // arithmetic (which is not clamped), 1.0 after every finished run.
    double syncProgress() const { return m_syncProgress; }
    void setSyncProgress(double progress);
    // The step under way ("Starting sync...", "Square push..."); absent when idle.
    const std::optional<QString>& currentOperation() const { return m_currentOperation; }
    void setCurrentOperation(const std::optional<QString>& operation);
    // Steps of a run of several steps; 0 outside one. The current step counts from 1.
    int syncStepTotal() const { return m_syncStepTotal; }
    int syncStepCurrent() const { return m_syncStepCurrent; }
    // The item the running sync is processing.
    const std::optional<QString>& syncCurrentItemName() const { return m_syncCurrentItemName; }
    void setSyncCurrentItemName(const std::optional<QString>& name);
    const std::optional<QByteArray>& syncCurrentItemImageData() const { return m_syncCurrentItemImageData; }
    void setSyncCurrentItemImageData(const std::optional<QByteArray>& imageData);

    const std::optional<SyncResult>& lastGoogleResult() const { return m_lastGoogleResult; }
    const std::optional<SyncResult>& lastSquareResult() const { return m_lastSquareResult; }
    const std::optional<SyncResult>& lastShopifyResult() const { return m_lastShopifyResult; }
    const std::optional<SyncResult>& lastCloudResult() const { return m_lastCloudResult; }
    void setLastGoogleResult(const std::optional<SyncResult>& result);
    void setLastSquareResult(const std::optional<SyncResult>& result);
    void setLastShopifyResult(const std::optional<SyncResult>& result);
    void setLastCloudResult(const std::optional<SyncResult>& result);
    // The last result of provider "google", "square" or "shopify"; any other text stores nothing.
    void setLastResult(QStringView provider, const SyncResult& result);

    // The pending import preview: "google", "square", "shopify" or "all".
    const std::optional<QString>& pendingPreviewProvider() const { return m_pendingPreviewProvider; }
    void setPendingPreviewProvider(const std::optional<QString>& provider);
    const QList<ImportPreviewItem>& pendingPreviewItems() const { return m_pendingPreviewItems; }
    void setPendingPreviewItems(const QList<ImportPreviewItem>& items);
    // The import-preview sheet is to be shown; the main window clears it when the sheet closes.
    bool showingPullPreview() const { return m_showingPullPreview; }
    void setShowingPullPreview(bool showing);
    // The cloud pull-preview sheet is to be shown.
    bool showingCloudPullPreview() const { return m_showingCloudPullPreview; }
    void setShowingCloudPullPreview(bool showing);
    // A one-shot request for the conflict sheet, raised by a cloud run that
    // left conflicts for the user and lowered by the screen that opens it.
    bool showingConflictResolution() const { return m_showingConflictResolution; }
    void setShowingConflictResolution(bool showing);

    // A run of several steps: beginMultiSync(N), then per step advanceStep()
    // and any number of updateItemProgress(), then endSync(), also when a
    // step failed. beginMultiSync takes a hold that endSync releases.
    void beginMultiSync(int totalSteps);
    void advanceStep(const QString& label);
    // `current` of `total` within the step, or within a single run when no
    // steps are open.
    void updateItemProgress(const QString& name, const std::optional<QByteArray>& imageData, int current, int total);
    // Zeroes the step counters and releases the hold of beginMultiSync (if
    // any); once no hold is left, puts everything at rest: progress 1.0, no
    // step text, no item. While another run holds, that run keeps its fields.
    void endSync();
    // A provider sync's item callback that reaches this manager's
    // updateItemProgress on the main thread, from any thread, and does
    // nothing once the manager is gone.
    IntegrationService::ItemProgress itemProgressForwarder();

    // One provider sync ("google", "square" or "shopify") in `direction`,
    // refused while busy. Its result becomes the provider's last result; a
    // failure is reported, and every run goes to the backend's sync log in
    // the background. Never throws: failures come back in the result.
    QCoro::Task<SyncResult> performIntegrationSync(QString provider, SyncDirection direction);
    // One cloud sync. Offline it is queued for later ("Offline — queued for
    // later"), even while busy; busy it is refused. It first saves the
    // pending edits of `modelContext`, so that they are sent, then runs in
    // a model context of its own on the same container: a pull that cannot
    // be saved is rolled back there without taking a screen's unsaved
    // edits with it. Conflicts held for the user stay from run to run;
    // raises showingConflictResolution when the run held new ones. A run
    // whose changes the server refused in part goes to the backend's sync
    // log with those refusals as its errors, and so does one its time
    // budget paused. A paused run that sent part of its backlog is followed
    // at once, not after the automatic interval, by the next run, in a
    // model context of its own on modelContainer(), as soon as the manager
    // is idle; each of them holds the manager for its own length only. The
    // runs go on until one completes, fails or sends nothing, cloud sync is
    // switched off or the program quits.
    QCoro::Task<SyncResult> performCloudSync(ModelContext& modelContext);
    // A paused run's backlog waits for the next run to start.
    bool isCloudBacklogWaiting() const { return m_cloudBacklogWaiting; }
    // Successful cloud runs in a row that moved nothing.
    int consecutiveNoChangeCount() const { return m_consecutiveNoChangeCount; }
    // Load the import preview of one provider, or of every connected one
    // (Google Sheets, Square, Shopify, in that order, under "all"), into
    // the pending preview and raise showingPullPreview, also with no rows.
    // A preview holds the manager while it loads without testing the busy
    // state: looking changes nothing.
    QCoro::Task<> loadPullPreview(QString provider);
    QCoro::Task<> loadPullPreviewAll();
    // Loads what a cloud pull would bring into pendingCloudPreview and
    // raises showingCloudPullPreview; a failure is reported and leaves both.
    QCoro::Task<> loadCloudPullPreview(ModelContext& modelContext);
    const std::optional<CloudPullPreview>& pendingCloudPreview() const { return m_pendingCloudPreview; }
    void setPendingCloudPreview(const std::optional<CloudPullPreview>& preview);

Q_SIGNALS:
    void isSyncingChanged(bool syncing);
    void syncProgressChanged(double progress);
    void currentOperationChanged();
    void syncStepTotalChanged();
    void syncStepCurrentChanged();
    void syncCurrentItemNameChanged();
    void syncCurrentItemImageDataChanged();
    void lastResultsChanged();
    void pendingPreviewProviderChanged();
    void pendingPreviewItemsChanged();
    void showingPullPreviewChanged(bool showing);
    void showingCloudPullPreviewChanged(bool showing);
    void showingConflictResolutionChanged(bool showing);
    void pendingCloudPreviewChanged();
    // A tick of the automatic sync is over, whatever it ran or found not due.
    void autoSyncChecked();

private:
    friend class SyncHold;
    void acquireHold();
    bool releaseHold(const SyncHold::AtRest& atRest);
    void setSyncStepTotal(int total);
    void setSyncStepCurrent(int current);
    void restartAutoSyncTimer();
    void dropAutoSyncTimer();
    QCoro::Task<> checkAndRunAutoSync(std::shared_ptr<const bool> stopped);
    // Starts the run after a paused one once the manager is idle.
    void followCloudBacklog();
    QCoro::Task<> resumeCloudBacklog();
    APISyncService& cloud() const;
    ErrorReportingService& reporter() const;
    SyncQueue& queue() const;
    void reportIntegrationRun(const QString& provider, SyncDirection direction, const SyncResult& result);
    // Sent in the background, never awaited.
    void reportToSyncLog(const QString& provider, SyncDirection direction, const SyncResult& result);

    IntegrationService& m_integrationService;
    ProviderSync m_providerSync;
    APISyncService* m_cloud = nullptr;
    CloudRun m_cloudRun;
    bool m_cloudBacklogWaiting = false;
    ErrorReportingService* m_reporter = nullptr;
    SyncQueue* m_queue = nullptr;
    AutoApply m_autoApply;
    PreviewFetch m_previewFetch;
    CloudPreviewFetch m_cloudPreviewFetch;
    int m_consecutiveNoChangeCount = 0;
    std::unique_ptr<QTimer> m_autoSyncTimer;
    std::chrono::milliseconds m_autoSyncInterval{60'000};
    // Raised for the checks started before the latest stopAutoSync().
    std::shared_ptr<bool> m_autoSyncStopped = std::make_shared<bool>(false);
    std::optional<CloudPullPreview> m_pendingCloudPreview;
    ModelContainer* m_container = nullptr;
    int m_holdCount = 0;
    // Holds taken by beginMultiSync and not yet released by endSync.
    int m_multiSyncHolds = 0;
    double m_syncProgress = 0;
    std::optional<QString> m_currentOperation;
    int m_syncStepTotal = 0;
    int m_syncStepCurrent = 0;
    std::optional<SyncResult> m_lastSquareResult;
    std::optional<SyncResult> m_lastGoogleResult;
    std::optional<SyncResult> m_lastShopifyResult;
    std::optional<SyncResult> m_lastCloudResult;
    std::optional<QString> m_syncCurrentItemName;
    std::optional<QByteArray> m_syncCurrentItemImageData;
    std::optional<QString> m_pendingPreviewProvider;
    QList<ImportPreviewItem> m_pendingPreviewItems;
    bool m_showingPullPreview = false;
    bool m_showingCloudPullPreview = false;
    bool m_showingConflictResolution = false;
};

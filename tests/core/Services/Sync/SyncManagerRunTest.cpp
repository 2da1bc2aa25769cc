/*
 * Drives the sync manager and its queue through whole cloud and integration runs and checks what
 * they leave behind: the result, the stored records, the queue entries, the log lines and the
 * reports sent to the backend. Provider runs are answered by a function the test hands to the
 * manager, while cloud runs exchange changes with a fake server. Queue entries are read through a
 * fresh context, so the checks see what was saved. Reports to the sync log can arrive after a run
 * has returned its result, so tests wait for them. Connectivity is one shared service, which tests
 * switch to make requests wait.
 */
#include "Services/Sync/Manager/SyncManager.h"

#include "Models/QBCategory.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSyncQueueEntry.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/SyncQueue.h"

#include "CategoryLog.h"
#include "ManagedCloudRunFixture.h"
#include "StoreFiles.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The sync manager's runs, with provider syncs the test scripts.
class SyncManagerRun : public ManagedCloudRun {
protected:
    // Runs the event loop until the cloud run has finished, so a test can use its result on the
    // next line. The run also saves the unsaved edits of `caller` before it sends them.
    SyncResult cloudRun(ModelContext& caller) { return QCoro::waitFor(manager.performCloudSync(caller)); }
    // Fetches through the context passed in, which the caller keeps alive for as long as it uses
    // the returned pointers.
    QList<QBSyncQueueEntry*> entries(ModelContext& fresh) { return fresh.fetch<QBSyncQueueEntry>().value(); }
    // Gathers the bodies anew on each call, so a test can poll it until a late report is in.
    QList<QJsonObject> syncLogReports() const
    {
        QList<QJsonObject> bodies;
        for (const FakeHttpPeer::Request& request : backend.requestsTo(u"POST"_s, APISyncService::kSyncLogPath))
            bodies.append(bodyOf(request));
        return bodies;
    }
    // A provider sync that answers `result` after reporting one item.
    void answerProviderRuns(const SyncResult& result)
    {
        // The answer is captured by copy because the manager calls this function after
        // answerProviderRuns has returned. A second call to answerProviderRuns replaces the
        // answer, which lets one test script a success and then failures.
        manager.setProviderSync([this, result](QString provider, SyncDirection direction,
                                               IntegrationService::ItemProgress onItemProgress) {
            providerCalls.append({provider, direction});
            // Item 1 of 2 is reported before the answer, so the manager has an item name that the
            // end of the run must clear.
            onItemProgress(u"Hinge"_s, QByteArray("png"), 1, 2);
            return answered(result);
        });
    }
    QList<std::pair<QString, SyncDirection>> providerCalls;
};

// A cloud request meets two barriers, and their order matters: being offline queues it even while
// the manager is busy, and being busy refuses it only when online. Testing for busy first would
// lose an offline request that could have waited.
TEST_F(SyncManagerRun, OfflineCloudRequestsWaitOnceInTheQueueAndOnlineBusyOnesAreRefused)
{
    CategoryLog log("com.marrowindgear.quenbridge.SyncQueue");
    // Keeps the manager busy for the whole test, so both barriers stand at once during the offline
    // requests.
    manager.beginMultiSync(3);
    ConnectivityService::shared().applyPathUpdate(false);

    const SyncResult first = cloudRun(context());
    // The same operation and direction are already queued, so this call adds no second entry, yet
    // the caller gets the same answer as before.
    const SyncResult again = cloudRun(context());

    EXPECT_EQ(first.summary(), u"Cloud sync failed: Offline — queued for later"_s) << "queued before the busy test";
    EXPECT_EQ(again.summary(), first.summary());
    ModelContext fresh(store.container());
    const QList<QBSyncQueueEntry*> waiting = entries(fresh);
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first()->operationType(), u"cloud"_s);
    EXPECT_EQ(waiting.first()->direction(), u"twoWay"_s);
    EXPECT_EQ(waiting.first()->attempts(), 0);
    EXPECT_EQ(queue.pendingCount(), 1);
    EXPECT_EQ(log.lines(), (QStringList{u"Enqueued sync: cloud/twoWay"_s,
                                        u"Queue already contains cloud/twoWay — skipping"_s}));
    // Queueing is not a run, so it leaves no last result.
    EXPECT_FALSE(manager.lastCloudResult());

    fresh.remove(waiting.first());
    ASSERT_TRUE(fresh.save().ok());
    // The entry was removed through a context of the test's own, not through the queue, so the
    // queue has to count again before its pending count is compared below.
    queue.refreshCount();
    ConnectivityService::shared().applyPathUpdate(true);
    const SyncResult busy = cloudRun(context());
    EXPECT_EQ(busy.summary(), u"Cloud sync failed: Sync already in progress"_s);
    // A refused request must not slip into the queue: the count stays at the 0 it had after the
    // removal.
    EXPECT_EQ(queue.pendingCount(), 0);
    EXPECT_TRUE(syncRequests().isEmpty());
    manager.endSync();
}

// The caller may be told that its request waits only if the entry was really saved. When the save
// fails, the store's own message takes the place of the promise, and the pending count does not
// include the lost entry.
TEST_F(SyncManagerRun, AQueueThatCannotBeSavedSaysSoInsteadOfQueuedForLater)
{
    CategoryLog log("com.marrowindgear.quenbridge.SyncQueue");
    StoreFiles::failWrites(store.path(), u"QBSyncQueueEntry"_s);
    ConnectivityService::shared().applyPathUpdate(false);

    const SyncResult offline = cloudRun(context());

    // Writes are allowed again before the first ASSERT, which would leave the test early and skip
    // this step.
    StoreFiles::allowWrites(store.path(), u"QBSyncQueueEntry"_s);
    ASSERT_EQ(offline.errors.size(), 1);
    EXPECT_NE(offline.errors.first(), u"Offline — queued for later"_s);
    EXPECT_TRUE(offline.errors.first().contains(u"full"_s)) << qPrintable(offline.errors.first());
    EXPECT_EQ(queue.pendingCount(), 0);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(u"Failed to save queue context: "_s));
}

// Follows three integration runs: a success, a failure with a message and a failure without one.
// All three go to the sync log, but only the two failures go to the error reports.
TEST_F(SyncManagerRun, AnIntegrationRunGoesToTheSyncLogAndAFailureToTheErrorReports)
{
    SyncResult pulled{u"Google"_s, true, 0, 4, {}, {}, kRunStart};
    answerProviderRuns(pulled);
    QList<std::optional<QString>> operations;
    // Records the operation text at each change, so the check below sees the text set at the start
    // and its clearing at the end, not just the final state.
    QObject::connect(&manager, &SyncManager::currentOperationChanged,
                     [&] { operations.append(manager.currentOperation()); });

    const SyncResult result = QCoro::waitFor(manager.performIntegrationSync(u"google"_s, SyncDirection::TwoWay));

    EXPECT_EQ(result.summary(), u"Google: 4 pulled"_s);
    EXPECT_EQ(providerCalls, (QList<std::pair<QString, SyncDirection>>{{u"google"_s, SyncDirection::TwoWay}}));
    ASSERT_TRUE(manager.lastGoogleResult());
    EXPECT_EQ(manager.lastGoogleResult()->itemsPulled, 4);
    EXPECT_EQ(operations, (QList<std::optional<QString>>{u"Google sync..."_s, std::nullopt}));
    EXPECT_FALSE(manager.isSyncing());
    EXPECT_EQ(manager.syncProgress(), 1.0);
    EXPECT_TRUE(TestWaiting::waitUntil([&] { return syncLogReports().size() == 1; }));
    const QJsonObject report = syncLogReports().first();
    EXPECT_EQ(report[u"integration"_s], u"google"_s);
    EXPECT_EQ(report[u"direction"_s], u"two_way"_s);
    EXPECT_EQ(report[u"device_type"_s], u"Linux"_s);
    EXPECT_EQ(report[u"success"_s], true);
    EXPECT_EQ(report[u"items_pulled"_s], 4);
    // Keys without a value are left out of the body instead of being sent as null or as an empty
    // list.
    for (const char* absent : {"entity_breakdown", "duration_ms", "errors"})
        EXPECT_FALSE(report.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(backend.reporter.reports.isEmpty());
    EXPECT_EQ(manager.syncCurrentItemName(), std::nullopt) << "an integration run clears its item";

    answerProviderRuns(SyncResult::failure(u"Google"_s, u"Sheet not found"_s));
    QCoro::waitFor(manager.performIntegrationSync(u"google"_s, SyncDirection::TwoWay));
    // A failure with an empty error list: the report still needs a message, so it falls back to
    // "Unknown sync error".
    answerProviderRuns(SyncResult{u"Etsy"_s, false, 0, 0, {}, {}, kRunStart});
    QCoro::waitFor(manager.performIntegrationSync(u"etsy"_s, SyncDirection::Push));

    ASSERT_EQ(backend.reporter.reports.size(), 2);
    const RecordingReporter::Report& google = backend.reporter.reports.first();
    EXPECT_EQ(google.message, u"Sheet not found"_s);
    EXPECT_EQ(google.context, u"SyncManager.google"_s);
    EXPECT_EQ(google.severity, u"error"_s);
    // The two reports name the direction differently: this two-way run appears as "pull" here,
    // while the sync log has "two_way".
    EXPECT_EQ(google.metadata, (QHash<QString, QString>{{u"provider"_s, u"google"_s}, {u"direction"_s, u"pull"_s}}));
    const RecordingReporter::Report& etsy = backend.reporter.reports.last();
    EXPECT_EQ(etsy.message, u"Unknown sync error"_s);
    EXPECT_EQ(etsy.metadata.value(u"direction"_s), u"push"_s);
    // The Etsy run came last, yet the Google result still holds Google's own failure.
    EXPECT_EQ(manager.lastGoogleResult()->errors, QStringList{u"Sheet not found"_s});
    EXPECT_TRUE(TestWaiting::waitUntil([&] { return syncLogReports().size() == 3; }));
    // The reports go out unawaited, each on a connection of its own, so
    // the later two may arrive in either order.
    QHash<QString, QJsonObject> later;
    // The first report belongs to the successful run and is skipped. Keying the other two by
    // integration makes the checks independent of their order of arrival.
    for (const QJsonObject& report : syncLogReports().mid(1))
        later.insert(report[u"integration"_s].toString(), report);
    EXPECT_EQ(later.value(u"google"_s)[u"errors"_s].toArray(), QJsonArray{u"Sheet not found"_s});
    EXPECT_TRUE(later.contains(u"etsy"_s));
}

// The push and the pull of one run are saved separately. A pull that fails to save must not undo
// the answers already stored for pushed changes, and must not move the watermark, or the server's
// change would never be fetched again.
TEST_F(SyncManagerRun, ACloudRunSendsTheCallersEditsAndAPullThatCannotBeSavedLeavesTheStoreAsBefore)
{
    // A known starting value, so the check after the failed run can tell an untouched watermark
    // from one that moved.
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    server.addServerChange(u"progress_tags"_s, u"create"_s, u"S-40"_s,
                           {{u"name"_s, u"Painted"_s}, {u"color_hex"_s, u"#FF9500"_s}}, kRunStart);
    // Two requests: the first reply shows its share of the progress.
    addCategories(120);
    // A screen's edit, not saved yet.
    context().create<QBCategory>(u"Hardware"_s);
    // Only the table of the pulled record refuses writes. The categories can still be saved, which
    // separates the failure of the pull from the success of the push.
    StoreFiles::failWrites(store.path(), u"QBProgressTag"_s);
    QList<double> progress;
    QObject::connect(&manager, &SyncManager::syncProgressChanged, [&](double share) { progress.append(share); });

    const SyncResult failed = cloudRun(context());

    EXPECT_FALSE(failed.success);
    EXPECT_TRUE(failed.errors.first().contains(u"full"_s)) << qPrintable(failed.summary());
    EXPECT_FALSE(context().hasChanges()) << "the caller's edit was saved before the run";
    // The 120 added categories plus the caller's one edit make 121.
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 121) << "the answers were saved with their replies";
    EXPECT_EQ(storedWithStatus<QBProgressTag>(u"synced"_s), 0) << "nothing of the pull";
    EXPECT_EQ(APISyncService::lastSyncedAt(), kEarlierWatermark);
    EXPECT_EQ(manager.consecutiveNoChangeCount(), 0);
    EXPECT_EQ(manager.lastCloudResult()->summary(), failed.summary());
    ASSERT_EQ(progress.size(), 3) << "one share per reply, then the pull's";
    EXPECT_GT(progress.first(), 0.5);
    EXPECT_LT(progress.first(), 1.0);
    EXPECT_EQ(progress.last(), 1.0);

    StoreFiles::allowWrites(store.path(), u"QBProgressTag"_s);
    // The watermark did not move, so this run asks from the same point and receives the tag a
    // second time, now with a table that accepts it.
    const SyncResult again = cloudRun(context());

    EXPECT_TRUE(again.success) << qPrintable(again.summary());
    EXPECT_EQ(again.itemsPulled, 1) << "the same change came again";
    EXPECT_EQ(storedWithStatus<QBProgressTag>(u"synced"_s), 1);
    // A run that pulled something does not count as idle. The two runs that follow change nothing
    // and bring the count from 0 to 2.
    EXPECT_EQ(manager.consecutiveNoChangeCount(), 0);
    const SyncResult idle = cloudRun(context());
    const SyncResult stillIdle = cloudRun(context());
    EXPECT_EQ(stillIdle.summary(), u"Cloud sync complete"_s) << qPrintable(idle.summary());
    EXPECT_EQ(manager.consecutiveNoChangeCount(), 2);
    EXPECT_FALSE(manager.showingConflictResolution());
}

// A refused change does not make the run a failure: it stays successful, lists the refusal among
// its errors, and goes to the sync log but not to the error reports.
TEST_F(SyncManagerRun, ACloudRunWithRefusedChangesGoesToTheSyncLogWithThemAndOthersDoNot)
{
    addCategories(2);
    server.refuseWhen([](const QJsonObject& change) -> std::optional<FakeSyncServer::Refusal> {
        // The name must match exactly, so one of the two categories is refused and the other
        // accepted. That gives 1 pushed item and 1 error below.
        if (change[u"data"_s][u"name"_s] == u"Category 1"_s)
            return FakeSyncServer::Refusal{u"rejected"_s, {u"name: already taken"_s}};
        return std::nullopt;
    });

    const SyncResult refused = cloudRun(context());

    EXPECT_TRUE(refused.success);
    EXPECT_EQ(refused.summary(), u"Cloud sync completed with 1 refused change"_s);
    // The message is built from the kind of record, its name and the server's own text, so a
    // reader can find the record it is about.
    EXPECT_EQ(manager.lastCloudResult()->errors, QStringList{u"Category “Category 1”: name: already taken"_s});
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return syncLogReports().size() == 1; }));
    const QJsonObject report = syncLogReports().first();
    EXPECT_EQ(report[u"integration"_s], u"cloud"_s);
    EXPECT_EQ(report[u"direction"_s], u"two_way"_s);
    EXPECT_EQ(report[u"success"_s], true);
    EXPECT_EQ(report[u"items_pushed"_s], 1);
    EXPECT_EQ(report[u"errors"_s].toArray(), QJsonArray{u"Category “Category 1”: name: already taken"_s});
    EXPECT_TRUE(backend.reporter.reports.isEmpty()) << "no failure to report";

    // An empty function ends the refusals, so the next runs have no error to log.
    server.refuseWhen({});
    EXPECT_TRUE(cloudRun(context()).errors.isEmpty());
    EXPECT_TRUE(cloudRun(context()).success);
    EXPECT_EQ(syncLogReports().size(), 1) << "a run without refusals sends none";
}

// With 150 categories the run needs two requests, and the first carries 100. Their answers must
// survive the failure of the second, and the queue entry must count its attempts and disappear
// after the third.
TEST_F(SyncManagerRun, AQueuedRunWhoseSecondChunkFailsKeepsTheFirstChunksIdsAndGoesAfterThreeAttempts)
{
    addCategories(150);
    ASSERT_TRUE(queue.enqueue(u"cloud"_s, SyncDirection::TwoWay).ok());
    int arrived = 0;
    server.onArrival([&](const QJsonObject&) {
        // The counter is never reset. Request 1 succeeds, request 2 fails, and so do the requests
        // of both later attempts, which keeps the synced count at 100.
        if (++arrived >= 2)
            server.failNext(boom());
    });
    CategoryLog log("com.marrowindgear.quenbridge.SyncQueue");

    QCoro::waitFor(queue.processQueue(manager));

    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 100);
    {
        // This context lives only inside the block, so the check after the last attempt reads the
        // store anew.
        ModelContext fresh(store.container());
        const QList<QBSyncQueueEntry*> waiting = entries(fresh);
        ASSERT_EQ(waiting.size(), 1);
        EXPECT_EQ(waiting.first()->attempts(), 1);
        ASSERT_TRUE(waiting.first()->lastError());
        EXPECT_EQ(*waiting.first()->lastError(), manager.lastCloudResult()->errors.first());
    }
    EXPECT_EQ(queue.pendingCount(), 1);

    // Attempts two and three. The third failure reaches the limit, and the entry is dropped with a
    // log line that carries the last error.
    QCoro::waitFor(queue.processQueue(manager));
    QCoro::waitFor(queue.processQueue(manager));

    ModelContext fresh(store.container());
    EXPECT_TRUE(entries(fresh).isEmpty());
    EXPECT_EQ(queue.pendingCount(), 0);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 100);
    const QString error = manager.lastCloudResult()->errors.first();
    EXPECT_EQ(log.lines().count(u"Processing 1 queued sync operations"_s), 3);
    EXPECT_EQ(log.lines().last(), u"Queue entry failed after 3 attempts: cloud — "_s + error);
}

// The queue looks at connectivity again between entries. Once it is lost, the remaining entries
// are not tried at all, so they spend none of their limited attempts.
TEST_F(SyncManagerRun, ConnectivityLostAfterTheFirstEntryLeavesTheOthersUntouched)
{
    for (const QString& provider : {u"google"_s, u"square"_s, u"shopify"_s}) {
        ASSERT_TRUE(queue.enqueue(provider, SyncDirection::Push).ok());
        // Moves the clock between the enqueues, so the three entries are not added at the same
        // moment.
        clock.advance(1000);
    }
    manager.setProviderSync([this](QString provider, SyncDirection direction, IntegrationService::ItemProgress) {
        providerCalls.append({provider, direction});
        // Connectivity goes while the first entry is running. That entry still succeeds and leaves
        // the queue, so 2 of the 3 remain.
        ConnectivityService::shared().applyPathUpdate(false);
        return answered(SyncResult{providerDisplayName(provider), true, 1, 0, {}, {}, kRunStart});
    });
    CategoryLog log("com.marrowindgear.quenbridge.SyncQueue");

    QCoro::waitFor(queue.processQueue(manager));

    EXPECT_EQ(providerCalls, (QList<std::pair<QString, SyncDirection>>{{u"google"_s, SyncDirection::Push}}));
    EXPECT_EQ(log.lines(), (QStringList{u"Processing 3 queued sync operations"_s, u"Queue entry completed: google"_s,
                                        u"Lost connectivity — pausing queue processing"_s}));
    ModelContext fresh(store.container());
    const QList<QBSyncQueueEntry*> left = entries(fresh);
    ASSERT_EQ(left.size(), 2);
    for (const QBSyncQueueEntry* entry : left) {
        // Zero attempts and no error show that the entry was left alone, not tried and failed.
        EXPECT_EQ(entry->attempts(), 0) << qPrintable(entry->operationType());
        EXPECT_FALSE(entry->lastError());
    }
    EXPECT_EQ(queue.pendingCount(), 2);

    // Still offline, so this call returns without reaching the provider and the number of calls
    // stays at 1.
    QCoro::waitFor(queue.processQueue(manager));
    EXPECT_EQ(providerCalls.size(), 1) << "offline, the queue does not start";
}

} // namespace

/*
 * Drives the sync manager's timer and its previews with scripted providers and the fake cloud
 * server. The first half restarts the automatic sync with a tick of a few milliseconds, moves a
 * test clock and checks what each tick starts: the queue, then the due integrations, then the
 * cloud. What is due follows from times kept in the store and settings, so it survives a new
 * manager. The second half loads pull previews, whose fetches suspend briefly so that the loading
 * state can be seen before the result.
 */
#include "Services/Sync/Manager/SyncManager.h"

#include "Models/QBSyncConfig.h"
#include "Models/QBSyncQueueEntry.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/SyncQueue.h"

#include "ManagedCloudRunFixture.h"
#include "RecordingReporter.h"
#include "TempStore.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTimer>

#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Short enough for several ticks to pass within a test. Whether a sync is due depends on the test
// clock instead, so ticking fast does not make anything due sooner.
constexpr auto kShortTick = 30ms;

// The automatic sync of a manager on the test's store, with a short tick,
// provider runs and the Google auto-apply the test scripts, and cloud runs
// against the fake backend.
class AutoSync : public ManagedCloudRun {
protected:
    // The base fixture wires the manager to the cloud service, reporter and queue first. What is
    // added here are the store, the tick and the two scripted callbacks, which must be in place
    // before a test starts the timer.
    void SetUp() override
    {
        ManagedCloudRun::SetUp();
        manager.setModelContainer(&store.container());
        manager.setAutoSyncInterval(kShortTick);
        manager.setProviderSync([this](QString provider, SyncDirection direction, IntegrationService::ItemProgress) {
            // Records the provider and direction in one list shared with the auto-apply, so a test
            // can check the order across both. Any direction but a push reads as "other".
            calls.append(provider + (direction == SyncDirection::Push ? u" push"_s : u" other"_s));
            // A scripted run pushes one and pulls none. A provider named in failing gets an
            // unsuccessful result with the error Boom.
            return answered(SyncResult{providerDisplayName(provider), !failing.contains(provider), 1, 0,
                                     failing.contains(provider) ? QStringList{u"Boom"_s} : QStringList{}, {},
                                     Clock::now()});
        });
        manager.setAutoApplyGoogleChanges([this] {
            calls.append(u"google apply"_s);
            // Busy is read inside the callback, since the manager's state after the run would no
            // longer tell whether the auto-apply was covered by it.
            appliedWhileBusy = manager.isSyncing();
            return answered(SyncResult{u"Google"_s, true, 0, 3, {}, {}, Clock::now()});
        });
    }
    // The two settings are kept outside the test's store and are removed so that the next test
    // starts from the defaults.
    void TearDown() override
    {
        SyncManager::autoSyncEnabledSetting().remove();
        SyncManager::autoSyncFrequencySetting().remove();
        ManagedCloudRun::TearDown();
    }

    // Adds an integration that wants automatic sync every 30 minutes and has not run yet, so it is
    // due at the first tick. The caller saves.
    QBSyncConfig* addRow(const QString& name, bool connected = true)
    {
        auto* row = context().create<QBSyncConfig>(name);
        row->setIsConnected(connected);
        row->setAutoSyncEnabled(true);
        row->setAutoSyncFrequencyMinutes(30);
        return row;
    }
    // Reads through a new context, so a time counts only once it was saved. A missing row and a
    // row that never ran both give no value.
    std::optional<QDateTime> storedLastAutoSyncAt(const QString& name)
    {
        ModelContext fresh(store.container());
        for (QBSyncConfig* row : fresh.fetch<QBSyncConfig>().value()) {
            if (row->integrationName() == name)
                return row->lastAutoSyncAt();
        }
        return std::nullopt;
    }
    // Runs the timer until `done`, then stops it.
    bool tickUntil(const std::function<bool()>& done)
    {
        // Stopping the timer ends further ticks, but a run already started may still be going when
        // this returns.
        manager.restartAutoSyncIfNeeded(context());
        const bool reached = TestWaiting::waitUntil(done);
        manager.stopAutoSync();
        return reached;
    }
    // Automatic cloud runs need both switches: the manager's own and the one of the cloud service.
    void switchCloudOn()
    {
        SyncManager::autoSyncEnabledSetting().setValue(true);
        APISyncService::enabledSetting().setValue(true);
    }

    QStringList calls;
    QSet<QString> failing;
    bool appliedWhileBusy = false;
};

TEST_F(AutoSync, DueIntegrationsPushInTheirOrderThenTheCloudRuns)
{
    // The rows are added with shopify first, so the google push coming first below shows that the
    // order is the manager's and not that of the rows.
    addRow(u"shopify"_s);
    addRow(u"square"_s, false);
    addRow(u"google_sheets"_s)->setAutoApplyGoogleChanges(true);
    ASSERT_TRUE(context().save().ok());
    switchCloudOn();

    // The cloud comes last in a tick, so its first request means the integrations are through.
    ASSERT_TRUE(tickUntil([&] { return !syncRequests().isEmpty(); }));

    // The auto-apply belongs to the Google row's run and comes directly after its push, before the
    // next provider.
    EXPECT_EQ(calls.mid(0, 3), (QStringList{u"google push"_s, u"google apply"_s, u"shopify push"_s}))
        << "the square row that is not connected is never pushed";
    EXPECT_TRUE(appliedWhileBusy) << "the auto-apply writes items";
    // The auto-apply's result, 0 pushed and 3 pulled, has replaced that of the successful push
    // before it.
    EXPECT_EQ(manager.lastGoogleResult()->summary(), u"Google: 3 pulled"_s);
    EXPECT_EQ(storedLastAutoSyncAt(u"google_sheets"_s), kRunStart);
    EXPECT_EQ(storedLastAutoSyncAt(u"shopify"_s), kRunStart);
    EXPECT_EQ(storedLastAutoSyncAt(u"square"_s), std::nullopt);
    // The wait above ended with the request, and the timer is stopped by now. The run under way
    // still has to finish and deliver its result.
    EXPECT_TRUE(TestWaiting::waitUntil([&] { return manager.lastCloudResult().has_value(); }));
    EXPECT_TRUE(manager.lastCloudResult()->success);
}

TEST_F(AutoSync, AFailedGooglePushStaysInViewAfterTheAutoApplyAndWaitsItsFrequency)
{
    addRow(u"google_sheets"_s)->setAutoApplyGoogleChanges(true);
    ASSERT_TRUE(context().save().ok());
    failing.insert(u"google"_s);

    // The time is stored for a failed run too. Without it the failing push would be due again at
    // the next tick, 30 ms later.
    ASSERT_TRUE(tickUntil([&] { return storedLastAutoSyncAt(u"google_sheets"_s).has_value(); }));

    EXPECT_EQ(calls, (QStringList{u"google push"_s, u"google apply"_s}));
    // The auto-apply succeeded after the failed push, but its result must not cover the failure.
    // Compare the successful push above, where the auto-apply's result is the one shown.
    EXPECT_EQ(manager.lastGoogleResult()->summary(), u"Google sync failed: Boom"_s);

    // Within the frequency nothing runs; 30 minutes after, it runs again.
    clock.advance(29 * 60 * 1000);
    manager.restartAutoSyncIfNeeded(context());
    // Waits about five ticks, so the unchanged call count shows that ticks declined to run and not
    // that none came.
    QTest::qWait(5 * int(kShortTick.count()));
    manager.stopAutoSync();
    EXPECT_EQ(calls.size(), 2);
    // 29 minutes and this one make exactly 30, so the limit itself counts as due. A push and an
    // auto-apply then take the calls from 2 to 4.
    clock.advance(60 * 1000);
    ASSERT_TRUE(tickUntil([&] { return calls.size() == 4; }));
    EXPECT_EQ(storedLastAutoSyncAt(u"google_sheets"_s), kRunStart.addSecs(30 * 60));
}

TEST_F(AutoSync, ATickWhileBusyDoesNothingAndAnOfflineTickQueuesNothing)
{
    addRow(u"square"_s);
    ASSERT_TRUE(context().save().ok());
    switchCloudOn();
    // Puts the manager in the busy state without running anything, so the ticks that follow meet a
    // sync in progress.
    manager.beginMultiSync(1);
    manager.restartAutoSyncIfNeeded(context());
    QTest::qWait(6 * int(kShortTick.count()));
    manager.stopAutoSync();
    manager.endSync();
    EXPECT_TRUE(calls.isEmpty());
    // A skipped tick must not store a time either, or the integration would wait 30 minutes for a
    // run it never had.
    EXPECT_EQ(storedLastAutoSyncAt(u"square"_s), std::nullopt);
    EXPECT_TRUE(syncRequests().isEmpty());

    ConnectivityService::shared().applyPathUpdate(false);
    ASSERT_TRUE(tickUntil([&] { return !calls.isEmpty(); }));
    // Gives the ticking that has just ended time to leave a late request or queue entry before
    // both are found absent.
    QTest::qWait(3 * int(kShortTick.count()));
    EXPECT_EQ(calls, QStringList{u"square push"_s}) << "integration runs do not test the network";
    EXPECT_TRUE(syncRequests().isEmpty());
    EXPECT_EQ(queue.pendingCount(), 0) << "the tick itself queues nothing";
}

TEST_F(AutoSync, OnlineTheQueueRunsBeforeAnyIntegration)
{
    addRow(u"square"_s);
    ASSERT_TRUE(context().save().ok());
    // The queued shopify pull has no integration row behind it, so the call can come from nowhere
    // but the queue.
    ASSERT_TRUE(queue.enqueue(u"shopify"_s, SyncDirection::Pull).ok());

    ASSERT_TRUE(tickUntil([&] { return calls.size() >= 2; }));

    EXPECT_EQ(calls.mid(0, 2), (QStringList{u"shopify other"_s, u"square push"_s}));
    EXPECT_EQ(queue.pendingCount(), 0);
}

// Checks the interval calculation on its own first and then shows the timer obeying it.
TEST_F(AutoSync, TheCloudIntervalDoublesAfterThreeIdleRunsUpToHalfAnHour)
{
    struct Case {
        qint64 minutes;
        int idle;
        qint64 seconds;
    };
    // Zero and negative minutes fall back to 15, giving 900 s. From three idle runs on the
    // interval doubles, so 5 minutes become 600 s, with 1800 s as the limit. The limit belongs to
    // the idle case: 60 minutes stay 3600 s with no idle runs but drop to 1800 s with five.
    const QList<Case> cases{{0, 0, 900},   {-4, 0, 900},  {0, 3, 1800},  {5, 2, 300},   {5, 3, 600},
                            {15, 3, 1800}, {30, 3, 1800}, {60, 0, 3600}, {60, 5, 1800}};
    for (const Case& c : cases)
        EXPECT_EQ(SyncManager::cloudIntervalSeconds(c.minutes, c.idle), c.seconds) << c.minutes << "/" << c.idle;
    // Turning this many minutes into seconds would overflow, and a wrapped negative interval would
    // make every tick due.
    EXPECT_EQ(SyncManager::cloudIntervalSeconds(std::numeric_limits<qint64>::max(), 0),
              std::numeric_limits<qint64>::max())
        << "saturates";

    switchCloudOn();
    SyncManager::autoSyncFrequencySetting().setValue(5);
    manager.restartAutoSyncIfNeeded(context());
    // The server has nothing new, so each of these runs succeeds without a change and raises the
    // idle count by one.
    for (int run = 0; run < 3; ++run)
        ASSERT_TRUE(QCoro::waitFor(manager.performCloudSync(context())).success);
    ASSERT_EQ(manager.consecutiveNoChangeCount(), 3);
    const qsizetype requests = syncRequests().size();

    // 400 s lie past the base interval of 300 s but short of the doubled 600 s, so a request here
    // would mean the idle runs were ignored.
    APISyncService::setLastSyncedAt(kRunStart.addSecs(-400));
    QTest::qWait(6 * int(kShortTick.count()));
    EXPECT_EQ(syncRequests().size(), requests) << "600 s after three idle runs, not 300";
    // Exactly 600 s back is due, and a single further request follows.
    APISyncService::setLastSyncedAt(kRunStart.addSecs(-600));
    EXPECT_TRUE(TestWaiting::waitUntil([&] { return syncRequests().size() == requests + 1; }));
    manager.stopAutoSync();

    manager.restartAutoSyncIfNeeded(context());
    EXPECT_EQ(manager.consecutiveNoChangeCount(), 0) << "a restart brings the base back";
}

// Lets one manager run, reopens the store and lets a second manager continue. The second has no
// results in memory, so what it leaves undone it can know only from the stored times.
TEST_F(AutoSync, AfterAQuitTheStoredTimesDecideWhatIsDue)
{
    addRow(u"google_sheets"_s);
    ASSERT_TRUE(context().save().ok());
    switchCloudOn();
    ASSERT_TRUE(tickUntil([&] { return manager.lastCloudResult().has_value(); }));
    ASSERT_EQ(calls, QStringList{u"google push"_s});
    ASSERT_TRUE(APISyncService::lastSyncedAt());
    // The server's clock as this machine's.
    APISyncService::setLastSyncedAt(kRunStart);
    const qsizetype requests = syncRequests().size();

    // Started again: a new manager over the store and settings as they were left.
    store.reopen();
    queue.configure(&store.container());
    SyncManager restarted;
    restarted.setModelContainer(&store.container());
    restarted.setCloudSyncService(backend.sync);
    restarted.setSyncQueue(queue);
    restarted.setAutoSyncInterval(kShortTick);
    restarted.setProviderSync([this](QString provider, SyncDirection, IntegrationService::ItemProgress) {
        calls.append(provider + u" again"_s);
        return answered(SyncResult{providerDisplayName(provider), true, 1, 0, {}, {}, Clock::now()});
    });
    int ticks = 0;
    // Counts the timer's checks. Three of them without a call or request show that the manager
    // looked and found nothing due, which waiting alone would not prove.
    QObject::connect(&restarted, &SyncManager::autoSyncChecked, [&] { ++ticks; });
    // 899 s is one second short of the cloud's default interval of 900 s and well within the
    // integration's 30 minutes.
    clock.advance(899'000);
    restarted.restartAutoSyncIfNeeded(store.context());
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(syncRequests().size(), requests) << "900 s from the stored lastSyncedAt";

    // 899 s and 901 s make 1800 s, which is the integration's full 30 minutes and more than the
    // cloud needs, so both run now.
    clock.advance(901'000);
    EXPECT_TRUE(TestWaiting::waitUntil([&] { return calls.size() == 2 && restarted.lastCloudResult().has_value(); }));
    restarted.stopAutoSync();
    EXPECT_EQ(calls.last(), u"google again"_s);
    EXPECT_EQ(syncRequests().size(), requests + 1);
    EXPECT_TRUE(restarted.lastCloudResult()->success);
}

// Restarting must replace the running timer. A second one beside it would double the ticks, and
// keeping the old one would shorten the wait.
TEST_F(AutoSync, RestartingTwiceLeavesOneTimerAFullIntervalAway)
{
    switchCloudOn();
    manager.setAutoSyncInterval(2s);
    manager.restartAutoSyncIfNeeded(context());
    QTest::qWait(300);
    manager.restartAutoSyncIfNeeded(context());
    ASSERT_TRUE(manager.autoSyncTimeLeft());
    // After 300 ms a timer kept from the first start would have at most 1700 ms left of its 2 s,
    // so more than 1800 ms proves a new one.
    EXPECT_GT(*manager.autoSyncTimeLeft(), 1800ms);

    APISyncService::enabledSetting().setValue(false);
    // No integration row was added, so with the cloud off the restart finds nothing to time and
    // leaves the timer stopped.
    manager.restartAutoSyncIfNeeded(context());
    EXPECT_FALSE(manager.isAutoSyncRunning()) << "nothing wants it";
}

} // namespace

namespace {

// Builds the id from source and name, such as shopify-bolt, so one string tells a test both where
// a row came from and which it is.
ImportPreviewItem previewRow(const QString& source, const QString& name)
{
    ImportPreviewItem row;
    row.id = source + u"-"_s + name;
    row.name = name;
    row.sku = name.toUpper();
    row.source = source;
    return row;
}

// Suspends before it answers, which lets a test look at the manager while the preview is loading.
// The rows are taken by value because the coroutine outlives the call that started it.
QCoro::Task<QList<ImportPreviewItem>> rowsLater(QList<ImportPreviewItem> rows)
{
    co_await QCoro::sleepFor(20ms);
    co_return rows;
}

QCoro::Task<NetworkResult<CloudPullPreview>> cloudPreviewAnswer(NetworkResult<CloudPullPreview> answer)
{
    co_await QCoro::sleepFor(5ms);
    co_return answer;
}

// The previews of a manager whose fetches the test scripts.
class PullPreviews : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager.setErrorReporter(reporter);
        manager.setPreviewFetch([this](QString provider) {
            fetched.append(provider);
            return rowsLater({previewRow(provider, u"bolt"_s), previewRow(provider, u"nut"_s)});
        });
    }
    // The connected flags live in a shared service and not in the fixture, so they are cleared for
    // the tests that follow.
    void TearDown() override
    {
        IntegrationService& integrations = IntegrationService::shared();
        integrations.setGoogleConnected(false);
        integrations.setSquareConnected(false);
        integrations.setShopifyConnected(false);
    }
    // Reduces the pending rows to their ids, in the order the manager lists them.
    QStringList sources() const
    {
        QStringList found;
        for (const ImportPreviewItem& row : manager.pendingPreviewItems())
            found.append(row.id);
        return found;
    }

    RecordingReporter reporter;
    SyncManager manager;
    QStringList fetched;
};

TEST_F(PullPreviews, OneProviderShowsItsLabelWhileItLoadsAndOpensTheSheet)
{
    // The task runs at once up to the fetch's wait, so the label and the busy state can be checked
    // before it is awaited.
    QCoro::Task<> loading = manager.loadPullPreview(u"shopify"_s);
    EXPECT_EQ(manager.currentOperation(), u"Loading Shopify preview..."_s);
    EXPECT_TRUE(manager.isSyncing());
    QCoro::waitFor(std::move(loading));

    EXPECT_EQ(manager.pendingPreviewProvider(), u"shopify"_s);
    EXPECT_EQ(sources(), (QStringList{u"shopify-bolt"_s, u"shopify-nut"_s}));
    EXPECT_TRUE(manager.showingPullPreview());
    EXPECT_FALSE(manager.isSyncing());
    EXPECT_EQ(manager.currentOperation(), std::nullopt);

    // Lowered by hand, since the flag is still up from the first preview and would hide whether
    // the second raises it.
    manager.setShowingPullPreview(false);
    QCoro::waitFor(manager.loadPullPreview(u"etsy"_s));
    EXPECT_EQ(manager.pendingPreviewProvider(), u"etsy"_s);
    EXPECT_TRUE(manager.pendingPreviewItems().isEmpty());
    EXPECT_TRUE(manager.showingPullPreview()) << "an unknown provider opens the sheet with no rows";
    // The unknown provider was not fetched; its empty list replaced the rows of the earlier
    // preview.
    EXPECT_EQ(fetched, QStringList{u"shopify"_s});
}

TEST_F(PullPreviews, AllProvidersListTheConnectedOnesInOrderUnderAll)
{
    IntegrationService& integrations = IntegrationService::shared();
    // No provider is connected yet, so this load has nothing to fetch and still has to open the
    // sheet.
    QCoro::waitFor(manager.loadPullPreviewAll());
    EXPECT_TRUE(fetched.isEmpty());
    EXPECT_EQ(manager.pendingPreviewProvider(), u"all"_s);
    EXPECT_TRUE(manager.showingPullPreview()) << "also with no rows";

    // Connected with shopify first, while the fetches below come with google first: the order is
    // fixed and does not follow the connecting.
    integrations.setShopifyConnected(true);
    integrations.setGoogleConnected(true);
    // Marks a run as in progress, so the label that appears shows the preview starting regardless.
    manager.beginMultiSync(1);
    QCoro::Task<> loading = manager.loadPullPreviewAll();
    EXPECT_EQ(manager.currentOperation(), u"Loading preview from all providers..."_s)
        << "a preview does not wait for a run";
    QCoro::waitFor(std::move(loading));
    manager.endSync();

    EXPECT_EQ(fetched, (QStringList{u"google"_s, u"shopify"_s}));
    EXPECT_EQ(sources(), (QStringList{u"google-bolt"_s, u"google-nut"_s, u"shopify-bolt"_s, u"shopify-nut"_s}));
}

TEST_F(PullPreviews, AFailedCloudPreviewIsReportedAndKeepsTheEarlierOne)
{
    CloudServerChange change;
    change.entity = u"categories"_s;
    change.action = u"create"_s;
    change.serverId = u"S-1"_s;
    change.data.insert(u"name"_s, u"Paint"_s);
    // The change is captured by value, so the callback holds its own copy for as long as the
    // manager keeps it.
    manager.setCloudPreviewFetch([change] { return cloudPreviewAnswer(CloudPullPreview::of({change})); });
    TempStore store;

    QCoro::Task<> loading = manager.loadCloudPullPreview(store.context());
    EXPECT_EQ(manager.currentOperation(), u"Loading cloud preview..."_s);
    QCoro::waitFor(std::move(loading));
    ASSERT_TRUE(manager.pendingCloudPreview());
    EXPECT_EQ(manager.pendingCloudPreview()->newCount(), 1);
    EXPECT_TRUE(manager.showingCloudPullPreview());

    // Lowered first so that the failed load can be seen not to open the sheet.
    manager.setShowingCloudPullPreview(false);
    manager.setCloudPreviewFetch([] {
        return cloudPreviewAnswer(NetworkFailure(NetworkError::unauthorized()));
    });
    QCoro::waitFor(manager.loadCloudPullPreview(store.context()));

    EXPECT_FALSE(manager.showingCloudPullPreview());
    // The failure leaves the earlier preview in place, and the check on Paint below shows that it
    // is the same one and not an empty replacement.
    ASSERT_TRUE(manager.pendingCloudPreview());
    EXPECT_EQ(manager.pendingCloudPreview()->items.first().displayName, u"Paint"_s);
    ASSERT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(reporter.reports.first().context, u"SyncManager.cloudPullPreview"_s);
    EXPECT_FALSE(reporter.reports.first().message.isEmpty());
    // A failed load has to end the busy state too, or the ticks and runs that wait for it would be
    // held up.
    EXPECT_FALSE(manager.isSyncing());
}

} // namespace

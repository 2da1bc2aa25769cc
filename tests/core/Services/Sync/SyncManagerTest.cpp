/*
 * Checks the sync manager's own bookkeeping: progress arithmetic, change signals, and the holds
 * that decide whether it is busy. Multi-step runs go from beginMultiSync through advanceStep and
 * item updates to endSync, while other runs take a SyncHold. Both count towards the same busy
 * state, which ends when the last of them lets go. Tests build their own manager, so the fields
 * start at rest.
 */
#include "TempStore.h"

#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Sync/Manager/SyncManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <thread>

namespace {

// Turns the recorded signals into their bool arguments, so a test can compare the order of busy
// and idle and not just the number of signals.
QList<bool> flips(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toBool());
    return values;
}

// The task is moved on because a QCoro task cannot be copied. The event loop runs until it has
// finished.
SyncResult awaited(QCoro::Task<SyncResult> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace

// With steps, an item's progress is (current step - 1 + done / total) / steps. It is not limited
// to 0 to 1, so odd input gives odd shares.
TEST(SyncManager, StepAndItemArithmeticIsUnclamped)
{
    SyncManager manager;
    manager.beginMultiSync(4);
    EXPECT_EQ(manager.currentOperation(), u"Starting sync...");
    EXPECT_EQ(manager.syncProgress(), 0.0);
    manager.advanceStep(QStringLiteral("Google push..."));
    manager.advanceStep(QStringLiteral("Square push..."));
    EXPECT_EQ(manager.syncStepCurrent(), 2);
    EXPECT_DOUBLE_EQ(manager.syncProgress(), 0.5);
    EXPECT_EQ(manager.currentOperation(), u"Square push...");
    // Step 2 of 4 with item 1 of 10: (1 + 0.1) / 4 = 0.275. The step alone had already shown 0.5,
    // so the first item moves the bar back.
    manager.updateItemProgress(QStringLiteral("Bracket"), std::nullopt, 1, 10);
    EXPECT_DOUBLE_EQ(manager.syncProgress(), 0.275);
    // Item 15 of 10: (1 + 1.5) / 4 = 0.625, past the 0.5 where step 2 ends.
    manager.updateItemProgress(QStringLiteral("Bracket"), std::nullopt, 15, 10);
    EXPECT_DOUBLE_EQ(manager.syncProgress(), 0.625) << "beyond the step's share";
    manager.endSync();

    // No steps: a division by max(0, 1), then the single-run formula.
    manager.beginMultiSync(0);
    manager.advanceStep(QStringLiteral("Only"));
    EXPECT_DOUBLE_EQ(manager.syncProgress(), 1.0);
    manager.updateItemProgress(QStringLiteral("Bracket"), std::nullopt, 1, 4);
    EXPECT_DOUBLE_EQ(manager.syncProgress(), 0.25);
    manager.updateItemProgress(QStringLiteral("Bracket"), std::nullopt, 3, 0);
    EXPECT_DOUBLE_EQ(manager.syncProgress(), 0.0) << "a total below 1 gives no fraction";
    manager.endSync();

    // An item before the first step of four.
    manager.beginMultiSync(4);
    // The current step is still 0, so the sum is (0 - 1 + 0.5) / 4 = -0.125.
    manager.updateItemProgress(QStringLiteral("Bracket"), std::nullopt, 1, 2);
    EXPECT_DOUBLE_EQ(manager.syncProgress(), -0.125);
    manager.endSync();
}

// Setting a field to the value it already has sends no signal, which spares listeners needless
// updates. Last results are the exception, because they cannot be compared.
TEST(SyncManager, EqualWritesStoreWithoutSignalling)
{
    SyncManager manager;
    QSignalSpy progress(&manager, &SyncManager::syncProgressChanged);
    QSignalSpy image(&manager, &SyncManager::syncCurrentItemImageDataChanged);
    QSignalSpy name(&manager, &SyncManager::syncCurrentItemNameChanged);

    manager.setSyncProgress(0.4);
    manager.setSyncProgress(0.4);
    EXPECT_EQ(progress.count(), 1);

    manager.setSyncCurrentItemImageData(std::nullopt);
    EXPECT_EQ(image.count(), 0) << "clearing an absent image";
    const QByteArray bytes("\x89PNG picture bytes", 18);
    manager.updateItemProgress(QStringLiteral("Hinge"), bytes, 1, 3);
    // The same bytes in a buffer of their own.
    manager.updateItemProgress(QStringLiteral("Hinge"), QByteArray(bytes.constData(), bytes.size()), 1, 3);
    EXPECT_EQ(image.count(), 1);
    EXPECT_EQ(name.count(), 1);
    // An optional that holds an empty array is not the same as nullopt, so this counts as a
    // change.
    manager.setSyncCurrentItemImageData(QByteArray());
    EXPECT_EQ(image.count(), 2) << "an empty picture differs from none";

    QSignalSpy results(&manager, &SyncManager::lastResultsChanged);
    const SyncResult result = SyncResult::failure(QStringLiteral("Google"), QStringLiteral("Boom"));
    manager.setLastResult(u"google", result);
    manager.setLastResult(u"google", result);
    // The two Google writes signal once each, while a provider without a result field signals
    // nothing, which gives 2.
    manager.setLastResult(u"etsy", result);
    EXPECT_EQ(results.count(), 2) << "results have no equality; unknown providers store nothing";
    EXPECT_FALSE(manager.lastSquareResult());
}

// Overlapping runs share one busy state and one set of progress fields. A run that ends may put
// the fields at rest only if no other run remains, otherwise it would wipe the display of the one
// still going.
TEST(SyncManager, BusyWhileAnyHoldLivesAndTheLastRunPutsTheFieldsAtRest)
{
    SyncManager manager;
    QSignalSpy syncing(&manager, &SyncManager::isSyncingChanged);

    manager.beginMultiSync(2);
    manager.advanceStep(QStringLiteral("Google push..."));
    manager.updateItemProgress(QStringLiteral("Hinge"), std::nullopt, 1, 2);
    {
        // A second run, such as an item push, ends while the steps go on.
        SyncHold push = manager.takeHold();
        bool atRestRan = false;
        // The return value tells whether this was the last hold, and the function passed in runs
        // only in that case. Here the steps are still open, so it is false and nothing runs.
        EXPECT_FALSE(push.release([&](SyncManager&) { atRestRan = true; }));
        EXPECT_FALSE(atRestRan) << "the fields belong to the run still going";
        EXPECT_FALSE(push.release()) << "a second release does nothing";
    }
    EXPECT_TRUE(manager.isSyncing());
    EXPECT_DOUBLE_EQ(manager.syncProgress(), 0.25);
    EXPECT_EQ(manager.currentOperation(), u"Google push...");
    EXPECT_EQ(manager.syncCurrentItemName(), u"Hinge");

    manager.endSync();
    EXPECT_FALSE(manager.isSyncing());
    // Two runs overlapped, but the signal came only at the first start and at the last end.
    EXPECT_EQ(flips(syncing), (QList<bool>{true, false}));
    EXPECT_EQ(manager.syncProgress(), 1.0);
    EXPECT_EQ(manager.currentOperation(), std::nullopt);
    EXPECT_EQ(manager.syncCurrentItemName(), std::nullopt);
    EXPECT_EQ(manager.syncStepTotal(), 0);
    EXPECT_EQ(manager.syncStepCurrent(), 0);

    // Steps ending while another run holds: the counters go, the rest stays with that run.
    SyncHold cloud = manager.takeHold();
    manager.setCurrentOperation(QStringLiteral("Cloud sync..."));
    manager.setSyncProgress(0);
    manager.beginMultiSync(3);
    manager.advanceStep(QStringLiteral("Google push..."));
    // Two runs are open here, the hold and the steps. Ending the steps leaves one, so the manager
    // stays busy and the operation text set by the last step remains.
    manager.endSync();
    EXPECT_TRUE(manager.isSyncing());
    EXPECT_EQ(manager.syncStepTotal(), 0);
    EXPECT_EQ(manager.currentOperation(), u"Google push...");
    // Now the last hold goes, so release returns true and its function clears the text that
    // endSync had left.
    EXPECT_TRUE(cloud.release([](SyncManager& idle) { idle.setCurrentOperation(std::nullopt); }));
    EXPECT_EQ(manager.currentOperation(), std::nullopt);
    EXPECT_EQ(flips(syncing), (QList<bool>{true, false, true, false}));
}

// An endSync without a matching beginMultiSync must not lower the busy count. It would otherwise
// take away another run's hold or leave the count negative for the next run.
TEST(SyncManager, EndSyncNeverCountsBelowZero)
{
    SyncManager manager;
    QSignalSpy syncing(&manager, &SyncManager::isSyncingChanged);
    manager.setSyncProgress(0.3);
    manager.endSync();
    manager.endSync();
    EXPECT_EQ(manager.syncProgress(), 1.0) << "endSync while idle still finishes the bar";
    EXPECT_TRUE(syncing.isEmpty());

    SyncHold hold = manager.takeHold();
    manager.endSync();
    EXPECT_TRUE(manager.isSyncing()) << "endSync releases only what beginMultiSync took";
    hold.release();
    EXPECT_FALSE(manager.isSyncing());
}

// A hold belongs to one owner at a time and is given back exactly once: by release, by destruction
// or by assigning over it.
TEST(SyncManager, HoldsAreMoveOnlyAndEndWithTheirOwner)
{
    auto manager = std::make_unique<SyncManager>();
    SyncHold outer;
    EXPECT_FALSE(outer.isHeld());
    {
        SyncHold first = manager->takeHold();
        // The moved-from hold is empty, so its destruction at the end of this block gives nothing
        // back and the run stays busy through `outer`.
        outer = std::move(first);
        EXPECT_FALSE(first.isHeld());
        EXPECT_TRUE(outer.isHeld());
    }
    EXPECT_TRUE(manager->isSyncing()) << "moving a hold keeps the run busy";
    {
        // Dropped without an explicit release: its destructor gives back its own share, while
        // `outer` still keeps the manager busy.
        SyncHold dropped = manager->takeHold();
    }
    EXPECT_TRUE(manager->isSyncing());
    outer = SyncHold();
    EXPECT_FALSE(manager->isSyncing()) << "replacing a hold releases it";

    SyncHold orphan = manager->takeHold();
    // The manager goes first. The hold notices this and reports itself as not held, so releasing
    // it does not touch the destroyed object.
    manager.reset();
    EXPECT_FALSE(orphan.isHeld());
    EXPECT_FALSE(orphan.release()) << "a hold outliving its manager ends quietly";
}

// Providers may report items from any thread, but the manager's fields change only on the main
// one. The forwarder therefore posts the report to the main event loop.
TEST(SyncManager, ItemReportsFromAnotherThreadArriveOnTheMainThread)
{
    auto manager = std::make_unique<SyncManager>();
    manager->beginMultiSync(1);
    manager->advanceStep(QStringLiteral("Shopify push..."));
    const IntegrationService::ItemProgress report = manager->itemProgressForwarder();
    std::thread worker([report] { report(QStringLiteral("Clamp"), QByteArray("jpeg"), 1, 4); });
    // The worker has finished, yet the main event loop has not run since, so the report is still
    // waiting at the next check.
    worker.join();
    EXPECT_EQ(manager->syncCurrentItemName(), std::nullopt) << "nothing is written off the main thread";
    // Runs the event loop, which delivers the report. Step 1 of 1 with item 1 of 4 then gives
    // 0.25.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->syncCurrentItemName().has_value(); }, 2000));
    EXPECT_EQ(manager->syncCurrentItemName(), u"Clamp");
    EXPECT_DOUBLE_EQ(manager->syncProgress(), 0.25);

    std::thread late([report] { report(QStringLiteral("Late"), std::nullopt, 2, 4); });
    // Joining before the reset makes sure the report was made while the manager still existed. The
    // wait at the end then lets the event loop run with the manager gone; the test passes if
    // nothing crashes.
    late.join();
    manager.reset();
    QTest::qWait(20);
}

// Open steps make the manager busy just as a hold does. The manager has no container or run
// functions here, and the refusal comes without them. Refused runs store no last result, so an
// earlier real one would not be overwritten.
TEST(SyncManager, RunsAreRefusedWhileStepsAreOpen)
{
    SyncManager manager;
    manager.beginMultiSync(2);
    const SyncResult busy = awaited(manager.performIntegrationSync(QStringLiteral("google"), SyncDirection::Pull));
    EXPECT_EQ(busy.summary(), u"Google sync failed: Sync already in progress");
    TempStore store;
    const SyncResult cloudBusy = awaited(manager.performCloudSync(store.context()));
    EXPECT_EQ(cloudBusy.summary(), u"Cloud sync failed: Sync already in progress");
    EXPECT_FALSE(manager.lastGoogleResult());
    EXPECT_FALSE(manager.lastCloudResult());
    manager.endSync();
}

// The first letter of each word becomes upper case and the rest lower case, so "SHOPIFY" gives
// "Shopify". Empty input stays empty.
TEST(ProviderDisplayName, CapitalizesEachWord)
{
    EXPECT_EQ(providerDisplayName(u"google"), u"Google");
    EXPECT_EQ(providerDisplayName(u"SHOPIFY"), u"Shopify");
    EXPECT_EQ(providerDisplayName(u"google sheets"), u"Google Sheets");
    EXPECT_EQ(providerDisplayName(u""), u"");
}

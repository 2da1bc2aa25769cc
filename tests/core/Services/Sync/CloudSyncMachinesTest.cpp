/*
 * Puts client machines through faults that a single clean run does not meet. One test lets two
 * machines edit the same categories, then syncs them through a relay that disturbs the traffic
 * until neither has anything to move, and compares their rows with each other and with the server.
 * The other kills a separate driver process in the middle of a queued push and starts it again on
 * the same store. Which edit wins depends on the faults, so the first test works out the loser
 * from the final rows and does not expect a fixed one.
 */
#include "Models/QBCategory.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncQueueEntry.h"
#include "Services/Sync/SyncQueue.h"

#include "FakeSyncServer.h"
#include "FaultRelay.h"
#include "ProbeKill.h"
#include "SyncBackend.h"
#include "SyncMachine.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using namespace SyncMachines;

// Replies held past the driver's time-out, and waits between attempts cut
// short: the machines meet many faults.
constexpr int kMachineTimeoutMs = 400;
// Must stay above kMachineTimeoutMs, 700 against 400, or a held reply would still arrive in time.
constexpr auto kMachineHold = 700ms;
constexpr int kMachineLongestWaitMs = 40;
// Ends the loop for machines that never settle, so that the test fails and does not hang.
constexpr int kMachineRoundsAtMost = 25;
// Must fill more than one chunk, so that a second push request exists to be cut off: 250 rows go
// as 100, 100 and 50.
constexpr int kQueuedRows = 250;

class CloudSyncMachines : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(backend.signIn()); }
    // Straight to the fake with the usual time-out, or through the relay
    // that makes the faults, with a short one.
    QStringList addresses(bool throughFaults) const
    {
        if (!throughFaults)
            return {backend.baseUrl(), backend.supabase.baseUrl()};
        // The driver's arguments go by position: sync address, Supabase address, time-out, longest
        // wait. Only the first goes through the relay, so the faults do not touch the Supabase
        // address.
        return {relay.baseUrl(), backend.supabase.baseUrl(), QString::number(kMachineTimeoutMs),
                QString::number(kMachineLongestWaitMs)};
    }

    // Drawn anew for each test, so the faults differ from run to run; the failure messages
    // therefore print the script. It is declared before the script, and the script and backend
    // before the relay, because each is built from the ones above it.
    const unsigned seed = std::random_device()();
    SyncFaultScript script{seed, 0.2};
    SyncBackend backend;
    FakeSyncServer server{backend};
    FaultRelay relay{backend.port(), script};
};

TEST_F(CloudSyncMachines, TwoMachinesEditingTheSameRecordsConvergeAndKeepEveryLostEditInAConflictLog)
{
    server.shareBetweenDevices();
    Machine ann(u"ann"_s);
    Machine ben(u"ben"_s);
    ann.edit([](ModelContext& c) {
        for (int i = 1; i <= 4; ++i) {
            auto* category = c.create<QBCategory>(u"Ann %1"_s.arg(i));
            // Only the first subcategory gets a category. "Ann sub 2" starts without one, so Ben's
            // later move sets a link that was empty.
            c.create<QBSubcategory>(u"Ann sub %1"_s.arg(i), i == 1 ? category : nullptr);
        }
    });
    ben.edit([](ModelContext& c) {
        for (int i = 1; i <= 4; ++i)
            c.create<QBCategory>(u"Ben %1"_s.arg(i));
    });
    // Both hold everything before the edits that meet.
    for (int round = 0; round < 2; ++round) {
        // One round is not enough: Ann's first sync runs before Ben's rows are on the server, and
        // she gets them in the second.
        ASSERT_TRUE(ann.sync(addresses(false)).success);
        ASSERT_TRUE(ben.sync(addresses(false)).success);
    }
    QString bothEdited;
    QString deletedAndEdited;
    // Ann's half of the clashes: "Ann 2" is renamed on both sides, while "Ann 3" is deleted here
    // and renamed by Ben. Neither machine syncs between the two edits, so neither knows of the
    // other's.
    ann.edit([&](ModelContext& c) {
        QBCategory* both = rowNamed<QBCategory>(c, u"Ann 2"_s);
        QBCategory* gone = rowNamed<QBCategory>(c, u"Ann 3"_s);
        ASSERT_TRUE(both && gone);
        bothEdited = both->serverId().value_or(QString());
        deletedAndEdited = gone->serverId().value_or(QString());
        both->setName(u"Ann 2 by Ann"_s);
        both->markModified();
        gone->markDeleted();
        c.create<QBCategory>(u"Ann 5"_s);
    });
    ben.edit([](ModelContext& c) {
        QBCategory* both = rowNamed<QBCategory>(c, u"Ann 2"_s);
        QBCategory* edited = rowNamed<QBCategory>(c, u"Ann 3"_s);
        QBCategory* gone = rowNamed<QBCategory>(c, u"Ben 4"_s);
        QBSubcategory* moved = rowNamed<QBSubcategory>(c, u"Ann sub 2"_s);
        ASSERT_TRUE(both && edited && gone && moved);
        both->setName(u"Ann 2 by Ben"_s);
        both->markModified();
        edited->setName(u"Ann 3 by Ben"_s);
        edited->markModified();
        gone->markDeleted();
        moved->setCategory(rowNamed<QBCategory>(c, u"Ben 1"_s));
        moved->markModified();
    });
    // An assertion that fails inside the edit leaves only the lambda. This check stops the test
    // itself when the ids were not filled in.
    ASSERT_FALSE(bothEdited.isEmpty());

    // Switched on only now, so that the rounds which bring the machines level run undisturbed.
    server.useFaults(script, kMachineHold);
    QHash<QString, QSet<QString>> conflicts;
    bool settled = false;
    int rounds = 0;
    while (!settled && rounds++ < kMachineRoundsAtMost) {
        const MachineRun first = ann.sync(addresses(true));
        const MachineRun second = ben.sync(addresses(true));
        // Added up over the rounds, since a lost edit may be reported in any of them.
        conflicts[u"ann"_s] += first.conflicts;
        conflicts[u"ben"_s] += second.conflicts;
        // Settled means that both runs succeeded and moved nothing. The counts alone would not do,
        // as a run that failed early may have moved nothing either.
        settled = first.success && second.success && first.pushed + first.pulled + second.pushed + second.pulled == 0;
    }
    ASSERT_TRUE(settled) << "still moving after " << rounds << " rounds; " << qPrintable(script.describe());

    const auto annRows = wireRows(ann);
    const auto benRows = wireRows(ben);
    EXPECT_EQ(annRows, benRows) << qPrintable(script.describe());
    const QHash<QString, QMap<QString, QString>> categories = annRows.value(u"categories"_s);
    QSet<QString> names;
    for (auto row = categories.cbegin(); row != categories.cend(); ++row) {
        names.insert(row->value(u"name"_s));
        EXPECT_FALSE(row.key().isEmpty());
        EXPECT_EQ(row->value(u"sync_status"_s), u"synced"_s) << qPrintable(row.key());
        EXPECT_EQ(server.records(u"categories"_s).value(row.key()).data.value(u"name"_s).toString(),
                  row->value(u"name"_s));
    }
    // The side whose edit lost has it in its conflict log.
    const QString bothName = categories.value(bothEdited).value(u"name"_s);
    ASSERT_TRUE(bothName == u"Ann 2 by Ann"_s || bothName == u"Ann 2 by Ben"_s) << qPrintable(bothName);
    // The name ends with its writer: "Ann 2 by Ann" means Ann's edit won and Ben's log must hold
    // the conflict.
    const QString bothLoser = bothName.endsWith(u"Ann"_s) ? u"ben"_s : u"ann"_s;
    EXPECT_TRUE(conflicts[bothLoser].contains(u"categories "_s + bothEdited)) << qPrintable(bothLoser);
    // If the record is still there, Ben's edit beat the deletion and Ann lost; if it is gone, Ben
    // did.
    const QString goneLoser = categories.contains(deletedAndEdited) ? u"ann"_s : u"ben"_s;
    for (const QString& name : {u"Ann 1"_s, u"Ann 4"_s, u"Ann 5"_s, u"Ben 1"_s, u"Ben 2"_s, u"Ben 3"_s, bothName})
        EXPECT_TRUE(names.contains(name)) << qPrintable(name);
    // Ann 1, 2, 4 and 5 with Ben 1 to 3 make seven names; "Ann 3 by Ben" is the eighth when the
    // edit won.
    EXPECT_EQ(names.size(), goneLoser == u"ann"_s ? 8 : 7) << "\"Ben 4\" deleted, \"Ann 3\" as its edit or deletion won";
    EXPECT_TRUE(conflicts[goneLoser].contains(u"categories "_s + deletedAndEdited)) << qPrintable(goneLoser);
}

TEST_F(CloudSyncMachines, AQueuedCloudRunKilledMidPushKeepsItsEntryAtOneAttemptAndFinishesOnTheNextStart)
{
    Machine ann(u"ann"_s);
    {
        // The inner scope closes the container before the driver process opens the same store.
        const std::unique_ptr<ModelContainer> container = ann.open();
        ASSERT_TRUE(container);
        for (int i = 0; i < kQueuedRows; ++i)
            container->mainContext().create<QBCategory>(u"Category %1"_s.arg(i));
        ASSERT_TRUE(container->mainContext().save().ok());
        SyncQueue queue;
        queue.configure(container.get());
        ASSERT_TRUE(queue.enqueue(u"cloud"_s, SyncDirection::TwoWay).ok());
    }
    std::atomic<qint64> pid{0};
    std::atomic<int> arrived{0};
    // The first request passes untouched, so part of the push is done when the second brings the
    // kill. Requests after that return at the check.
    server.onArrival([&](const QJsonObject&) {
        if (++arrived != 2)
            return;
        ProbeKill::killNow(pid);
        server.failNext({500, "gone"});
    });
    QProcess driver;
    // Started without waiting for its end, because the kill has to come while it runs.
    ann.start(driver, u"--queue"_s, addresses(false));
    ASSERT_TRUE(driver.waitForStarted());
    pid = driver.processId();
    ASSERT_TRUE(driver.waitForFinished(60'000));
    // Shows that the process was cut off and did not finish or give up by itself.
    EXPECT_EQ(driver.exitStatus(), QProcess::CrashExit);
    // Removes the handler, so that the second start runs without the kill.
    server.onArrival({});
    {
        const std::unique_ptr<ModelContainer> container = ann.open();
        ASSERT_TRUE(container);
        SyncQueue queue;
        queue.configure(container.get());
        EXPECT_EQ(queue.pendingCount(), 1);
        const QList<QBSyncQueueEntry*> waiting = container->mainContext().fetch<QBSyncQueueEntry>().value();
        ASSERT_EQ(waiting.size(), 1);
        EXPECT_EQ(waiting.first()->attempts(), 1) << "counted before the run that was killed";
    }

    QProcess again;
    // Nothing is queued again in between: this start has to find the entry left in the store.
    ann.start(again, u"--queue"_s, addresses(false));
    ASSERT_TRUE(again.waitForFinished(60'000));
    EXPECT_EQ(again.exitCode(), 0) << again.readAllStandardOutput().toStdString();
    EXPECT_EQ(server.records(u"categories"_s).size(), kQueuedRows);
    // Counted over both starts. Had the first chunk of 100 been sent again, this would be 350.
    EXPECT_EQ(server.changesReceived().size(), kQueuedRows) << "each change applied once";
    const std::unique_ptr<ModelContainer> container = ann.open();
    ASSERT_TRUE(container);
    // A failed count gives -1, so it can't pass for an empty queue.
    EXPECT_EQ(container->mainContext().fetchCount<QBSyncQueueEntry>().valueOr(-1), 0);
}

} // namespace

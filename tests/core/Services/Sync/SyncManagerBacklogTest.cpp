#include "Services/Sync/Manager/SyncManager.h"

#include "ManagedCloudRunFixture.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

SyncResult cloudResult(bool success, qsizetype pushed, std::optional<SyncResult::Backlog> paused = std::nullopt)
{
    SyncResult result{u"Cloud"_s, success, int(pushed), 0, success ? QStringList() : QStringList{u"Boom"_s}, {},
                      Clock::now()};
    result.paused = paused;
    return result;
}

SyncResult pausedAt(qsizetype sent, qsizetype total)
{
    return cloudResult(true, sent, SyncResult::Backlog{sent, total});
}

// Cloud runs through the manager whose results the test scripts, one per
// run, with every change of the busy state recorded.
class CloudBacklog : public ManagedCloudRun {
protected:
    void SetUp() override
    {
        ManagedCloudRun::SetUp();
        manager.setModelContainer(&store.container());
        manager.setCloudRun([this](ModelContext&) {
            heldDuringRuns.append(manager.isSyncing());
            return answered(script.isEmpty() ? cloudResult(true, 0) : script.takeFirst());
        });
        QObject::connect(&manager, &SyncManager::isSyncingChanged, [this](bool syncing) { busy.append(syncing); });
    }

    SyncResult cloudRun() { return QCoro::waitFor(manager.performCloudSync(context())); }
    // Delivers what the manager posted to itself, the runs it starts
    // included, until it starts no more.
    void settle()
    {
        qsizetype runs = -1;
        while (runs != heldDuringRuns.size()) {
            runs = heldDuringRuns.size();
            QCoreApplication::sendPostedEvents(&manager, QEvent::MetaCall);
        }
    }
    QList<QJsonObject> syncLogReports() const
    {
        QList<QJsonObject> bodies;
        for (const FakeHttpPeer::Request& request : backend.requestsTo(u"POST"_s, APISyncService::kSyncLogPath))
            bodies.append(bodyOf(request));
        return bodies;
    }

    QList<SyncResult> script;
    QList<bool> heldDuringRuns;
    QList<bool> busy;
};

} // namespace

TEST_F(CloudBacklog, APausedRunIsFollowedAtOnceByTheNextUntilTheBacklogIsSent)
{
    script = {pausedAt(100, 300), pausedAt(150, 200), cloudResult(true, 50)};

    const SyncResult first = cloudRun();

    EXPECT_EQ(first.summary(), u"Cloud sync paused: 100 of 300 changes sent"_s);
    EXPECT_EQ(heldDuringRuns.size(), 1) << "the caller has its result before the next run starts";
    EXPECT_TRUE(manager.isCloudBacklogWaiting());
    EXPECT_FALSE(manager.isSyncing());

    // Another run holds the manager: the backlog waits for it, never beside it.
    SyncHold other = manager.takeHold();
    settle();
    EXPECT_EQ(heldDuringRuns.size(), 1);
    other.release();
    settle();

    EXPECT_EQ(heldDuringRuns, (QList<bool>{true, true, true})) << "each run holds the manager for its whole length";
    EXPECT_EQ(busy, (QList<bool>{true, false, true, false, true, false, true, false}))
        << "the busy count goes back to nothing after every run";
    EXPECT_FALSE(manager.isCloudBacklogWaiting());
    ASSERT_TRUE(manager.lastCloudResult());
    EXPECT_EQ(manager.lastCloudResult()->summary(), u"Cloud: 50 pushed"_s);

    // Each paused run goes to the sync log saying how far it got.
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return syncLogReports().size() == 2; }));
    // The reports go out each on its own, so they may arrive in either order.
    QSet<QString> said;
    for (const QJsonObject& report : syncLogReports()) {
        EXPECT_EQ(report[u"integration"_s], u"cloud"_s);
        EXPECT_EQ(report[u"success"_s], true);
        ASSERT_EQ(report[u"errors"_s].toArray().size(), 1);
        said.insert(report[u"errors"_s].toArray().first().toString());
    }
    EXPECT_EQ(said, (QSet<QString>{u"Cloud sync paused: 100 of 300 changes sent"_s,
                                   u"Cloud sync paused: 150 of 200 changes sent"_s}));
}

TEST_F(CloudBacklog, NoRunFollowsOneThatLeavesNothingItCanSend)
{
    struct Case {
        const char* name;
        SyncResult result;
        // Between the run and the moment the next could start.
        std::function<void()> meanwhile;
    };
    const std::vector<Case> cases{
        {"complete", cloudResult(true, 300), {}},
        {"failed", cloudResult(false, 0, SyncResult::Backlog{100, 300}), {}},
        {"paused with nothing sent", pausedAt(0, 300), {}},
        {"cloud sync switched off", pausedAt(100, 300), [] { APISyncService::enabledSetting().setValue(false); }},
    };
    for (const Case& entry : cases) {
        APISyncService::enabledSetting().setValue(true);
        heldDuringRuns.clear();
        script = {entry.result, cloudResult(true, 0)};

        cloudRun();
        if (entry.meanwhile)
            entry.meanwhile();
        settle();

        EXPECT_EQ(heldDuringRuns.size(), 1) << entry.name;
        EXPECT_FALSE(manager.isCloudBacklogWaiting()) << entry.name;
        EXPECT_FALSE(manager.isSyncing()) << entry.name;
    }
}

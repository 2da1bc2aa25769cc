#include "Models/AppSchema.h"
#include "Models/QBCategory.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include "FakeSyncServer.h"
#include "ProbeKill.h"
#include "SyncBackend.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <random>
#include <thread>

using namespace Qt::StringLiterals;
using ProbeKill::killNow;

namespace {

enum class KillPoint {
    // The fake took chunk 2 in and had not applied it.
    ReceivedBeforeApplying,
    // The fake applied chunk 2 and had not answered.
    AppliedBeforeReplying,
    // Somewhere in the save of chunk 2's results.
    DuringTheSave,
};

constexpr int kKilledPushRows = 350;

class CloudPushKill : public ::testing::TestWithParam<KillPoint> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.signIn());
        auto opened = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(storePath()));
        ASSERT_TRUE(opened) << qPrintable(opened.error().message);
        ModelContext& context = opened.value()->mainContext();
        for (int i = 0; i < kKilledPushRows; ++i)
            context.create<QBCategory>(u"Category %1"_s.arg(i));
        ASSERT_TRUE(context.save().ok());
    }

    QString storePath() const { return folder.filePath(u"default.store"_s); }
    // Starts the push; the pid is there for the fake's threads at once.
    void startPush()
    {
        probe.start(QStringLiteral(QUENBRIDGE_CLOUD_PUSH_PROBE),
                    {storePath(), backend.baseUrl(), backend.supabase.baseUrl()});
        ASSERT_TRUE(probe.waitForStarted());
        pid = probe.processId();
    }

    SyncBackend backend;
    FakeSyncServer server{backend};
    QTemporaryDir folder;
    QProcess probe;
    std::atomic<qint64> pid{0};
};

TEST_P(CloudPushKill, TheRestartedPushLeavesEveryRecordOnTheServerOnce)
{
    const KillPoint point = GetParam();
    std::mt19937 random(unsigned(point) + 11);
    std::thread delayedKill;
    QString chunk2;
    int arrived = 0;
    int applied = 0;
    server.onArrival([&](const QJsonObject& request) {
        if (++arrived != 2)
            return;
        chunk2 = request[u"request_id"_s].toString();
        if (point == KillPoint::ReceivedBeforeApplying) {
            killNow(pid);
            // Never applied: the killed machine's request died on the way.
            server.failNext({500, "gone"});
        }
    });
    server.afterApplying([&](const QJsonObject&) {
        if (++applied != 2)
            return;
        if (point == KillPoint::AppliedBeforeReplying)
            killNow(pid);
        if (point == KillPoint::DuringTheSave) {
            const auto wait = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random));
            delayedKill = std::thread([this, wait] {
                std::this_thread::sleep_for(wait);
                killNow(pid);
            });
        }
    });

    startPush();
    ASSERT_TRUE(probe.waitForFinished(60'000));
    if (delayedKill.joinable())
        delayedKill.join();
    if (point != KillPoint::DuringTheSave) {
        EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    }
    server.onArrival({});
    server.afterApplying({});
    const qsizetype sentBefore = server.changesReceived().size();
    const qsizetype requestsBefore = backend.requestsTo(u"POST"_s, APISyncService::kSyncPath).size();

    startPush();
    ASSERT_TRUE(probe.waitForFinished(60'000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

    // Chunk 2 came again after the restart, under its own id. Killed
    // somewhere in the save, the push may have committed it already.
    int chunk2Sent = 0;
    for (const FakeHttpPeer::Request& request : backend.requestsTo(u"POST"_s, APISyncService::kSyncPath))
        chunk2Sent += QJsonDocument::fromJson(request.body)[u"request_id"_s].toString() == chunk2 ? 1 : 0;
    if (point != KillPoint::DuringTheSave) {
        EXPECT_EQ(chunk2Sent, 2);
    }
    // The restart sent what chunk 1 carried no more: chunk 2 again (unless
    // its save was done), then the rest.
    qsizetype resent = 0;
    for (const FakeHttpPeer::Request& request :
         backend.requestsTo(u"POST"_s, APISyncService::kSyncPath).mid(requestsBefore))
        resent += QJsonDocument::fromJson(request.body)[u"changes"_s].toArray().size();
    const qsizetype rest = kKilledPushRows - 200;
    if (point == KillPoint::DuringTheSave)
        EXPECT_TRUE(resent == rest + 100 || resent == rest) << resent;
    else
        EXPECT_EQ(resent, rest + 100);
    EXPECT_GE(sentBefore, 100);
    // Each record once on the server, each change applied once, each row
    // with the server's id.
    EXPECT_EQ(server.changesReceived().size(), kKilledPushRows);
    const QHash<QString, FakeSyncServer::Record> held = server.records(u"categories"_s);
    EXPECT_EQ(held.size(), kKilledPushRows);
    auto reopened = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(storePath()));
    ASSERT_TRUE(reopened);
    const QList<QBCategory*> rows = reopened.value()->mainContext().fetch<QBCategory>().value();
    ASSERT_EQ(rows.size(), kKilledPushRows);
    QSet<QString> serverIds;
    for (const QBCategory* row : rows) {
        EXPECT_EQ(row->syncStatusRaw(), u"synced"_s) << qPrintable(row->name());
        EXPECT_TRUE(held.contains(row->serverId().value_or(QString()))) << qPrintable(row->name());
        serverIds.insert(row->serverId().value_or(QString()));
    }
    EXPECT_EQ(serverIds.size(), kKilledPushRows);
}

INSTANTIATE_TEST_SUITE_P(KillTable, CloudPushKill,
                         ::testing::Values(KillPoint::ReceivedBeforeApplying, KillPoint::AppliedBeforeReplying,
                                           KillPoint::DuringTheSave),
                         [](const ::testing::TestParamInfo<KillPoint>& info) {
                             switch (info.param) {
                             case KillPoint::ReceivedBeforeApplying:
                                 return "ReceivedBeforeApplying";
                             case KillPoint::AppliedBeforeReplying:
                                 return "AppliedBeforeReplying";
                             case KillPoint::DuringTheSave:
                                 return "DuringTheSave";
                             }
                             return "Unknown";
                         });

}

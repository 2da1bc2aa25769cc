#include "Services/Sync/APISyncService.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSyncPushJournalEntry.h"
#include "Services/Backup/BackupService.h"
#include "Services/Backup/Format/AnyBackupFile.h"

#include "BackupFixture.h"
#include "CloudSyncRunFixture.h"
#include "FaultRelay.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class CloudPushJournal : public CloudSyncRun {
protected:
    // A run whose last chunk the server applied while every answer to it
    // was lost: the run fails and the chunk stays journaled. Answers the
    // journaled request as it went out.
    FakeHttpPeer::Request leaveLastChunkInFlight(int categories)
    {
        addCategories(categories);
        const int chunks = (categories + 99) / 100;
        int arrived = 0;
        server.onArrival([&, chunks](const QJsonObject&) {
            if (++arrived == chunks) {
                server.loseNextReply(boom());
                server.failNext(boom());
                server.failNext(boom());
            }
        });
        const SyncResult failed = run();
        server.onArrival({});
        EXPECT_FALSE(failed.success);
        return syncRequests().last();
    }
    QList<QBSyncPushJournalEntry*> journal()
    {
        return context().fetch<QBSyncPushJournalEntry>().value();
    }
    int journalRows()
    {
        ModelContext fresh(store.container());
        return fresh.fetchCount<QBSyncPushJournalEntry>().valueOr(-1);
    }
};

TEST_F(CloudPushJournal, AChunkLeftInFlightGoesAgainByteForByteBeforeAnythingIsCollected)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    server.addServerChange(u"categories"_s, u"create"_s, u"other-1"_s, {{u"name"_s, u"Paint"_s}}, kRunStart);
    const FakeHttpPeer::Request lost = leaveLastChunkInFlight(101);

    const QList<QBSyncPushJournalEntry*> left = journal();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]->body(), lost.body);
    EXPECT_EQ(left[0]->requestId(), bodyOf(lost)[u"request_id"_s].toString());
    EXPECT_EQ(server.records(u"categories"_s).size(), 101);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"created"_s), 1);
    // Edited after its create went out: it gets its server id from the
    // resend, then goes as an update.
    auto* late = context().fetch<QBCategory>().value().last();
    ASSERT_EQ(late->syncStatusRaw(), u"created"_s);
    clock.advance(1000);
    late->setName(u"Renamed"_s);
    late->markModified();
    ASSERT_TRUE(context().save().ok());
    const qsizetype before = syncRequests().size();

    const SyncResult result = run();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    // The resend, the update, then the run's pull.
    const QList<FakeHttpPeer::Request> sent = syncRequests().mid(before);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].body, lost.body);
    EXPECT_EQ(bodyOf(sent[1])[u"last_synced_at"_s].toString(), u"2025-02-01T08:00:00Z"_s);
    const QJsonArray update = bodyOf(sent[1])[u"changes"_s].toArray();
    ASSERT_EQ(update.size(), 1);
    EXPECT_EQ(update[0][u"action"_s].toString(), u"update"_s);
    EXPECT_EQ(update[0][u"server_id"_s].toString(), late->serverId().value_or(QString()));
    // Every record once on the server, each row with its id; only the
    // run's own pull was merged.
    EXPECT_EQ(server.records(u"categories"_s).size(), 101);
    EXPECT_EQ(server.changesReceived().size(), 102);
    EXPECT_EQ(server.records(u"categories"_s).value(*late->serverId()).data[u"name"_s].toString(), u"Renamed"_s);
    // Its own 101 and the one the other machine made.
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 102);
    EXPECT_EQ(journalRows(), 0);
    EXPECT_TRUE(storedWithServerId<QBCategory>(u"other-1"_s));
    EXPECT_EQ(APISyncService::lastSyncedAt(), QDateTime::fromString(FakeSyncServer::serverTime(3), Qt::ISODate));
}

TEST_F(CloudPushJournal, AResendThatFailsThreeTimesEndsTheRunAndKeepsTheChunk)
{
    const FakeHttpPeer::Request lost = leaveLastChunkInFlight(1);
    for (int i = 0; i < 3; ++i)
        server.failNext(boom());
    const qsizetype before = syncRequests().size();

    const SyncResult failed = run();

    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.errors, QStringList{u"HTTP 500: boom"_s});
    const QList<FakeHttpPeer::Request> sent = syncRequests().mid(before);
    ASSERT_EQ(sent.size(), 3);
    for (const FakeHttpPeer::Request& request : sent)
        EXPECT_EQ(request.body, lost.body);
    EXPECT_EQ(journalRows(), 1);

    EXPECT_TRUE(run().success);
    EXPECT_EQ(journalRows(), 0);
    EXPECT_EQ(server.records(u"categories"_s).size(), 1);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 1);
}

TEST_F(CloudPushJournal, DeletingAllDataDropsTheChunkInFlightAndKeepsTheWatermark)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    const FakeHttpPeer::Request lost = leaveLastChunkInFlight(1);
    ASSERT_TRUE(BackupService::shared().deleteAllData(store.container()));
    EXPECT_EQ(journalRows(), 0);
    const qsizetype before = syncRequests().size();

    EXPECT_TRUE(run().success);

    const QList<FakeHttpPeer::Request> sent = syncRequests().mid(before);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(bodyOf(sent[0])[u"changes"_s].toArray(), QJsonArray());
    EXPECT_EQ(bodyOf(sent[0])[u"last_synced_at"_s].toString(), u"2025-02-01T08:00:00Z"_s);
}

TEST_F(CloudPushJournal, AFullRestoreDropsTheChunkInFlightAndTheNextRunPullsEverything)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    const FakeHttpPeer::Request lost = leaveLastChunkInFlight(1);
    BackupFixture fixture;
    QTemporaryDir folder;
    const QString path = folder.filePath(u"full.quenbridge"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AnyBackupFiles::encode(AnyBackupFile(fixture.fullSystemFile())).value());
    file.close();

    const Result<void> restored =
        QCoro::waitFor(BackupService::shared().importBackup(path, store.container(), BackupScope::FullSystem, {}));
    ASSERT_TRUE(restored) << qPrintable(restored.error().message);
    EXPECT_EQ(journalRows(), 0);
    EXPECT_FALSE(APISyncService::lastSyncedAt().has_value());
    const qsizetype before = syncRequests().size();

    EXPECT_TRUE(run().success);

    const QList<FakeHttpPeer::Request> sent = syncRequests().mid(before);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_FALSE(bodyOf(sent[0]).contains(u"last_synced_at"_s));
    for (const FakeHttpPeer::Request& request : sent)
        EXPECT_NE(bodyOf(request)[u"request_id"_s], bodyOf(lost)[u"request_id"_s]);
}

// An item collected before its new category had a server id goes without
// the link and waits for the run's second pass. A reply that lists the
// item's result twice must not set it synced a second time, which would
// leave the link unsent for good.
TEST_F(CloudPushJournal, AResultListedTwiceLeavesAWaitingLinkToTheSecondPass)
{
    addCategories(100);
    auto* item = context().create<QBInventoryItem>(u"Bolt"_s, u"B-1"_s, 1, Decimal(1), 0, 0);
    item->setCategory(context().fetch<QBCategory>().value().constFirst());
    ASSERT_TRUE(context().save().ok());
    int arrived = 0;
    server.onArrival([&](const QJsonObject&) {
        // The second chunk holds the item alone.
        if (++arrived == 2)
            server.listFirstResultTwiceNext();
    });
    const SyncResult result = run();
    server.onArrival({});

    ASSERT_TRUE(result.success);
    EXPECT_EQ(item->syncStatusRaw(), u"synced"_s);
    const std::optional<FakeSyncServer::Record> held =
        server.record(u"inventory_items"_s, item->serverId().value_or(QString()));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->data.value(u"category_id"_s).toString(), item->category()->serverId().value_or(u"none"_s));
}

// The push behind a relay that breaks connections, with a client that
// gives up on a reply after 600 ms and a script of faults drawn from a seed.
class CloudPushUnderFaults : public CloudPushJournal {
protected:
    void SetUp() override
    {
        CloudPushJournal::SetUp();
        server.useFaults(script, 1500ms);
        APISyncService::serverURLSetting().setValue(relay.baseUrl());
        faulty.setSleeper([](std::chrono::milliseconds) { return noWait(); });
    }
    SyncResult runFaulty() { return QCoro::waitFor(faulty.performSync(context())); }

    SyncFaultScript script{20251216, 0.4};
    FaultRelay relay{backend.port(), script};
    NetworkService quick{backend.reporter, 600ms};
    MergingSync faulty{quick, backend.session, backend.reporter, backend.keychain};
};

TEST_F(CloudPushUnderFaults, EveryRecordReachesTheServerOnceWhateverTheNetworkDoes)
{
    addCategories(230);
    int failedRuns = 0;
    while (failedRuns < 30 && !runFaulty().success)
        ++failedRuns;

    ASSERT_LT(failedRuns, 30) << qPrintable(script.describe());
    EXPECT_GE(script.faultsDrawn(), 3) << qPrintable(script.describe());
    const QHash<QString, FakeSyncServer::Record> held = server.records(u"categories"_s);
    QSet<QString> names;
    for (const FakeSyncServer::Record& record : held)
        names.insert(record.data[u"name"_s].toString());
    EXPECT_EQ(held.size(), 230) << qPrintable(script.describe());
    EXPECT_EQ(names.size(), 230) << qPrintable(script.describe());
    for (const QBCategory* category : context().fetch<QBCategory>().value()) {
        EXPECT_EQ(category->syncStatusRaw(), u"synced"_s) << qPrintable(script.describe());
        EXPECT_TRUE(held.contains(category->serverId().value_or(QString()))) << qPrintable(script.describe());
    }
    EXPECT_EQ(journalRows(), 0);
}

}

/*
 * Checks a whole cloud sync run by what goes over the wire and what is left in the store: how
 * changes are split into chunks, how a failed chunk is retried, and how answers are applied to
 * records. A run sends the pending changes chunk by chunk and ends with one pull, which alone
 * moves the watermark on. Tests that edit a record in the middle of a run hold back the server's
 * reply, change the record, release the reply and then wait for the run. Request counts here
 * include the closing pull whenever the run reaches it.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Platform/FixedClock.h"
#include "Platform/NotificationCenter.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include "CategoryLog.h"
#include "CloudSyncRunFixture.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The key alone decides which group the change falls into: the tests use "name" for a plain change
// and "logo_data" for a blob one.
CloudSyncChange changeWith(const QString& localId, const QString& key)
{
    CloudSyncChange change;
    change.entity = u"categories"_s;
    change.action = u"create"_s;
    change.localId = localId;
    change.data.insert(key, QString());
    return change;
}

TEST(CloudSyncChunks, PlainChangesComeFirstInHundredsThenBlobChangesInTwenties)
{
    SyncBackend backend;
    // Returns the chunk sizes together with the local ids in sending order, so that both the
    // limits and the grouping can be checked.
    const auto sizes = [&backend](int plain, int blob) {
        QList<CloudSyncChange> changes;
        // Interleaved: the groups keep their own order.
        for (int i = 0; i < std::max(plain, blob); ++i) {
            if (i < plain)
                changes.append(changeWith(u"p%1"_s.arg(i), u"name"_s));
            if (i < blob)
                changes.append(changeWith(u"b%1"_s.arg(i), u"logo_data"_s));
        }
        QList<qsizetype> counts;
        QStringList order;
        for (const QList<CloudSyncChange>& chunk : backend.sync.chunkChanges(changes)) {
            counts.append(chunk.size());
            for (const CloudSyncChange& change : chunk)
                order.append(change.localId);
        }
        return std::pair(counts, order);
    };
    // The two groups are cut separately: 250 plain changes give 100, 100 and 50, and 45 blob
    // changes give 20, 20 and 5. The half-full plain chunk is not topped up with blobs.
    EXPECT_EQ(sizes(250, 45).first, (QList<qsizetype>{100, 100, 50, 20, 20, 5}));
    EXPECT_EQ(sizes(100, 0).first, (QList<qsizetype>{100}));
    EXPECT_EQ(sizes(101, 0).first, (QList<qsizetype>{100, 1}));
    EXPECT_EQ(sizes(0, 45).first, (QList<qsizetype>{20, 20, 5}));
    // No changes give no chunk at all, rather than an empty one.
    EXPECT_TRUE(sizes(0, 0).first.isEmpty());
    // The input was p0, b0, p1, b1: the blobs move behind the plain changes, and within each group
    // the order stays.
    EXPECT_EQ(sizes(2, 2).second, (QStringList{u"p0"_s, u"p1"_s, u"b0"_s, u"b1"_s}));
}

TEST_F(CloudSyncRun, AChunkIsTriedThreeTimesWithTheSameRequestAndGrowingWaits)
{
    addCategories(1);
    server.failNext(boom());
    server.failNext(boom());
    // Has to exist before the run, as the retry lines are written while it goes on.
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    const SyncResult result = run();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_EQ(result.itemsPushed, 1);
    // A wait follows a failed attempt that has another one after it, so two failures give 1 s and
    // 2 s and the successful third adds none.
    EXPECT_EQ(waits, (QList<std::chrono::milliseconds>{1s, 2s}));
    EXPECT_TRUE(log.lines().contains(u"Chunk 0 attempt 1 failed, retrying: HTTP 500: boom"_s)) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.lines().contains(u"Chunk 0 attempt 2 failed, retrying: HTTP 500: boom"_s));
    // Three attempts of the one chunk, then the run's pull.
    const QList<FakeHttpPeer::Request> sent = syncRequests();
    ASSERT_EQ(sent.size(), 4);
    // A retry repeats the request id, by which the server can recognise a chunk that it has
    // already taken.
    EXPECT_EQ(bodyOf(sent[0])[u"request_id"_s], bodyOf(sent[2])[u"request_id"_s]);
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 1);
}

TEST_F(CloudSyncRun, AReplyLostAfterTheServerTookTheChunkIsAnsweredAgainWithoutDoubles)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    addCategories(2);
    FakeHttpPeer::Answer gateway{502, "Bad Gateway"};
    gateway.contentType = "text/plain";
    // Unlike failNext(), this lets the server take the chunk and loses just the answer; the client
    // sees a 502 and cannot know that its changes arrived.
    server.loseNextReply(gateway);

    const SyncResult result = run();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_EQ(result.itemsPushed, 2);
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>{1s});
    const QList<FakeHttpPeer::Request> sent = syncRequests();
    // Two attempts of the one chunk and the pull. Both attempts have the same body, so the second
    // is answered as a repeat and creates nothing.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].body, sent[1].body);
    // The server took each category once, and each has the id it was given then.
    EXPECT_EQ(server.changesReceived().size(), 2);
    const QHash<QString, FakeSyncServer::Record> held = server.records(u"categories"_s);
    ASSERT_EQ(held.size(), 2);
    for (const QBCategory* category : context().fetch<QBCategory>().value()) {
        EXPECT_EQ(category->syncStatusRaw(), u"synced"_s);
        // The ids come from the answer to the repeated request; they must be those of the records
        // created the first time, or the local rows would point at nothing.
        EXPECT_TRUE(held.contains(category->serverId().value_or(QString()))) << category->name().toStdString();
    }
}

TEST_F(CloudSyncRun, ARateLimitedChunkWaitsAsAskedWithinTheBudget)
{
    struct Case {
        QByteArray retryAfter;
        qint64 spentBeforeMs;
        std::chrono::milliseconds wait;
    };
    // The first is waited out as asked. In the second, 290 s are already spent and only 10 s of
    // the asked 30 are granted, so the waiting ends at 300 s in all. A negative value falls back
    // to 1 s.
    const Case cases[] = {{"30", 0, 30s}, {"30", 290'000, 10s}, {"-5", 0, 1s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retryAfter.toStdString() + " after " + std::to_string(c.spentBeforeMs) + " ms");
        waits.clear();
        // A new record for each case, because the ones from earlier cases are synced by now and
        // would leave no chunk to send.
        addCategories(1);
        bool first = true;
        server.onArrival([&](const QJsonObject&) {
            // Only the first arrival moves the clock, standing for the time that the first attempt
            // took; the retry and the pull must not add to it.
            if (std::exchange(first, false))
                clock.advance(c.spentBeforeMs);
        });
        FakeHttpPeer::Answer busy{429, "{}"};
        busy.headers = {{"Retry-After", c.retryAfter}};
        server.failNext(busy);
        EXPECT_TRUE(run().success);
        EXPECT_EQ(waits, (QList<std::chrono::milliseconds>{c.wait}));
    }
}

TEST_F(CloudSyncRun, AChunkFailingThreeTimesEndsTheRunKeepingWhatEarlierChunksConfirmed)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    addCategories(101);
    int arrived = 0;
    // 101 categories make chunks of 100 and 1. The failures are queued as the second request
    // arrives, so the first chunk is confirmed and all three attempts of the second one fail.
    server.onArrival([&](const QJsonObject&) {
        if (++arrived == 2) {
            for (int i = 0; i < 3; ++i)
                server.failNext(boom());
        }
    });

    const SyncResult result = run();

    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errors, QStringList{u"HTTP 500: boom"_s});
    // A failed run reports nothing as pushed, although the 100 records of the first chunk are
    // confirmed and stay synced in the store.
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(sync.consecutiveFailures(), 1);
    // One request for the first chunk and three for the second; the pull was never reached.
    EXPECT_EQ(syncRequests().size(), 4);
    const QList<RecordingReporter::Report> reports = reportsIn(u"CloudSync.performSync"_s);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].severity, u"error"_s);
    // The watermark stays, so the next run asks for the same span of the server's changes again.
    EXPECT_EQ(APISyncService::lastSyncedAt(), kEarlierWatermark);
    EXPECT_FALSE(APISyncService::syncInProgressSetting().value());
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 100);
    // The run ended before its pull.
    for (const FakeHttpPeer::Request& request : syncRequests())
        EXPECT_FALSE(bodyOf(request)[u"changes"_s].toArray().isEmpty());
}

TEST_F(CloudSyncRun, ATokenExpiringBetweenChunksIsRefreshedOnceForTheNextChunk)
{
    ASSERT_TRUE(backend.signIn(120));
    addCategories(101);
    bool first = true;
    // The time passes while the first chunk is at the server, so that chunk still carries the old
    // token and the service has to notice before it sends the second.
    server.onArrival([&](const QJsonObject&) {
        if (std::exchange(first, false))
            clock.advance(61'000);
    });

    EXPECT_TRUE(run().success);

    const QList<FakeHttpPeer::Request> sent = syncRequests();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});
    EXPECT_EQ(sent[1].headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});
    EXPECT_EQ(sent[2].headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});
    // Once for the run: the pull, the third request, reuses the token that was fetched for the
    // second chunk.
    EXPECT_EQ(backend.refreshCount(), 1);
}

TEST_F(CloudSyncRun, SwitchedOffOrSignedOutSendsNothing)
{
    APISyncService::enabledSetting().setValue(false);
    SyncResult result = run();
    EXPECT_EQ(result.errors, QStringList{u"Cloud sync is not enabled"_s});
    EXPECT_EQ(result.integration, u"Cloud"_s);

    APISyncService::enabledSetting().setValue(true);
    // The sync is switched on again first, so that this run gets past the first check and stops at
    // the missing session.
    QCoro::waitFor(backend.session.signOut());
    result = run();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errors, QStringList{u"Not authenticated — sign in first"_s});
    const QList<RecordingReporter::Report> reports = reportsIn(u"CloudSync.auth"_s);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].severity, u"warning"_s);
    // Neither refusal to start counts as a failed run, and neither leaves the in-progress flag
    // set.
    EXPECT_EQ(sync.consecutiveFailures(), 0);
    EXPECT_FALSE(APISyncService::syncInProgressSetting().value());
    EXPECT_TRUE(syncRequests().isEmpty());
}

TEST_F(CloudSyncRun, NothingToSendStillAsksForTheServersChanges)
{
    server.addServerChange(u"categories"_s, u"create"_s, u"other-1"_s, {{u"name"_s, u"Paint"_s}},
                           kRunStart.addDays(-1));
    QSignalSpy progress(&sync, &APISyncService::runProgress);

    const SyncResult result = run();

    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(result.itemsPulled, 1);
    const QList<FakeHttpPeer::Request> sent = syncRequests();
    ASSERT_EQ(sent.size(), 1);
    // The empty list is still sent as an array, and the key that skips the server's changes is
    // left out, which makes this request the pull.
    EXPECT_EQ(bodyOf(sent[0])[u"changes"_s], QJsonArray());
    EXPECT_FALSE(bodyOf(sent[0]).contains(u"skip_server_changes"_s));
    // The new watermark is the time the server gave in its reply, not this machine's clock.
    EXPECT_EQ(APISyncService::lastSyncedAt(), QDateTime::fromString(FakeSyncServer::serverTime(0), Qt::ISODate));
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress[0][0].toDouble(), 1.0);
}

TEST_F(CloudSyncRun, NoChunkAsksForTheServersChangesButTheRunsClosingPull)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    server.addServerChange(u"categories"_s, u"create"_s, u"other-1"_s, {{u"name"_s, u"Paint"_s}}, kRunStart);
    // 201 categories make chunks of 100, 100 and 1; with the pull that is four requests, and the
    // checks below tell the pull by index 3.
    addCategories(201);

    const SyncResult result = run();

    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.itemsPushed, 201);
    EXPECT_EQ(result.itemsPulled, 1);
    const QList<FakeHttpPeer::Request> sent = syncRequests();
    ASSERT_EQ(sent.size(), 4);
    QSet<QString> requestIds;
    for (int i = 0; i < 4; ++i) {
        const QJsonObject body = bodyOf(sent[i]);
        EXPECT_EQ(body[u"skip_server_changes"_s].toBool(false), i < 3) << i;
        EXPECT_EQ(body[u"changes"_s].toArray().isEmpty(), i == 3) << i;
        // The watermark of the start goes out with all four requests. Were it moved on after a
        // chunk, the pull could miss what another machine had changed before that.
        EXPECT_EQ(body[u"last_synced_at"_s].toString(), u"2025-02-01T08:00:00Z"_s) << i;
        requestIds.insert(body[u"request_id"_s].toString());
    }
    // A new id for each chunk and for the pull; only a retry of the same chunk may repeat one.
    EXPECT_EQ(requestIds.size(), 4);
    EXPECT_TRUE(storedWithServerId<QBCategory>(u"other-1"_s));
    // The time of the fourth reply, counted from 0: the pull's own, not that of a chunk.
    EXPECT_EQ(APISyncService::lastSyncedAt(), QDateTime::fromString(FakeSyncServer::serverTime(3), Qt::ISODate));
}

TEST_F(CloudSyncRun, AServerWinWithoutItsCopyWaitsForTheServersVersionPulledAgainIfNeedBe)
{
    // Another machine made the category and renamed it; this one pulled the
    // first version and the watermark has passed the second.
    server.shareBetweenDevices();
    server.applyFromDevice(u"other"_s, QJsonObject{{u"entity"_s, u"categories"_s},
                                                   {u"action"_s, u"create"_s},
                                                   {u"local_id"_s, u"L1"_s},
                                                   {u"data"_s, QJsonObject{{u"name"_s, u"Tools"_s}}}});
    server.applyFromDevice(u"other"_s, QJsonObject{{u"entity"_s, u"categories"_s},
                                                   {u"action"_s, u"update"_s},
                                                   {u"local_id"_s, u"L2"_s},
                                                   {u"server_id"_s, u"srv-1"_s},
                                                   {u"version"_s, 1},
                                                   {u"data"_s, QJsonObject{{u"name"_s, u"Hand tools"_s}}}});
    // Later than both changes of the other machine, so an ordinary pull does not return them and
    // the run has to look further.
    APISyncService::setLastSyncedAt(QDateTime::fromString(FakeSyncServer::serverTime(5), Qt::ISODate));
    auto* tools = context().create<QBCategory>(u"Power tools"_s);
    tools->setServerId(u"srv-1"_s);
    // The local edit rests on version 1 while the server is at 2, which is what makes the push
    // lose.
    tools->setSyncVersion(1);
    tools->setSyncStatusRaw(u"modified"_s);
    context().create<QBCategory>(u"Fasteners"_s);
    ASSERT_TRUE(context().save().ok());

    const SyncResult result = run();

    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(result.itemsPushed, 1) << "the server won the other";
    const QList<FakeHttpPeer::Request> sent = syncRequests();
    ASSERT_EQ(sent.size(), 3) << "the push, the pull, and the pull from the start";
    // The last request leaves the watermark out and so asks for everything; that is how the
    // version from before the watermark comes back.
    EXPECT_FALSE(bodyOf(sent[2]).contains(u"last_synced_at"_s));
    EXPECT_EQ(tools->name(), u"Hand tools"_s);
    EXPECT_EQ(tools->syncStatusRaw(), u"synced"_s);
    // Taking version 2 while still holding the old name would make the record look current and
    // hide the missing content, so version and name have to arrive together.
    EXPECT_EQ(tools->syncVersion(), 2) << "the version with the content it stands for";
    EXPECT_EQ(sync.conflicts, (QList<QStringList>{{u"categories"_s, u"srv-1"_s, u"server"_s}}));
    EXPECT_EQ(server.records(u"categories"_s).value(u"srv-1"_s).data[u"name"_s].toString(), u"Hand tools"_s);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 2) << "the other machine's only once, as its own";
}

TEST_F(CloudSyncRun, FieldErrorsBesideAnAcceptedStatusAreRemarksAndTheChangeIsTaken)
{
    // The profile's currency is a key the backend's map of it lacks: it
    // takes the profile and remarks on the key.
    auto* profile = context().create<QBBusinessSettings>();
    profile->setBusinessName(u"Marrow & Gear"_s);
    ASSERT_TRUE(context().save().ok());

    const SyncResult first = run();
    // The second run is what tells a remark from a refusal: a refused profile would still be
    // pending and go out again.
    const SyncResult second = run();

    for (const SyncResult* result : {&first, &second}) {
        EXPECT_TRUE(result->success);
        EXPECT_TRUE(result->errors.isEmpty());
    }
    EXPECT_EQ(first.itemsPushed, 1);
    EXPECT_EQ(second.itemsPushed, 0) << "taken once, not sent again";
    EXPECT_EQ(profile->syncStatusRaw(), u"synced"_s);
    EXPECT_TRUE(profile->serverId().has_value());
    EXPECT_EQ(server.changesReceived().size(), 1);
}

TEST_F(CloudSyncRun, ARefusedChangeIsNamedByItsRecordStaysUnsentAndIsCountedAgainNextRun)
{
    auto* anna = context().create<QBCustomer>(u"Anna"_s, u"Berg"_s);
    anna->setPhone(u"12"_s);
    auto* bolts = context().create<QBCategory>(u"Bolts"_s);
    // A subcategory whose category is new too: it goes once, with its link.
    context().create<QBSubcategory>(u"Gloss"_s, context().create<QBCategory>(u"Paint"_s));
    ASSERT_TRUE(context().save().ok());
    // Decides by the content of the change: one with a phone is refused with a reason, the
    // category "Bolts" with a bare status, and the rest are accepted.
    server.refuseWhen([](const QJsonObject& change) -> std::optional<FakeSyncServer::Refusal> {
        const QJsonObject data = change[u"data"_s].toObject();
        if (data.contains(u"phone"_s))
            return FakeSyncServer::Refusal{u"rejected"_s, {u"phone: invalid format"_s}};
        if (data[u"name"_s] == u"Bolts"_s)
            return FakeSyncServer::Refusal{u"error"_s, {}};
        return std::nullopt;
    });
    // Customers have a first name where the other types have a name, so both keys are looked at.
    const auto sentOf = [this](const QString& name) {
        const QList<QJsonObject> received = server.changesReceived();
        return std::count_if(received.cbegin(), received.cend(), [&name](const QJsonObject& change) {
            const QJsonObject data = change[u"data"_s].toObject();
            return data[u"name"_s] == name || data[u"first_name"_s] == name;
        });
    };
    // With field errors the message gives their text, and without them it quotes the status. The
    // category is listed ahead of the customer.
    const QStringList refusals{u"Category “Bolts”: the server answered “error”"_s,
                               u"Customer “Anna Berg”: phone: invalid format"_s};

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const SyncResult result = run();

        EXPECT_TRUE(result.success);
        EXPECT_EQ(result.errors, refusals);
        // Refused changes do not make the run fail; they show in the errors and in this count.
        EXPECT_EQ(result.summary(), u"Cloud sync completed with 2 refused changes"_s);
        EXPECT_EQ(result.itemsPushed, round == 1 ? 2 : 0) << "Paint, and Gloss with its link";
        EXPECT_EQ(sentOf(u"Anna"_s), round) << "once a run";
        EXPECT_EQ(sentOf(u"Bolts"_s), round);
        EXPECT_EQ(anna->syncStatusRaw(), u"created"_s);
        // Without a server id the record stays "created", so the next run offers it as new again.
        EXPECT_FALSE(anna->serverId().has_value());
        EXPECT_EQ(bolts->syncStatusRaw(), u"created"_s);
    }
    // Categories, subcategories, customers and the pull; then categories,
    // customers and the pull.
    EXPECT_EQ(syncRequests().size(), 7);
    EXPECT_TRUE(server.records(u"customers"_s).isEmpty());

    // An empty rule accepts everything, so the two records refused so far, Anna and Bolts, go
    // through without having been touched locally.
    server.refuseWhen({});
    const SyncResult accepted = run();
    EXPECT_TRUE(accepted.errors.isEmpty());
    EXPECT_EQ(accepted.itemsPushed, 2);
    EXPECT_EQ(anna->syncStatusRaw(), u"synced"_s);
}

TEST_F(CloudSyncRun, NewRecordsLinkedToNewRecordsReachTheServerWithTheirLinks)
{
    auto* category = context().create<QBCategory>(u"Paint"_s);
    context().create<QBSubcategory>(u"Gloss"_s, category);
    auto* bom = context().create<QBBOM>(u"Frame"_s, 1);
    for (int i = 0; i < 2; ++i) {
        auto* line = context().create<QBBOMItem>(Decimal(2));
        line->setBom(bom);
    }
    ASSERT_TRUE(context().save().ok());
    QSignalSpy progress(&sync, &APISyncService::runProgress);

    const SyncResult result = run();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    const QString categoryId = category->serverId().value_or(QString());
    const QString bomId = bom->serverId().value_or(QString());
    ASSERT_FALSE(categoryId.isEmpty());
    const QHash<QString, FakeSyncServer::Record> subcategories = server.records(u"subcategories"_s);
    ASSERT_EQ(subcategories.size(), 1);
    // The link travels as the category's server id, which exists only once the category is
    // confirmed. The parent therefore has to be sent and answered before its child is put
    // together.
    EXPECT_EQ(subcategories.begin()->data[u"category_id"_s].toString(), categoryId);
    const QHash<QString, FakeSyncServer::Record> lines = server.records(u"bom_items"_s);
    ASSERT_EQ(lines.size(), 2);
    for (const FakeSyncServer::Record& line : lines)
        EXPECT_EQ(line.data[u"bom_id"_s].toString(), bomId);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 1);
    EXPECT_EQ(storedWithStatus<QBSubcategory>(u"synced"_s), 1);
    EXPECT_EQ(storedWithStatus<QBBOM>(u"synced"_s), 1);
    EXPECT_EQ(storedWithStatus<QBBOMItem>(u"synced"_s), 2);
    // Without a watermark the server hands back all it holds: these five,
    // this machine's own, which are not counted as pulled.
    EXPECT_EQ(result.itemsPulled, 0);
    // Each record once, a chunk for each type, then the pull.
    EXPECT_EQ(server.changesReceived().size(), 5);
    const QList<FakeHttpPeer::Request> sent = syncRequests();
    // Four types give four chunks, and the pull is the fifth request. The types are not mixed in
    // one chunk even though there are only five records.
    ASSERT_EQ(sent.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(bodyOf(sent[i])[u"skip_server_changes"_s].toBool(false)) << i;
    EXPECT_FALSE(bodyOf(sent[4]).contains(u"skip_server_changes"_s));
    // A step for each reply, each page of the pull but its last, and the end.
    ASSERT_EQ(progress.size(), 8);
    // Strictly rising: a repeated value would mean a step that reported no advance.
    for (qsizetype i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i][0].toDouble(), progress[i - 1][0].toDouble()) << i;
    EXPECT_EQ(progress.last()[0].toDouble(), 1.0);
}

TEST_F(CloudSyncRun, AnEditWhileItsChangeIsOnTheWayGoesOutNextTime)
{
    auto* item = context().create<QBInventoryItem>(u"Hinge"_s, u"HNG-1"_s, 5, Decimal(1), 0, 0);
    ASSERT_TRUE(context().save().ok());
    server.holdNextReply();

    auto pending = sync.performSync(context());
    // Once the reply is held, the server has already taken the create with quantity 5, so the edit
    // below falls between the sending and the confirmation.
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return backend.heldCount() == 1; }));
    // Gives the edit a later time than the change on its way.
    clock.advance(1000);
    item->setQuantity(7);
    item->markModified();
    backend.release();
    EXPECT_TRUE(QCoro::waitFor(std::move(pending)).success);

    ASSERT_TRUE(item->serverId().has_value());
    // The answer gives the record its server id but must not mark it synced, or the 7 would never
    // be sent.
    EXPECT_EQ(item->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(run().itemsPushed, 1);
    const QList<QJsonObject> received = server.changesReceived();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[1][u"action"_s].toString(), u"update"_s);
    EXPECT_EQ(received[1][u"data"_s][u"quantity"_s].toString(), u"7"_s);
    // The second change is an update with what differs from the confirmed content: the quantity is
    // in it, the unchanged name is not.
    EXPECT_FALSE(received[1][u"data"_s].toObject().contains(u"name"_s));
    EXPECT_EQ(item->syncStatusRaw(), u"synced"_s);
}

TEST_F(CloudSyncRun, AnEditDuringARunDoesNotShadowAnotherMachinesChangeOfItsRecord)
{
    server.shareBetweenDevices();
    auto* item = context().create<QBInventoryItem>(u"Hinge"_s, u"HNG-1"_s, 5, Decimal(1), 0, 0);
    ASSERT_TRUE(context().save().ok());
    ASSERT_TRUE(run().success);
    const QString serverId = item->serverId().value_or(QString());
    // The other machine raises the server to a quantity of 40 while this one still has version 1
    // and a quantity of 5.
    server.applyFromDevice(u"other"_s, QJsonObject{{u"entity"_s, u"inventory_items"_s},
                                                   {u"action"_s, u"update"_s},
                                                   {u"local_id"_s, u"L1"_s},
                                                   {u"server_id"_s, serverId},
                                                   {u"version"_s, 1},
                                                   {u"data"_s, QJsonObject{{u"quantity"_s, u"40"_s}}}});
    clock.advance(1000);
    item->setName(u"Hinge, brass"_s);
    item->markModified();
    ASSERT_TRUE(context().save().ok());
    server.holdNextReply();

    auto pending = sync.performSync(context());
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return backend.heldCount() == 1; }));
    clock.advance(1000);
    // A second edit, made while the rename is at the server. It keeps the record modified when the
    // answer comes, just as the quantity of 40 has to be taken in.
    item->setLocation(u"Drawer 4"_s);
    item->markModified();
    ASSERT_TRUE(context().save().ok());
    backend.release();
    EXPECT_TRUE(QCoro::waitFor(std::move(pending)).success);
    // The first run could send only the rename; this one carries the location as well.
    EXPECT_TRUE(run().success);

    const QJsonObject held = server.records(u"inventory_items"_s).value(serverId).data;
    // The local 5 was never an edit here, so it must not go over the other machine's 40.
    EXPECT_EQ(held[u"quantity"_s].toString(), u"40"_s);
    EXPECT_EQ(held[u"name"_s].toString(), u"Hinge, brass"_s);
    EXPECT_EQ(held[u"location"_s].toString(), u"Drawer 4"_s);
    EXPECT_EQ(item->quantity(), 40) << "the other machine's change is taken, not skipped";
    EXPECT_EQ(item->syncStatusRaw(), u"synced"_s);
    EXPECT_TRUE(sync.conflicts.isEmpty()) << "nothing was lost";
}

TEST_F(CloudSyncRun, ARecordDeletedWhileItsCreateIsOnTheWayIsDeletedThereNextTime)
{
    auto* category = context().create<QBCategory>(u"Short-lived"_s);
    ASSERT_TRUE(context().save().ok());
    server.holdNextReply();

    auto pending = sync.performSync(context());
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return backend.heldCount() == 1; }));
    clock.advance(1000);
    // The server already holds the record by now, so the row cannot just be dropped here; it has
    // to stay until its deletion has been sent.
    category->markDeleted();
    backend.release();
    EXPECT_TRUE(QCoro::waitFor(std::move(pending)).success);

    // The late answer still supplies the server id, without which the next run could not say what
    // to delete, and leaves the "deleted" status alone.
    ASSERT_TRUE(category->serverId().has_value());
    EXPECT_EQ(category->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(server.records(u"categories"_s).size(), 1);
    EXPECT_TRUE(run().success);
    EXPECT_TRUE(server.records(u"categories"_s).isEmpty());
    // Once the server has confirmed the deletion, the row is no longer kept as deleted.
    EXPECT_EQ(storedWithStatus<QBCategory>(u"deleted"_s), 0);
}

TEST_F(CloudSyncRun, AnEditUnsavedOnScreenStaysPendingWhenARunElsewhereConfirmsItsRecord)
{
    auto* item = context().create<QBInventoryItem>(u"Hinge"_s, u"HNG-1"_s, 5, Decimal(1), 0, 0);
    ASSERT_TRUE(context().save().ok());
    clock.advance(1000);
    item->setQuantity(9);
    item->markModified();
    {
        // The run uses a context of its own and so sees the saved quantity of 5; the 9 exists only
        // in the other context.
        ModelContext work(store.container());
        EXPECT_TRUE(QCoro::waitFor(sync.performSync(work)).success);
    }

    // The server id has to reach the unsaved object too: with it the next run sends an update,
    // without it a second create.
    ASSERT_TRUE(item->serverId().has_value());
    EXPECT_EQ(item->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(item->quantity(), 9);
    // Saving must write "modified" and 9 over the row that the other context has just confirmed.
    ASSERT_TRUE(context().save().ok());
    EXPECT_EQ(run().itemsPushed, 1);
    const QList<QJsonObject> received = server.changesReceived();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[1][u"action"_s].toString(), u"update"_s);
    EXPECT_EQ(received[1][u"data"_s][u"quantity"_s].toString(), u"9"_s);
}

TEST_F(CloudSyncRun, AnAnswerForAnotherLocalIdIsAppliedByItsServerId)
{
    auto* known = context().create<QBCategory>(u"Known"_s);
    known->setServerId(u"srv-known"_s);
    known->setSyncStatusRaw(u"modified"_s);
    auto* gone = context().create<QBCategory>(u"Gone"_s);
    gone->setServerId(u"srv-gone"_s);
    gone->markDeleted();
    ASSERT_TRUE(context().save().ok());

    // The local id belongs to no change that was sent, so the record is found by its server id and
    // still gets its status and version 4.
    sync.markSynced(u"not-of-this-run"_s, u"srv-known"_s, u"categories"_s, 4, context());
    sync.markSynced(u"not-of-this-run"_s, u"srv-gone"_s, u"categories"_s, std::nullopt, context());
    // The same answer a second time: the deleted record must stand in the list of pending hard
    // deletes just once.
    sync.markSynced(u"not-of-this-run"_s, u"srv-gone"_s, u"categories"_s, std::nullopt, context());
    // The right server id under another entity: the category must not be touched, so its version
    // stays 4 and does not become 9.
    sync.markSynced(u"not-of-this-run"_s, u"srv-known"_s, u"email_templates"_s, 9, context());

    EXPECT_EQ(known->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(known->syncVersion(), 4);
    EXPECT_EQ(sync.pendingHardDeletes(), QList<SyncableModel*>{gone});
    EXPECT_EQ(sync.fetchByServerId(QBCategory::entity(), u"srv-none"_s, context()), nullptr);
}

}

/*
 * Drives whole cloud sync runs against a fake server and checks both ends: the changes the server
 * received and the status left on the local rows. Each test fills the store, calls run() and then
 * reads the server's log beside the stored records. Server and store both live as long as the
 * test, so a second run starts from what the first one left, and its own requests or changes have
 * to be cut out of the whole list with mid(). The expected request counts follow from chunks of
 * 100 changes plus one closing request that carries none.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBWorkOrder.h"

#include "CategoryLog.h"
#include "CloudSyncRunFixture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>

#include <algorithm>

using namespace Qt::StringLiterals;

// A backlog sent in runs: type by type in the order of their links, a page
// of records at a time, each record once, every run ending with one pull.
namespace {

// Counts changes, not requests: a pull has an empty list and adds nothing, so chunks of 100 and 1
// followed by a pull give 101.
int changesIn(const QList<FakeHttpPeer::Request>& requests)
{
    int changes = 0;
    for (const FakeHttpPeer::Request& request : requests)
        changes += int(bodyOf(request)[u"changes"_s].toArray().size());
    return changes;
}

// Keeps the order of arrival, so last() on the result is the latest change sent for that entity.
QList<QJsonObject> receivedOf(const FakeSyncServer& server, const QString& entity)
{
    QList<QJsonObject> found;
    for (const QJsonObject& change : server.changesReceived()) {
        if (change[u"entity"_s].toString() == entity)
            found.append(change);
    }
    return found;
}

// 201 records need chunks of 100, 100 and 1. The budget runs out during the first, which leaves
// 101 for the second run.
TEST_F(CloudSyncRun, ARunItsBudgetStopsIsPausedWithItsCountsAndTheNextSendsOnlyTheRest)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    server.addServerChange(u"categories"_s, u"create"_s, u"other-1"_s, {{u"name"_s, u"Paint"_s}}, kRunStart);
    addCategories(201);
    bool first = true;
    // The time passes while the first request is being answered, so that chunk still counts and
    // the budget is found spent before the next. The exchange yields true once only; later
    // requests, those of the second run included, take no time. The 300'000 ms are the 300 seconds
    // in the logged line.
    server.onArrival([&](const QJsonObject&) {
        if (std::exchange(first, false))
            clock.advance(300'000);
    });
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    const SyncResult paused = run();

    EXPECT_TRUE(paused.success) << paused.errors.join(u", "_s).toStdString();
    // Asserted because the counts below are read through the paused member, which a run that was
    // not paused does not fill.
    ASSERT_TRUE(paused.isPaused());
    EXPECT_EQ(paused.paused->sent, 100);
    EXPECT_EQ(paused.paused->total, 201);
    EXPECT_EQ(paused.itemsPushed, 100);
    EXPECT_TRUE(log.lines().contains(u"Sync timed out after 300.000000s"_s));
    // A pause is no failure: the run reports success and the failure count stays at zero.
    EXPECT_EQ(sync.consecutiveFailures(), 0);
    // The hundred it sent and the one the pull brought.
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 101);
    // The budget spent, the run still ends with the server's changes.
    QList<FakeHttpPeer::Request> sent = syncRequests();
    // Request 0 is the chunk of 100 and request 1 the pull, so the size must hold before sent[1]
    // is read.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(bodyOf(sent[1])[u"changes"_s].toArray().isEmpty());
    EXPECT_FALSE(bodyOf(sent[1]).contains(u"skip_server_changes"_s));
    EXPECT_TRUE(storedWithServerId<QBCategory>(u"other-1"_s));
    EXPECT_EQ(APISyncService::lastSyncedAt(), QDateTime::fromString(FakeSyncServer::serverTime(1), Qt::ISODate));

    const SyncResult rest = run();

    EXPECT_TRUE(rest.success);
    EXPECT_FALSE(rest.isPaused());
    EXPECT_EQ(rest.itemsPushed, 101);
    // The request list runs on over both runs. Dropping the first run's two leaves chunks of 100
    // and 1 and the pull.
    sent = syncRequests().mid(2);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(changesIn(sent), 101);
    EXPECT_EQ(bodyOf(sent[0])[u"last_synced_at"_s].toString(), FakeSyncServer::serverTime(1));
    EXPECT_EQ(server.changesReceived().size(), 201);
    // The category added as a server change is not among these records, hence 201 here, while the
    // local store counts it and reaches 202.
    EXPECT_EQ(server.records(u"categories"_s).size(), 201);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 202);
}

TEST_F(CloudSyncRun, ABacklogOfMoreThanAPageGoesPageByPageEachRecordOnce)
{
    // A refused record stays unsynced at the head of its type: the walk
    // must pass it by and not read its page again.
    addCategories(2050);
    server.refuseWhen([](const QJsonObject& change) -> std::optional<FakeSyncServer::Refusal> {
        if (change[u"data"_s][u"name"_s] == u"Category 0"_s)
            return FakeSyncServer::Refusal{u"rejected"_s, {u"name: taken"_s}};
        return std::nullopt;
    });
    // A spy records only signals emitted after it is made, so it has to come before run().
    QSignalSpy progress(&sync, &APISyncService::runProgress);

    const SyncResult result = run();

    // A refused record does not fail the run; it shows up as one error and is missing from the
    // pushed count, 2050 - 1 = 2049.
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.itemsPushed, 2049);
    EXPECT_EQ(result.errors.size(), 1);
    // The refused change is counted here as well, so a second sending of any record would push
    // this above 2050.
    EXPECT_EQ(server.changesReceived().size(), 2050);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 2049);
    // 21 chunks and the pull, which brings the 2,049 back in two pages;
    // the share rises with each reply and the pull's first page to 1.
    ASSERT_EQ(syncRequests().size(), 22);
    ASSERT_EQ(progress.size(), 23);
    // Starts at 1 because each value is compared with the one before it; a repeated share fails
    // just as a falling one does.
    for (qsizetype i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i][0].toDouble(), progress[i - 1][0].toDouble()) << i;
    EXPECT_EQ(progress.last()[0].toDouble(), 1.0);
}

TEST_F(CloudSyncRun, ANewItemWithTenNewMovementsGoesOutAsElevenChangesInOneRun)
{
    auto* item = context().create<QBInventoryItem>(u"Hinge"_s, u"HNG-1"_s, 10, Decimal(1), 0, 0);
    for (int i = 0; i < 10; ++i)
        context().create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 1, Decimal(1), item);
    ASSERT_TRUE(context().save().ok());

    const SyncResult result = run();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_EQ(result.itemsPushed, 11);
    EXPECT_EQ(server.changesReceived().size(), 11);
    const QString itemId = item->serverId().value_or(QString());
    // Without this check an item that never got an id would compare equal to movements with an
    // empty item_id.
    ASSERT_FALSE(itemId.isEmpty());
    const QList<QJsonObject> movements = receivedOf(server, u"inventory_transactions"_s);
    ASSERT_EQ(movements.size(), 10);
    // Each movement is sent once, as a create that already holds the item's server id, so the
    // reply to the item's chunk must be taken in before the movements are written out.
    for (const QJsonObject& movement : movements) {
        EXPECT_EQ(movement[u"action"_s].toString(), u"create"_s);
        EXPECT_EQ(movement[u"data"_s][u"item_id"_s].toString(), itemId);
    }
    EXPECT_EQ(storedWithStatus<QBInventoryItem>(u"synced"_s), 1);
    EXPECT_EQ(storedWithStatus<QBInventoryTransaction>(u"synced"_s), 10);
    // The item's chunk, the movements' chunk and the pull.
    EXPECT_EQ(syncRequests().size(), 3);
}

// Both ends of the link are new and of one type, so the link can't be filled in until the server
// has given the other item its id. Three creates and one update make four changes.
TEST_F(CloudSyncRun, AnItemLinkedToAnotherNewItemAloneGoesTwice)
{
    auto* retail = context().create<QBInventoryItem>(u"Hinge"_s, u"HNG-1"_s, 10, Decimal(1), 0, 0);
    auto* wholesale = context().create<QBInventoryItem>(u"Hinge box"_s, u"HNG-B"_s, 2, Decimal(9), 0, 0);
    wholesale->setWholesaleLinkedItem(retail);
    context().create<QBInventoryItem>(u"Latch"_s, u"LAT-1"_s, 3, Decimal(2), 0, 0);
    ASSERT_TRUE(context().save().ok());

    EXPECT_TRUE(run().success);

    const QList<QJsonObject> items = receivedOf(server, u"inventory_items"_s);
    ASSERT_EQ(items.size(), 4);
    const QJsonObject again = items.last();
    EXPECT_EQ(again[u"action"_s].toString(), u"update"_s);
    EXPECT_EQ(again[u"data"_s][u"wholesale_linked_item_id"_s].toString(), retail->serverId().value_or(QString()));
    EXPECT_EQ(server.record(u"inventory_items"_s, wholesale->serverId().value_or(QString()))
                  ->data[u"wholesale_linked_item_id"_s]
                  .toString(),
              retail->serverId().value_or(QString()));
    EXPECT_EQ(storedWithStatus<QBInventoryItem>(u"synced"_s), 3);
}

TEST_F(CloudSyncRun, AnEmptyLinkIsLeftOutAndGoesEmptyOnlyWhereTheServerHoldsOne)
{
    auto* item = context().create<QBInventoryItem>(u"Hinge"_s, u"HNG-1"_s, 10, Decimal(1), 0, 0);
    auto* order = context().create<QBWorkOrder>(u"Fix the gate"_s);
    auto* used = context().create<QBInventoryTransaction>(InventoryTransactionType::WorkOrderUsage, -1, Decimal(1), item);
    used->setWorkOrder(order);
    ASSERT_TRUE(context().save().ok());
    ASSERT_TRUE(run().success);
    const QString usedId = used->serverId().value_or(QString());
    // Makes sure the server really holds the link, since the first case below depends on it.
    ASSERT_TRUE(server.record(u"inventory_transactions"_s, usedId)->data.contains(u"work_order_id"_s));

    used->setWorkOrder(nullptr);
    used->markModified();
    item->setQuantity(11);
    item->markModified();
    context().create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 1, Decimal(1), item);
    ASSERT_TRUE(context().save().ok());
    // Taken before the second run so that mid(before) leaves just its three changes: the changed
    // movement, the changed item and the new movement.
    const qsizetype before = server.changesReceived().size();
    ASSERT_TRUE(run().success);

    struct Case {
        QString entity;
        QString action;
        QString link;
        // Absent: the key is left out.
        std::optional<QString> sent;
    };
    // An empty QString expects the key with an empty value, nullopt expects no key. Only the first
    // link was ever held by the server; the others were never set.
    const Case cases[] = {
        {u"inventory_transactions"_s, u"update"_s, u"work_order_id"_s, QString()},
        {u"inventory_transactions"_s, u"create"_s, u"work_order_id"_s, std::nullopt},
        {u"inventory_items"_s, u"update"_s, u"wholesale_linked_item_id"_s, std::nullopt},
        {u"inventory_items"_s, u"update"_s, u"category_id"_s, std::nullopt},
    };
    const QList<QJsonObject> received = server.changesReceived().mid(before);
    ASSERT_EQ(received.size(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.entity + u' ' + c.action + u' ' + c.link).toStdString());
        // The first match is enough because the three changes differ in their pair of entity and
        // action.
        const auto change = std::find_if(received.cbegin(), received.cend(), [&c](const QJsonObject& sent) {
            return sent[u"entity"_s].toString() == c.entity && sent[u"action"_s].toString() == c.action;
        });
        ASSERT_NE(change, received.cend());
        const QJsonObject data = (*change)[u"data"_s].toObject();
        EXPECT_EQ(data.contains(c.link), c.sent.has_value());
        if (c.sent) {
            // The default tells an empty string from a null or a value of another type: those give
            // "absent" and fail, where a plain toString() would give an empty string for them too.
            EXPECT_EQ(data[c.link].toString(u"absent"_s), *c.sent);
        }
    }
    // The server left the cleared link out of the movement's data.
    EXPECT_FALSE(server.record(u"inventory_transactions"_s, usedId)->data.contains(u"work_order_id"_s));
}

}

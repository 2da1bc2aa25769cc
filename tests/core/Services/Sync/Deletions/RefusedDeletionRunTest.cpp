/*
 * Runs a sync in which the server refuses this machine's deletion because another device changed
 * the row in the meantime, then a second run that settles it. The fake server is first brought to
 * version 2 of srv-1, while the local row is marked deleted at version 1. An item is restored and
 * later read in full, whereas a movement without an item stays deleted and is sent again with the
 * newer version.
 */
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"

#include "../CloudSyncRunFixture.h"

using namespace Qt::StringLiterals;

namespace {

// Builds one change as another device would send it. A create passes an empty server id, and the
// later calls address the row it made as srv-1.
QJsonObject otherMachinesChange(const char* action, const char* serverId, const QJsonObject& data,
                                const QString& entity = u"inventory_items"_s)
{
    return {{u"entity"_s, entity}, {u"action"_s, QString::fromLatin1(action)},
            {u"server_id"_s, QString::fromLatin1(serverId)}, {u"local_id"_s, u"L"_s}, {u"data"_s, data}};
}

}

TEST_F(CloudSyncRun, ARefusedDeletionThePullBringsNothingOfIsReadInFullAtTheNextRun)
{
    server.shareBetweenDevices();
    server.carryServerCopy(false);
    server.applyFromDevice(u"other"_s, otherMachinesChange("create", "", {{u"name"_s, u"Drill"_s}, {u"sku"_s, u"D"_s}}));
    server.applyFromDevice(u"other"_s, otherMachinesChange("update", "srv-1", {{u"name"_s, u"Drill Pro"_s}}));
    auto* drill = context().create<QBInventoryItem>(u"Drill"_s, u"D"_s, 0, Decimal(), 0, 0);
    drill->setServerId(u"srv-1"_s);
    drill->setSyncStatusRaw(u"synced"_s);
    // The other device's create and update have taken srv-1 to version 2, so a deletion based on
    // version 1 is out of date and is refused.
    drill->setSyncVersion(1);
    drill->markDeleted();
    ASSERT_TRUE(context().save().ok());
    // The rename came before this machine's watermark: no pull after it brings it.
    APISyncService::setLastSyncedAt(QDateTime(QDate(2025, 3, 2), QTime(0, 0), Qt::UTC));

    ASSERT_TRUE(run().success);
    EXPECT_EQ(storedWithStatus<QBInventoryItem>(u"synced"_s), 1) << "kept, never made final";
    EXPECT_EQ(drill->name(), u"Drill"_s);
    EXPECT_TRUE(sync.conflicts.contains(QStringList{u"inventory_items"_s, u"srv-1"_s, u"server"_s}));
    // The restored row still has its old name, and the watermark already lies past the rename. The
    // flag makes the next run read the items in full, which is the way the new name can still
    // arrive.
    EXPECT_TRUE(APISyncService::isFullPullDue(u"inventory_items"_s));

    ASSERT_TRUE(run().success);
    EXPECT_EQ(drill->name(), u"Drill Pro"_s);
    EXPECT_EQ(drill->syncVersion(), 2);
    // The flag must be lowered once the full read has succeeded, or later runs would read the
    // items in full again.
    EXPECT_FALSE(APISyncService::isFullPullDue(u"inventory_items"_s));
    ASSERT_TRUE(server.record(u"inventory_items"_s, u"srv-1"_s));
    EXPECT_FALSE(server.record(u"inventory_items"_s, u"srv-1"_s)->deleted);
    APISyncService::setFullPullDue(u"inventory_items"_s, false);
}

TEST_F(CloudSyncRun, ARefusedDeletionOfAMovementWhoseItemIsGoneGoesAgainAsOfTheServersVersion)
{
    server.shareBetweenDevices();
    const QString movements = u"inventory_transactions"_s;
    server.applyFromDevice(u"other"_s, otherMachinesChange("create", "", {{u"quantity"_s, u"2"_s}}, movements));
    server.applyFromDevice(u"other"_s, otherMachinesChange("update", "srv-1", {{u"notes"_s, u"late"_s}}, movements));
    // The movement has no item, so bringing it back after the refusal would leave a live movement
    // belonging to nothing. This is what sets it apart from the item in the test above.
    auto* orphan = context().create<QBInventoryTransaction>(InventoryTransactionType::Sale, 2, Decimal(3), nullptr);
    orphan->setServerId(u"srv-1"_s);
    orphan->setSyncVersion(1);
    orphan->markDeleted();
    ASSERT_TRUE(context().save().ok());

    ASSERT_TRUE(run().success);
    EXPECT_EQ(storedWithStatus<QBInventoryTransaction>(u"deleted"_s), 1) << "never a movement of no item again";
    // The first run takes over version 2 but keeps the deletion pending. The second run then sends
    // it as of version 2, which matches the server, and it is accepted.
    EXPECT_EQ(orphan->syncVersion(), 2);

    ASSERT_TRUE(run().success);
    EXPECT_EQ(storedWithStatus<QBInventoryTransaction>(u"deleted"_s), 0);
    EXPECT_TRUE(server.record(movements, u"srv-1"_s)->deleted);
}

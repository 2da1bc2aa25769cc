/*
 * Runs the cloud sync service against the fake server and lets it merge what it pulls into the
 * test's store. Each test queues server changes, performs a run and then looks at the stored rows,
 * the conflict log and the watermark from which the next pull starts. Together they cover a clean
 * merge, a change to a row whose deletion has just gone through, and a store that cannot be read
 * midway, where the watermark must not move so that the next run brings the same changes again.
 */
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"

#include "CloudSyncRunFixture.h"
#include "StoreFiles.h"

using namespace Qt::StringLiterals;

namespace {

// Runs with the service's own merge of the server's changes.
class ServerChangeRun : public CloudSyncRun {
protected:
    // The conflict log is a setting, not a row of the test's store, so it has to be removed
    // separately or its entries would reach the next test.
    void TearDown() override
    {
        APISyncService::conflictLogSetting().remove();
        CloudSyncRun::TearDown();
    }

    // Waits in an event loop until the coroutine is done, so the test can go on as if the run were
    // an ordinary call.
    SyncResult mergingRun() { return QCoro::waitFor(backend.sync.performSync(context())); }
};

}

TEST_F(ServerChangeRun, EveryPulledChangeIsMergedAndSavedAndTheWatermarkMoves)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    server.addServerChange(u"categories"_s, u"create"_s, u"S-90"_s, {{u"name"_s, u"Paint"_s}}, kRunStart);
    server.addServerChange(u"customers"_s, u"create"_s, u"S-91"_s, {{u"first_name"_s, u"Ann"_s}}, kRunStart);
    // S-92 links to S-93, which comes after it in the reply. The link therefore cannot be settled
    // at the moment S-92 is read.
    server.addServerChange(u"inventory_items"_s, u"create"_s, u"S-92"_s,
                           {{u"name"_s, u"Bench"_s}, {u"wholesale_linked_item_id"_s, u"S-93"_s}}, kRunStart);
    server.addServerChange(u"inventory_items"_s, u"create"_s, u"S-93"_s, {{u"name"_s, u"Bench kit"_s}}, kRunStart);

    const SyncResult result = mergingRun();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_EQ(result.itemsPulled, 4);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 1);
    EXPECT_EQ(storedWithStatus<QBCustomer>(u"synced"_s), 1);
    EXPECT_EQ(storedWithStatus<QBInventoryItem>(u"synced"_s), 2);
    // The new watermark is the server's time and not this machine's, so a local clock that runs
    // ahead cannot make the next pull skip changes.
    EXPECT_EQ(APISyncService::lastSyncedAt(), QDateTime::fromString(FakeSyncServer::serverTime(0), Qt::ISODate));
    // Read through a new context to show that the link was saved and is not merely set on the
    // objects in memory.
    ModelContext fresh(store.container());
    for (const QBInventoryItem* item : fresh.fetch(FetchDescriptor<QBInventoryItem>()).valueOr({})) {
        if (item->name() == u"Bench"_s) {
            ASSERT_NE(item->wholesaleLinkedItem(), nullptr);
            EXPECT_EQ(item->wholesaleLinkedItem()->name(), u"Bench kit"_s) << "linked to an item later in the reply";
        }
    }
}

TEST_F(ServerChangeRun, AChangeToARowWhoseDeletionTheServerConfirmedInTheRunLeavesItToGo)
{
    // The row has a server id, so marking it deleted leaves a deletion for the run to send before
    // it merges the pull.
    auto* gone = context().create<QBCategory>(u"Gone"_s);
    gone->setServerId(u"S-7"_s);
    gone->markDeleted();
    ASSERT_TRUE(context().save().ok());
    // Stamped a minute after the run's start, so the change is newer than the deletion; even so it
    // must not bring the row back.
    server.addServerChange(u"categories"_s, u"update"_s, u"S-7"_s, {{u"name"_s, u"Renamed"_s}},
                           kRunStart.addSecs(60));

    const SyncResult result = mergingRun();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_TRUE(gone->isDeleted());
    // Neither a live row nor a pending deletion may remain; the sum is 0 only when both counts
    // are.
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s) + storedWithStatus<QBCategory>(u"deleted"_s), 0);
    EXPECT_TRUE(APISyncService::loadConflictLog().isEmpty()) << "no conflict: the deletion went through";
}

TEST_F(ServerChangeRun, ALookupThatCannotReadTheStoreFailsThePullWithItsPageNotKept)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    // The bolt's category is stored and synced beforehand, so a failed lookup during the merge
    // means an unreadable table and not a missing category. Taking one for the other would clear a
    // good link.
    auto* fasteners = context().create<QBCategory>(u"Fasteners"_s);
    fasteners->setServerId(u"S-C"_s);
    fasteners->setSyncStatusRaw(u"synced"_s);
    auto* bolt = context().create<QBInventoryItem>(u"Bolt"_s, u"BLT-1"_s, 10, Decimal(1), 0, 0);
    bolt->setServerId(u"S-1"_s);
    bolt->setCategory(fasteners);
    bolt->setSyncStatusRaw(u"synced"_s);
    ASSERT_TRUE(context().save().ok());
    server.addServerChange(u"customers"_s, u"create"_s, u"S-9"_s, {{u"first_name"_s, u"Ann"_s}}, kRunStart);
    server.addServerChange(u"inventory_items"_s, u"update"_s, u"S-1"_s,
                           {{u"name"_s, u"Bolt M4"_s}, {u"category_id"_s, u"S-C"_s}}, kRunStart);
    // The categories cannot be read once the request is in: the item's link
    // to its category is not found, though the category is there.
    server.afterApplying([this](const QJsonObject&) {
        // Renaming the table makes queries on QBCategory fail while the other tables stay
        // readable, so the customer can be merged and the item cannot.
        StoreFiles::runSql(store.path(), "ALTER TABLE QBCategory RENAME TO Unreadable");
    });

    const SyncResult result = mergingRun();
    server.afterApplying({});
    // The table gets its name back before anything is checked, because the checks below and the
    // second run both read categories.
    StoreFiles::runSql(store.path(), "ALTER TABLE Unreadable RENAME TO QBCategory");

    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.errors.value(0).contains(u"QBCategory"_s)) << result.errors.join(u", "_s).toStdString();
    // The watermark stays although the customer was saved. Had it moved, the bolt's change would
    // lie behind it and not be pulled again.
    EXPECT_EQ(APISyncService::lastSyncedAt(), kEarlierWatermark);
    ModelContext fresh(store.container());
    // The customers come before the items and were saved in a page of
    // their own; merging them again next run is harmless.
    EXPECT_EQ(fresh.fetchCount<QBCustomer>().valueOr(-1), 1);
    const QList<QBInventoryItem*> items = fresh.fetch<QBInventoryItem>().value();
    ASSERT_EQ(items.size(), 1);
    // Neither the new name nor a cleared category was saved: a change whose link could not be
    // looked up is dropped whole, not in part.
    EXPECT_EQ(items[0]->name(), u"Bolt"_s);
    ASSERT_TRUE(items[0]->category());
    EXPECT_EQ(items[0]->category()->name(), u"Fasteners"_s);

    const SyncResult again = mergingRun();
    EXPECT_TRUE(again.success) << again.errors.join(u", "_s).toStdString();
    // The customer is pulled a second time and matched to the row already stored, so there is
    // still one and not two.
    EXPECT_EQ(storedWithStatus<QBCustomer>(u"synced"_s), 1);
    EXPECT_EQ(bolt->name(), u"Bolt M4"_s);
    EXPECT_EQ(bolt->category(), fasteners);
}

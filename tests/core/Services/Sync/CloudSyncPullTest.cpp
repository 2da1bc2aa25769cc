#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"

#include "CloudSyncRunFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// The pull that ends every run, with the service's own merge, against a
// backend holding more than a page of records.
class CloudSyncPull : public CloudSyncRun {
protected:
    void SetUp() override
    {
        CloudSyncRun::SetUp();
        backend.sync.setSleeper(recordingSleeper());
    }
    SyncResult mergingRun() { return QCoro::waitFor(backend.sync.performSync(context())); }

    int storedItems()
    {
        ModelContext fresh(store.container());
        return fresh.fetchCount<QBInventoryItem>().valueOr(-1);
    }
    static QString itemId(int i) { return u"I-%1"_s.arg(i); }
};

}

TEST_F(CloudSyncPull, AReplyOfSeveralPagesIsSavedPageByPageWithEveryLinkAcrossThem)
{
    // Each item is linked to its category, a record type the server may send
    // after the items, and to an item half the reply away, on another page.
    constexpr int kItems = 4500;
    server.holdRecord(u"categories"_s, u"C-1"_s, {{u"name"_s, u"Hardware"_s}}, u"other"_s);
    for (int i = 0; i < kItems; ++i) {
        server.holdRecord(u"inventory_items"_s, itemId(i),
                          {{u"name"_s, u"Item %1"_s.arg(i)},
                           {u"sku"_s, u"SKU-%1"_s.arg(i)},
                           {u"category_id"_s, u"C-1"_s},
                           {u"wholesale_linked_item_id"_s, itemId((i + kItems / 2) % kItems)}},
                          u"other"_s);
    }
    // What the store holds each time the run tells its progress.
    QList<int> storedAtProgress;
    QObject::connect(&backend.sync, &APISyncService::runProgress, &backend.sync,
                     [this, &storedAtProgress](double) { storedAtProgress.append(storedItems()); });

    const SyncResult result = mergingRun();

    ASSERT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_EQ(result.itemsPulled, kItems + 1);
    EXPECT_EQ(APISyncService::lastSyncedAt(), QDateTime::fromString(FakeSyncServer::serverTime(0), Qt::ISODate));
    // Saved a page at a time while the pull went on, not all at its end.
    ASSERT_GE(storedAtProgress.size(), 3);
    EXPECT_TRUE(std::any_of(storedAtProgress.cbegin(), storedAtProgress.cend(),
                            [](int stored) { return stored > 0 && stored < kItems; }));
    EXPECT_TRUE(std::is_sorted(storedAtProgress.cbegin(), storedAtProgress.cend()));
    EXPECT_EQ(storedAtProgress.last(), kItems);
    ModelContext fresh(store.container());
    const QList<QBInventoryItem*> items = fresh.fetch<QBInventoryItem>().value();
    ASSERT_EQ(items.size(), kItems);
    int linked = 0;
    for (const QBInventoryItem* item : items) {
        ASSERT_TRUE(item->category()) << item->name().toStdString();
        EXPECT_EQ(item->category()->name(), u"Hardware"_s);
        const int i = item->serverId()->mid(2).toInt();
        const QBInventoryItem* partner = item->wholesaleLinkedItem();
        ASSERT_TRUE(partner) << item->name().toStdString();
        EXPECT_EQ(partner->serverId(), itemId((i + kItems / 2) % kItems));
        EXPECT_EQ(item->syncStatusRaw(), u"synced"_s);
        ++linked;
    }
    EXPECT_EQ(linked, kItems);
}

TEST_F(CloudSyncPull, AReplyCutOffKeepsTheWatermarkAndTheNextRunMergesItAll)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    for (int i = 0; i < 3; ++i) {
        server.addServerChange(u"categories"_s, u"create"_s, u"C-%1"_s.arg(i), {{u"name"_s, u"Shelf %1"_s.arg(i)}},
                               kRunStart);
    }
    // Every attempt breaks off inside the second change.
    server.cutRepliesWithChanges(3, 300);

    const SyncResult cut = mergingRun();

    EXPECT_FALSE(cut.success);
    ASSERT_EQ(cut.errors.size(), 1);
    EXPECT_EQ(cut.itemsPulled, 0);
    EXPECT_EQ(waits.size(), 2) << "tried as often as a chunk";
    EXPECT_EQ(APISyncService::lastSyncedAt(), kEarlierWatermark);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 0) << "nothing of a broken reply applied";
    EXPECT_EQ(backend.sync.consecutiveFailures(), 1);

    const SyncResult whole = mergingRun();

    EXPECT_TRUE(whole.success) << whole.errors.join(u", "_s).toStdString();
    EXPECT_EQ(whole.itemsPulled, 3);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 3);
    EXPECT_GT(*APISyncService::lastSyncedAt(), kEarlierWatermark);
}

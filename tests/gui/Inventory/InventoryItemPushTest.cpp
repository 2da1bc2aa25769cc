/*
 * Checks the push of one saved item to its sync providers and then to its linked items, and what
 * the sync manager reports meanwhile. run() returns while its first call is still pending; the
 * fake integration records each call and holds it until releaseNext(), so a test can look at the
 * manager between two steps. The order is Google, Square, Shopify, propagate, without the
 * providers that are switched off.
 */
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Services/Sync/Manager/SyncManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

class InventoryItemPushTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        item = store.context().create<QBInventoryItem>(u"Bolt"_s, u"B-1"_s, 4, Decimal(1), 0, 0);
        ASSERT_TRUE(store.context().save());
    }

    // Lets every call end, one after the other, as each starts.
    void releaseAll(int expectedCalls)
    {
        for (int i = 0; i < expectedCalls; ++i) {
            // Exactly one call may be waiting, so overlapping calls fail here too.
            ASSERT_TRUE(waitUntil([&] { return fake.waiting() == 1; })) << "call " << i;
            fake.releaseNext();
        }
    }

    TempStore store;
    QBInventoryItem* item = nullptr;
    SyncManager manager;
    FakeItemIntegration fake;
};

}

TEST_F(InventoryItemPushTest, OneProviderShowsItsItemWhileItWaits)
{
    // The three switches are Google, Square and Shopify in that order, so only Square is on.
    InventoryItemPush::run(item, {false, true, false}, manager, fake.integration());
    EXPECT_EQ(fake.calls, QStringList{u"square"_s});
    EXPECT_TRUE(manager.isSyncing());
    EXPECT_EQ(manager.syncProgress(), 0.0);
    EXPECT_EQ(manager.currentOperation(), u"Syncing Bolt..."_s);

    fake.releaseNext();
    ASSERT_TRUE(waitUntil([&] { return fake.calls.size() == 2; }));
    EXPECT_EQ(fake.calls, (QStringList{u"square"_s, u"propagate"_s}));
    EXPECT_TRUE(manager.isSyncing()) << "still held while the linked items follow";
    fake.releaseNext();
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));
    EXPECT_EQ(manager.syncProgress(), 1.0);
    EXPECT_EQ(manager.currentOperation(), std::nullopt);
}

TEST_F(InventoryItemPushTest, EveryProviderInTurnThenTheLinkedItems)
{
    InventoryItemPush::run(item, {true, true, true}, manager, fake.integration());
    releaseAll(4);
    EXPECT_EQ(fake.calls, (QStringList{u"google"_s, u"square"_s, u"shopify"_s, u"propagate"_s}));
    EXPECT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));
}

TEST_F(InventoryItemPushTest, NoProviderLeavesTheManagerAloneAndStillPropagates)
{
    QSignalSpy syncing(&manager, &SyncManager::isSyncingChanged);
    QSignalSpy progress(&manager, &SyncManager::syncProgressChanged);
    QSignalSpy operation(&manager, &SyncManager::currentOperationChanged);
    InventoryItemPush::run(item, {}, manager, fake.integration());
    releaseAll(1);
    EXPECT_EQ(fake.calls, QStringList{u"propagate"_s});
    // Gives a late signal time to arrive, as a count of zero taken at once would prove little.
    QTest::qWait(10);
    EXPECT_EQ(syncing.count() + progress.count() + operation.count(), 0);
}

TEST_F(InventoryItemPushTest, APushEndingDuringAnotherRunLeavesTheRunBusy)
{
    // Stands for a longer run already under way. The push ends inside it, and only the run's own
    // endSync() may clear the busy state.
    manager.beginMultiSync(3);
    manager.advanceStep(u"Square push..."_s);
    InventoryItemPush::run(item, {true, false, false}, manager, fake.integration());
    releaseAll(2);
    QTest::qWait(10);
    EXPECT_TRUE(manager.isSyncing());
    manager.endSync();
    EXPECT_FALSE(manager.isSyncing());
}

TEST_F(InventoryItemPushTest, UsesTheNameAsItReadsWhenEachCallStarts)
{
    InventoryItemPush::run(item, {false, false, true}, manager, fake.integration());
    // The Shopify call started within run() and has recorded "Bolt"; propagate starts after the
    // rename and records "Bolt M6".
    item->setName(u"Bolt M6"_s);
    releaseAll(2);
    EXPECT_EQ(fake.names, (QStringList{u"Bolt"_s, u"Bolt M6"_s}));
    EXPECT_EQ(fake.calls, (QStringList{u"shopify"_s, u"propagate"_s})) << "the switches as they were at the start";
}

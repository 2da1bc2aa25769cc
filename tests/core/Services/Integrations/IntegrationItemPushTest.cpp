/*
 * Pushes single items to a test shop and checks the refusals, their order, and what a successful
 * push writes back to the item. Two stores are in play: db holds the local items, while store is
 * the shop side, which records requests and stock. A refused push must leave the shop's request
 * list empty. Service, keychain and clock come from the shared fixture, so tests change them in
 * place before pushing.
 */
#include "ShopifyPushFixture.h"

#include "Models/SyncStatus.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins the GoogleTest base with the push fixture, which supplies the helpers and members used
// below.
class IntegrationItemPushTest : public ::testing::Test, public ShopifyPushFixture {};

}

// The container first, then the item, then the provider text, compared
// exactly; the result is named after whatever text was passed.
TEST_F(IntegrationItemPushTest, TheChecksComeInTheirOrder)
{
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    service->setModelContainer(nullptr);
    for (const auto& [provider, integration] : {std::pair{u"shopify"_s, u"Shopify"_s},
                                                {u"etsy"_s, u"Etsy"_s},
                                                {QString(), QString()}}) {
        const SyncResult result = pushItem(mug, provider);
        EXPECT_EQ(result.integration, integration);
        EXPECT_EQ(result.errors, QStringList{u"Model container not available"_s});
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.itemsPushed, 0);
    }

    service->setModelContainer(&db.container());
    // "etsy" would fail as an unknown provider too; getting the item error shows that the item is
    // checked first.
    EXPECT_EQ(pushItem(nullptr, u"etsy"_s).errors, QStringList{u"Item not found"_s});
    // An item that was never saved to the store counts as not found, just like a null one.
    const auto unsaved = item(u"Loose"_s, u"L-1"_s, 1);
    EXPECT_EQ(pushItem(unsaved.get()).errors, QStringList{u"Item not found"_s});

    struct Case {
        QString provider;
        QString integration;
        QString error;
    };
    // The capital in "Shopify" makes it unknown, while "square" and "google" are known and get as
    // far as the connection check.
    const Case cases[] = {
        {u"Shopify"_s, u"Shopify"_s, u"Unknown provider: Shopify"_s},
        {QString(), QString(), u"Unknown provider: "_s},
        {u"square"_s, u"Square"_s, u"Not connected"_s},
        {u"google"_s, u"Google"_s, u"Not connected"_s},
    };
    for (const Case& test : cases) {
        const SyncResult result = pushItem(mug, test.provider);
        EXPECT_FALSE(result.success) << test.provider.toStdString();
        EXPECT_EQ(result.integration, test.integration);
        EXPECT_EQ(result.errors, QStringList{test.error});
        EXPECT_EQ(result.itemsPushed, 0);
    }
    EXPECT_TRUE(store.requests().isEmpty());
}

TEST_F(IntegrationItemPushTest, WithoutATokenNothingIsSent)
{
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    // The item is ready to be pushed, so the missing token is the only reason for the refusal.
    keychain.clearProviderTokens(u"shopify"_s);

    const SyncResult result = pushItem(mug);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.integration, u"Shopify"_s);
    EXPECT_EQ(result.errors, QStringList{u"Not connected"_s});
    EXPECT_TRUE(store.requests().isEmpty());
    const QBInventoryItem* kept = stored(u"Mug"_s);
    EXPECT_EQ(kept->shopifyVariantId(), std::nullopt);
    EXPECT_EQ(kept->lastShopifySyncedQty(), std::nullopt);
}

// The ids and the pushed quantity a push writes are no change of the
// shop's data: a synced item stays synced and cloud sync sends nothing.
TEST_F(IntegrationItemPushTest, ASuccessfulPushLeavesASyncedItemSynced)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 6);
    // Remembered before it is cleared below, to check later that the push finds the same id again
    // and stores it.
    const std::optional<qint64> inventoryItem = mug->shopifyInventoryItemId();
    // Found again through the variant, as after an import that kept no id.
    mug->setShopifyInventoryItemId(std::nullopt);
    // The item has to start out as synced, or the check that it stays synced would prove nothing.
    mug->confirmSynced(u"server-1"_s, 1);
    save();
    const QDateTime stamped = mug->lastModifiedLocally();
    // After this, a push that wrongly stamped the item as modified locally would leave a time one
    // minute later.
    clock.advance(60'000);

    const SyncResult result = pushItem(mug);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.integration, u"Shopify"_s);
    EXPECT_EQ(result.itemsPushed, 1);
    EXPECT_EQ(result.itemsPulled, 0);
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_TRUE(result.warnings.isEmpty());
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 1);
    EXPECT_EQ(store.onHand(*inventoryItem, workshop), 6);

    const QBInventoryItem* pushed = stored(u"Mug"_s);
    EXPECT_EQ(pushed->syncStatus(), SyncStatus::Synced);
    EXPECT_EQ(pushed->lastModifiedLocally(), stamped);
    EXPECT_EQ(pushed->shopifyInventoryItemId(), inventoryItem);
    // The pushed count becomes the baseline against which a later import measures remote changes.
    EXPECT_EQ(pushed->lastShopifySyncedQty(), 6);
    EXPECT_TRUE(pushed->syncToShopify());
}

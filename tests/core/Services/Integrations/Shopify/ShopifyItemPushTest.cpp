#include "ShopifyPushFixture.h"

#include "Models/SyncStatus.h"

#include "StoreFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Fault = FakeShopify::Fault;

class ShopifyItemPushTest : public ::testing::Test, public ShopifyPushFixture {
protected:
    void switchQuantitiesOff()
    {
        db.context().create<QBSyncConfig>(u"shopify"_s)->setSyncQuantity(false);
        save();
    }
};

}

// The first variant listed with exactly the SKU is the item's; no product
// is made for it.
TEST_F(ShopifyItemPushTest, TheFirstVariantWithTheExactSkuIsTaken)
{
    shopVariant(u"abc"_s);
    const FakeShopify::Variant first = shopVariant(u"ABC"_s);
    shopVariant(u"ABC"_s);
    QBInventoryItem* item = flagged(u"Anvil"_s, u"ABC"_s, 2);

    const SyncResult result = pushItem(item);
    EXPECT_TRUE(result.success) << result.summary().toStdString();
    const QBInventoryItem* pushed = stored(u"Anvil"_s);
    EXPECT_EQ(pushed->shopifyVariantId(), first.id);
    EXPECT_EQ(pushed->shopifyProductId(), productOf(first.id));
    EXPECT_EQ(pushed->shopifyInventoryItemId(), first.inventoryItemId);
    EXPECT_EQ(requestsOf(u"productSet"_s), 0);
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 1);
}

// Without the listing a variant with the SKU may be there unseen: the push
// fails with the listing's own failure rather than make a second product.
TEST_F(ShopifyItemPushTest, AListingThatFailsFailsThePush)
{
    shopVariant(u"ABC"_s);
    QBInventoryItem* item = flagged(u"Anvil"_s, u"ABC"_s, 2);
    const auto failListing = [this] {
        for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
            store.fail(u"products"_s, {Fault::Kind::ServerError});
    };
    failListing();
    const ProviderResult<QList<ShopifyProduct>> listing = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_FALSE(listing.ok());
    failListing();

    const SyncResult result = pushItem(item);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(result.errors, QStringList{listing.error().description()});
    EXPECT_EQ(requestsOf(u"productSet"_s), 0);
    EXPECT_EQ(stored(u"Anvil"_s)->shopifyVariantId(), std::nullopt);
}

TEST_F(ShopifyItemPushTest, AnItemWithoutSkuIsCreatedWithoutAListing)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* item = flagged(u"Loose part"_s, QString(), 4);

    ASSERT_TRUE(pushItem(item).success);
    EXPECT_EQ(requestsOf(u"products"_s), 0);
    EXPECT_EQ(requestsOf(u"productSet"_s), 1);
    const QBInventoryItem* pushed = stored(u"Loose part"_s);
    ASSERT_NE(pushed->shopifyVariantId(), std::nullopt);
    EXPECT_EQ(productOf(*pushed->shopifyVariantId()), pushed->shopifyProductId());
    EXPECT_EQ(store.onHand(pushed->shopifyInventoryItemId().value_or(0), workshop), 4);
    EXPECT_EQ(pushed->lastShopifySyncedQty(), 4);
}

// With quantities switched off neither an update nor a creation sends
// stock, and neither takes a baseline: the shop's counts stood for nothing
// here, and once quantities are on the new product is sent its stock whole.
TEST_F(ShopifyItemPushTest, WithQuantitiesOffNoStockIsSentAndNoBaselineIsTaken)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    switchQuantitiesOff();
    QBInventoryItem* listedItem = listed(u"Mug"_s, u"MUG-1"_s, 5);
    QBInventoryItem* newItem = flagged(u"Cup"_s, u"CUP-1"_s, 8);

    ASSERT_TRUE(pushItem(listedItem).success);
    ASSERT_TRUE(pushItem(newItem).success);
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 1);
    EXPECT_EQ(requestsOf(u"productSet"_s), 1);
    EXPECT_EQ(requestsOf(u"inventorySetQuantities"_s), 0);
    EXPECT_EQ(stored(u"Mug"_s)->lastShopifySyncedQty(), std::nullopt);
    EXPECT_EQ(stored(u"Cup"_s)->lastShopifySyncedQty(), std::nullopt);
}

// A product made whose stock the shop refused stands and keeps its ids, or
// the next push would make it again; but the push fails and the item holds
// no baseline: the new product holds none of that stock, so the next push
// sends it whole.
TEST_F(ShopifyItemPushTest, AStockRefusalAfterACreationFailsThePushAndKeepsTheBaseline)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* item = flagged(u"Cup"_s, u"CUP-1"_s, 8);
    item->setLastShopifySyncedQty(3);
    save();
    store.fail(u"inventorySetQuantities"_s, {Fault::Kind::UserErrors, {}, {u"Quantity too high"_s}});

    const SyncResult result = pushItem(item);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errors,
              QStringList{u"The stock of “Cup” at Workshop could not be set: GraphQL inventory error: Quantity too high"_s});
    const QBInventoryItem* pushed = stored(u"Cup"_s);
    EXPECT_NE(pushed->shopifyVariantId(), std::nullopt);
    EXPECT_EQ(pushed->lastShopifySyncedQty(), std::nullopt);

    ASSERT_TRUE(pushItem(stored(u"Cup"_s)).success);
    EXPECT_EQ(requestsOf(u"productSet"_s), 1);
    EXPECT_EQ(store.onHand(stored(u"Cup"_s)->shopifyInventoryItemId().value_or(0), workshop), 8);
}

// A product id found through the variant is kept although the update then
// fails; an id found for a variant the store no longer has is not.
TEST_F(ShopifyItemPushTest, AFailedUpdateKeepsOnlyTheProductIdItSaved)
{
    const FakeShopify::Variant variant = shopVariant(u"MUG-1"_s);
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 5);
    mug->setShopifyVariantId(variant.id);
    QBInventoryItem* gone = flagged(u"Gone"_s, u"GONE-1"_s, 2);
    gone->setShopifyVariantId(987'654);
    save();
    store.fail(u"productVariantsBulkUpdate"_s, {Fault::Kind::UserErrors, {}, {u"Price is invalid"_s}});

    const SyncResult refused = pushItem(mug);
    EXPECT_FALSE(refused.success);
    ASSERT_EQ(refused.errors.size(), 1);
    EXPECT_TRUE(refused.errors.first().contains(u"Price is invalid"_s)) << refused.errors.first().toStdString();
    const QBInventoryItem* kept = stored(u"Mug"_s);
    EXPECT_EQ(kept->shopifyProductId(), productOf(variant.id));
    EXPECT_EQ(kept->shopifyInventoryItemId(), variant.inventoryItemId);
    EXPECT_EQ(kept->lastShopifySyncedQty(), std::nullopt);

    // The store's 404 for the variant's resource is no refusal of the update:
    // nothing is made again, and the push fails with why.
    const SyncResult missing = pushItem(stored(u"Gone"_s));
    EXPECT_FALSE(missing.success);
    EXPECT_EQ(missing.errors, QStringList{u"Missing productId for variant update"_s});
    EXPECT_EQ(requestsOf(u"productSet"_s), 0);
}

// An item the shop does not know yet, standing behind Shopify imports, is
// sent through them: each takes its values and is pushed; one that fails
// fails the whole, the others are pushed all the same.
TEST_F(ShopifyItemPushTest, AnItemStandingBehindImportsIsPushedThroughThem)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    QBInventoryItem* source = flagged(u"Source"_s, u"SRC"_s, 7);
    source->setInternalSku(u"SRC-1"_s);
    source->setUnitCost(Decimal(3));
    source->setSalePrice(Decimal(15));
    const auto import = [this](const QString& name, bool inShop) {
        QBInventoryItem* made = inShop ? listed(name, name + u"-SKU"_s, 1) : flagged(name, name + u"-SKU"_s, 1);
        if (!inShop)
            made->setShopifyVariantId(555'000);
        made->setIsShopifyImport(true);
        made->setLinkedToLocalItemId(u"SRC-1"_s);
        made->confirmSynced(u"server-"_s + name, 1);
        return made;
    };
    import(u"First"_s, true);
    import(u"Broken"_s, false);
    import(u"Third"_s, true);
    QBInventoryItem* squareImport = flagged(u"Square copy"_s, u"SQ"_s, 1);
    squareImport->setIsSquareImport(true);
    squareImport->setLinkedToLocalItemId(u"SRC-1"_s);
    QBInventoryItem* dropped = import(u"Dropped"_s, true);
    dropped->markDeleted();
    save();

    const SyncResult result = pushItem(source);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.integration, u"Shopify"_s);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(result.errors, QStringList{u"Missing productId for variant update"_s});
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 2);
    EXPECT_EQ(requestsOf(u"productSet"_s), 0) << "the source itself is not sent";

    for (const QString& name : {u"First"_s, u"Third"_s, u"Broken"_s}) {
        const QBInventoryItem* linked = stored(name);
        EXPECT_EQ(linked->quantity(), 7) << name.toStdString();
        EXPECT_EQ(linked->unitCost(), Decimal(3));
        EXPECT_EQ(linked->salePrice(), Decimal(15));
        EXPECT_EQ(linked->syncStatus(), SyncStatus::Modified);
        if (name != u"Broken") {
            EXPECT_EQ(store.onHand(linked->shopifyInventoryItemId().value_or(0), workshop), 7);
            EXPECT_EQ(linked->lastShopifySyncedQty(), 7);
        } else {
            EXPECT_EQ(linked->lastShopifySyncedQty(), std::nullopt) << "the shop took no count of it";
        }
    }
    EXPECT_EQ(stored(u"Source"_s)->shopifyVariantId(), std::nullopt);
    EXPECT_EQ(stored(u"Square copy"_s)->quantity(), 1);
    const QBInventoryItem* untouched = stored(u"Dropped"_s);
    EXPECT_EQ(untouched->quantity(), 1);
    EXPECT_EQ(untouched->syncStatus(), SyncStatus::Deleted);
}

// When the imports cannot take the item's values nothing is sent: each
// import's push reads the store, and would report the old values pushed.
TEST_F(ShopifyItemPushTest, ARedirectedPushWhoseSaveFailsSendsNothing)
{
    QBInventoryItem* source = flagged(u"Source"_s, u"SRC"_s, 7);
    source->setInternalSku(u"SRC-1"_s);
    QBInventoryItem* import = listed(u"Import"_s, u"IMP"_s, 1);
    import->setIsShopifyImport(true);
    import->setLinkedToLocalItemId(u"SRC-1"_s);
    save();
    StoreFiles::failWrites(db.path(), u"QBInventoryItem"_s);

    const SyncResult result = pushItem(source);
    StoreFiles::allowWrites(db.path(), u"QBInventoryItem"_s);

    EXPECT_FALSE(result.success);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith(u"Save failed: "_s)) << result.errors.first().toStdString();
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 0);
    EXPECT_EQ(requestsOf(u"productSet"_s), 0);
    const QBInventoryItem* untouched = stored(u"Import"_s);
    EXPECT_EQ(untouched->quantity(), 1);
    EXPECT_EQ(untouched->syncStatus(), SyncStatus::Created);
}

// An import naming its own internal SKU stands behind itself: the chain
// ends there and the import is sent itself.
TEST_F(ShopifyItemPushTest, AnImportLinkedToItselfIsPushedItself)
{
    QBInventoryItem* loop = flagged(u"Loop"_s, u"LOOP-SKU"_s, 2);
    loop->setIsShopifyImport(true);
    loop->setInternalSku(u"LOOP"_s);
    loop->setLinkedToLocalItemId(u"LOOP"_s);
    save();

    const SyncResult result = pushItem(loop);
    EXPECT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(requestsOf(u"productSet"_s), 1);
    EXPECT_NE(stored(u"Loop"_s)->shopifyVariantId(), std::nullopt);
}

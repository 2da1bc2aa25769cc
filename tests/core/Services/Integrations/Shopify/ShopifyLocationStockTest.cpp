#include "ShopifyPushFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Fault = FakeShopify::Fault;

// A shop with two stocked locations, "Main Warehouse" first and "Shop
// Floor", the one the shop owner chose for the catalog's stock.
class ShopifyLocationStockTest : public ::testing::Test, public ShopifyPushFixture {
protected:
    ShopifyLocationStockTest()
    {
        main = store.addLocation({0, u"Main Warehouse"_s, true});
        floor = store.addLocation({0, u"Shop Floor"_s, true});
        UserDefaults::store().setValue(u"direct.shopify.locationId"_s, QString::number(floor));
    }

    QList<ImportPreviewItem> preview() { return QCoro::waitFor(service->fetchShopifyPreview()); }
    SyncResult import(const QList<ImportPreviewItem>& rows)
    {
        return QCoro::waitFor(service->importSelectedItems(rows, u"shopify"_s));
    }
    // The product's one variant as the shop holds it now.
    FakeShopify::Variant variantOf(qint64 productId) const
    {
        for (const FakeShopify::Product& product : store.products()) {
            if (product.id == productId)
                return product.variants.constFirst();
        }
        return {};
    }

    qint64 main = 0;
    qint64 floor = 0;
};

}

// The import reads the count at the location the push writes, so a round
// brings nothing back but what changed there: before, the total over both
// locations came in and grew by the other location's stock every round.
TEST_F(ShopifyLocationStockTest, ImportAndPushRoundsLeaveLocalStockAndTheChosenLevelEqual)
{
    const qint64 two = store.addProduct({0, u"Two"_s, {}, {{0, u"TWO-1"_s, u"4.00"_s, std::nullopt, 0}}});
    const qint64 stock = variantOf(two).inventoryItemId;
    store.setOnHand(stock, main, 10);
    store.setOnHand(stock, floor, 5);

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const QList<ImportPreviewItem> rows = preview();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].quantity, 5);
        ASSERT_TRUE(import(rows).success);
        const QBInventoryItem* imported = stored(u"Two"_s);
        ASSERT_NE(imported, nullptr);
        EXPECT_EQ(imported->quantity(), 5);

        const SyncResult pushed = push();
        ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
        EXPECT_EQ(pushed.itemsPushed, 1);
        EXPECT_EQ(store.onHand(stock, floor), 5);
        EXPECT_EQ(store.onHand(stock, main), 10) << "the other location is the shop's own business";
        EXPECT_EQ(stored(u"Two"_s)->lastShopifySyncedQty(), 5);
    }
    EXPECT_EQ(db.context().fetchCount<QBInventoryItem>().value(), 1);
}

// Not stocked at the chosen location reads as no count: the import neither
// moves the item's stock nor takes a baseline; after a push the count is
// there, and an import of it changes nothing.
TEST_F(ShopifyLocationStockTest, AVariantNotStockedThereReadsAsNoCount)
{
    const qint64 elsewhere = store.addProduct({0, u"Lamp"_s, {}, {{0, u"L-1"_s, u"9.00"_s, std::nullopt, 0}}});
    store.setOnHand(variantOf(elsewhere).inventoryItemId, main, 12);
    QBInventoryItem* lamp = flagged(u"Lamp"_s, u"L-1"_s, 3);
    lamp->setShopifyProductId(elsewhere);
    lamp->setShopifyVariantId(variantOf(elsewhere).id);
    lamp->setLastShopifySyncedQty(7);
    save();

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].quantity, std::nullopt);
    ASSERT_TRUE(import(rows).success);
    EXPECT_EQ(stored(u"Lamp"_s)->quantity(), 3);
    EXPECT_EQ(stored(u"Lamp"_s)->lastShopifySyncedQty(), 7);

    ASSERT_TRUE(push().success);
    EXPECT_EQ(preview().constFirst().quantity, 3);
}

// Whichever way an item reaches its variant (stored ids, its SKU, a new
// product, which the shop stocks at its first location), one push stocks
// it at the chosen location with the item's count.
TEST_F(ShopifyLocationStockTest, ItemsNotStockedAtTheChosenLocationAreStockedThereByOnePush)
{
    const qint64 listedProduct = store.addProduct({0, u"Anvil"_s, {}, {{0, u"A-1"_s, u"1.00"_s, std::nullopt, 0}}});
    QBInventoryItem* anvil = flagged(u"Anvil"_s, u"A-1"_s, 4);
    anvil->setShopifyProductId(listedProduct);
    anvil->setShopifyVariantId(variantOf(listedProduct).id);
    save();
    const qint64 bySku = store.addProduct({0, u"Bench"_s, {}, {{0, u"B-1"_s, u"1.00"_s, std::nullopt, 0}}});
    flagged(u"Bench"_s, u"B-1"_s, 6);
    flagged(u"Chisel"_s, u"C-1"_s, 8);
    const qint64 single = store.addProduct({0, u"Drill"_s, {}, {{0, u"D-1"_s, u"1.00"_s, std::nullopt, 0}}});
    QBInventoryItem* drill = flagged(u"Drill"_s, u"D-1"_s, 2);
    drill->setSyncToShopify(false);
    drill->setShopifyProductId(single);
    drill->setShopifyVariantId(variantOf(single).id);
    save();

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.itemsPushed, 3);
    ASSERT_TRUE(pushItem(drill).success);

    const QList<std::tuple<QString, qint64>> expected{{u"Anvil"_s, 4}, {u"Bench"_s, 6}, {u"Chisel"_s, 8}, {u"Drill"_s, 2}};
    for (const auto& [name, quantity] : expected) {
        SCOPED_TRACE(name.toStdString());
        const QBInventoryItem* pushed = stored(name);
        const qint64 stockItem = pushed->shopifyInventoryItemId().value_or(0);
        EXPECT_EQ(store.onHand(stockItem, floor), quantity);
        EXPECT_EQ(store.onHand(stockItem, main), 0) << "stocked at the first location by the shop, never counted";
        EXPECT_EQ(pushed->lastShopifySyncedQty(), quantity);
    }
    EXPECT_EQ(stored(u"Bench"_s)->shopifyProductId(), bySku);
    EXPECT_EQ(requestsOf(u"inventoryActivate"_s), 4);
    EXPECT_EQ(requestsOf(u"productSet"_s), 1);

    ASSERT_TRUE(push().success);
    EXPECT_EQ(requestsOf(u"inventoryActivate"_s), 4) << "stocked once, counted since";
}

// An item the location will not stock fails alone, in words a shop owner
// reads, and keeps its baseline; a product made for it keeps its ids.
TEST_F(ShopifyLocationStockTest, AnItemTheLocationWillNotStockFailsInTheShopOwnersWords)
{
    flagged(u"Widget"_s, u"W-1"_s, 5);
    flagged(u"Gadget"_s, u"G-1"_s, 2);
    store.fail(u"inventoryActivate"_s, {Fault::Kind::UserErrors, {}, {u"Inventory item is not tracked"_s}});
    const QString refusal =
        u"Shop Floor does not stock “Widget”; it could not be activated: Inventory item is not tracked"_s;

    const SyncResult run = push();
    EXPECT_FALSE(run.success);
    EXPECT_EQ(run.itemsPushed, 1);
    EXPECT_EQ(run.errors, QStringList{refusal});
    const QBInventoryItem* widget = stored(u"Widget"_s);
    EXPECT_NE(widget->shopifyVariantId(), std::nullopt);
    EXPECT_EQ(widget->lastShopifySyncedQty(), std::nullopt);
    EXPECT_EQ(store.onHand(widget->shopifyInventoryItemId().value_or(0), floor), std::nullopt);
    EXPECT_EQ(stored(u"Gadget"_s)->lastShopifySyncedQty(), 2);

    store.fail(u"inventoryActivate"_s, {Fault::Kind::UserErrors, {}, {u"Inventory item is not tracked"_s}});
    QBInventoryItem* again = stored(u"Widget"_s);
    again->setLastShopifySyncedQty(1);
    save();
    const SyncResult single = pushItem(again);
    EXPECT_FALSE(single.success);
    EXPECT_EQ(single.errors, QStringList{refusal});
    EXPECT_EQ(stored(u"Widget"_s)->lastShopifySyncedQty(), 1);
    EXPECT_EQ(requestsOf(u"productSet"_s), 2) << "the Widget was made once";
}

// A product the shop owner deleted is made once again by the next push,
// for every item that stood for it, and stocked where the items' stock is.
TEST_F(ShopifyLocationStockTest, AProductDeletedInTheShopIsMadeOnceAgainByTheNextPush)
{
    QBInventoryItem* first = listed(u"Mug"_s, u"MUG-1"_s, 3);
    QBInventoryItem* twin = flagged(u"Mug (shelf)"_s, u"MUG-1"_s, 3);
    twin->setShopifyProductId(first->shopifyProductId());
    twin->setShopifyVariantId(first->shopifyVariantId());
    twin->setShopifyInventoryItemId(first->shopifyInventoryItemId());
    save();
    const qint64 deleted = first->shopifyProductId().value_or(0);
    store.removeProduct(deleted);

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.itemsPushed, 2);
    EXPECT_EQ(requestsOf(u"productSet"_s), 1);
    ASSERT_EQ(store.products().size(), 1);
    const FakeShopify::Product made = store.products().constFirst();
    for (const QString& name : {u"Mug"_s, u"Mug (shelf)"_s}) {
        const QBInventoryItem* remade = stored(name);
        EXPECT_EQ(remade->shopifyProductId(), made.id) << name.toStdString();
        EXPECT_EQ(remade->shopifyVariantId(), made.variants.constFirst().id);
        EXPECT_EQ(remade->shopifyInventoryItemId(), made.variants.constFirst().inventoryItemId);
    }
    EXPECT_EQ(store.onHand(made.variants.constFirst().inventoryItemId, floor), 3);

    ASSERT_TRUE(push().success);
    EXPECT_EQ(requestsOf(u"productSet"_s), 1) << "never twice";

    store.removeProduct(made.id);
    const SyncResult single = pushItem(stored(u"Mug"_s));
    ASSERT_TRUE(single.success) << single.summary().toStdString();
    EXPECT_EQ(requestsOf(u"productSet"_s), 2);
    const QBInventoryItem* recreated = stored(u"Mug"_s);
    EXPECT_EQ(recreated->shopifyProductId(), store.products().constFirst().id);
    EXPECT_EQ(store.onHand(recreated->shopifyInventoryItemId().value_or(0), floor), 3);
}

// A token the shop no longer accepts stops the run and the single push
// with what to do about it, and marks the connection as needing attention.
TEST_F(ShopifyLocationStockTest, ARevokedTokenSaysToReconnect)
{
    listed(u"Mug"_s, u"MUG-1"_s, 3);
    store.revokeToken();
    const QString refused = u"Shopify refused the access token — reconnect Shopify in Settings → Shopify"_s;

    const SyncResult run = push();
    EXPECT_FALSE(run.success);
    EXPECT_EQ(run.errors, QStringList{u"Push failed: "_s + refused});
    EXPECT_TRUE(service->shopifyTokenRefused());
    const SyncResult single = pushItem(stored(u"Mug"_s));
    EXPECT_EQ(single.errors, QStringList{refused});
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(service->errorMessage(u"shopify"_s), u"Preview failed: "_s + refused);

    QCoro::waitFor(service->disconnect(u"shopify"_s));
    EXPECT_FALSE(service->shopifyTokenRefused()) << "a new connection starts afresh";
}

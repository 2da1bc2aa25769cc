#include "ShopifyPushFixture.h"

#include "Platform/Clock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Fault = FakeShopify::Fault;

class ShopifyPushTest : public ::testing::Test, public ShopifyPushFixture {
protected:
    QBSyncConfig* settingsRow()
    {
        QBSyncConfig* row = db.context().create<QBSyncConfig>(u"shopify"_s);
        save();
        return row;
    }
};

struct Progress {
    QString name;
    int current = 0;
    int total = 0;
    bool operator==(const Progress&) const = default;
};

}

TEST_F(ShopifyPushTest, APullSendsNothingButTheChecksComeFirst)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    flagged(u"Mug"_s, u"MUG-1"_s, 3);
    int calls = 0;
    const SyncResult pulled = push(SyncDirection::Pull, [&calls](auto&&...) { ++calls; });
    EXPECT_TRUE(pulled.success);
    EXPECT_EQ(pulled.itemsPushed, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(store.requests().isEmpty());

    keychain.clearProviderTokens(u"shopify"_s);
    const SyncResult noToken = push(SyncDirection::Pull);
    EXPECT_FALSE(noToken.success);
    EXPECT_EQ(noToken.errors, QStringList{u"Not connected — no access token"_s});
}

// A source item whose imports stand for it in the shop keeps its position
// without being shown; an item the store cannot update is reported and the
// run goes on.
TEST_F(ShopifyPushTest, PositionsKeepTheirPlaceAndARefusedItemLetsTheRunGoOn)
{
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    mug->setShopifyVariantId(99);
    QBInventoryItem* source = flagged(u"Source"_s, u"SRC"_s, 2);
    source->setInternalSku(u"SRC-1"_s);
    flagged(u"Cup"_s, u"CUP-1"_s, 5);
    db.context().insert(item(u"Imported"_s, u"IMP"_s, 0))->setLinkedToLocalItemId(u"SRC-1"_s);
    save();

    QList<Progress> seen;
    const SyncResult result =
        push(SyncDirection::TwoWay, [&seen](const QString& name, const std::optional<QByteArray>&, int current,
                                            int total) { seen.append({name, current, total}); });

    EXPECT_EQ(seen, (QList<Progress>{{u"Mug"_s, 1, 3}, {u"Cup"_s, 3, 3}}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 1);
    EXPECT_EQ(result.errors, QStringList{uR"(Update 'Mug' failed: httpError(statusCode: 0, message: "Missing productId for variant update"))"_s});
    EXPECT_EQ(result.itemsPulled, 0);
    EXPECT_TRUE(result.warnings.isEmpty());
    EXPECT_EQ(requestsOf(u"productSet"_s), 1) << "the source is not created";
}

// The products already made exist in the shop: their items keep the ids,
// or the next run would make them again.
TEST_F(ShopifyPushTest, AStoppedRunKeepsWhatItPushed)
{
    const FakeShopify::Variant a = shopVariant(u"A-1"_s);
    const FakeShopify::Variant b = shopVariant(u"B-1"_s);
    flagged(u"Anvil"_s, u"A-1"_s, 4);
    flagged(u"Bench"_s, u"B-1"_s, 6);
    flagged(u"Chisel"_s, u"C-1"_s, 8);
    store.fail(u"productSet"_s, {Fault::Kind::UserErrors, {}, {u"Title is too long"_s}});

    const SyncResult result = push();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 2);
    ASSERT_FALSE(result.errors.isEmpty());
    EXPECT_TRUE(result.errors.last().startsWith(u"Push failed: "_s)) << result.errors.last().toStdString();

    // The shop has no location, so no count went and none is a baseline.
    for (const auto& [name, variant] : {std::pair{u"Anvil"_s, a}, std::pair{u"Bench"_s, b}}) {
        const QBInventoryItem* kept = stored(name);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->shopifyVariantId(), variant.id) << name.toStdString();
        EXPECT_EQ(kept->shopifyProductId(), productOf(variant.id));
        EXPECT_EQ(kept->shopifyInventoryItemId(), variant.inventoryItemId);
        EXPECT_EQ(kept->lastShopifySyncedQty(), std::nullopt);
    }
    EXPECT_EQ(stored(u"Chisel"_s)->shopifyVariantId(), std::nullopt);
}

TEST_F(ShopifyPushTest, AnItemMarkedDeletedSendsNothing)
{
    QBInventoryItem* gone = flagged(u"Old mug"_s, u"OLD-1"_s, 1);
    gone->markDeleted();
    save();

    const SyncResult result = push();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(requestsOf(u"productSet"_s), 0);
    EXPECT_TRUE(store.products().isEmpty());
}

// Each source gives way to the next when absent or empty; the store's list
// is loaded once and its first entry taken whatever its status.
TEST_F(ShopifyPushTest, StockGoesToTheChosenLocation)
{
    const qint64 five = store.addLocation({5, u"Closed"_s, false});
    const qint64 seven = store.addLocation({7, u"Shop floor"_s, true});
    QBSyncConfig* row = settingsRow();
    const Setting<QString> direct(u"direct.shopify.locationId"_s, QString());
    struct Case {
        std::optional<QString> setting;
        std::optional<QString> rowValue;
        qint64 expected;
    };
    const Case cases[] = {
        {u"7"_s, u"5"_s, seven},
        {std::nullopt, u"7"_s, seven},
        {QString(), u"+7"_s, seven},
        {std::nullopt, std::nullopt, five},
        {std::nullopt, QString(), five},
    };
    int index = 0;
    for (const Case& test : cases) {
        if (test.setting)
            direct.setValue(*test.setting);
        else
            direct.remove();
        row->setShopifyLocationId(test.rowValue);
        const QString name = u"Item "_s + QString::number(++index);
        flagged(name, u"SKU-"_s + QString::number(index), 10 + index);

        ASSERT_TRUE(push().success) << index;
        const qint64 inventoryItem = stored(name)->shopifyInventoryItemId().value_or(0);
        row = db.context().fetch<QBSyncConfig>().value().constFirst();
        const qint64 other = test.expected == five ? seven : five;
        EXPECT_EQ(store.onHand(inventoryItem, test.expected), 10 + index) << index;
        EXPECT_EQ(store.onHand(inventoryItem, other).value_or(0), 0) << index;
    }
    EXPECT_EQ(requestsOf(u"locations"_s), 1);
}

// Without the shop's products an item without its own variant might be in
// the shop already: creating it could double what the shop holds.
TEST_F(ShopifyPushTest, AFailedProductReadCreatesNothing)
{
    const FakeShopify::Variant mugVariant = shopVariant(u"MUG-1"_s);
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    mug->setShopifyProductId(productOf(mugVariant.id));
    mug->setShopifyVariantId(mugVariant.id);
    flagged(u"Cup"_s, u"CUP-1"_s, 5);
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        store.fail(u"products"_s, {Fault::Kind::ServerError});

    const SyncResult result = push();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 1);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith(u"Product read failed: "_s)) << result.errors.first().toStdString();
    EXPECT_EQ(requestsOf(u"productSet"_s), 0);
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 1);
}

// A creation whose stock the shop refused is a failure of that item, never
// "pushed": the product stands and keeps its ids, but the baseline stays,
// so the next import does not take the shop's empty count for a sale; when
// stock is not sent by choice the baseline follows the local count.
TEST_F(ShopifyPushTest, TheBaselineFollowsOnlyStockTheShopHolds)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    flagged(u"Cup"_s, u"CUP-1"_s, 4);
    store.fail(u"inventorySetQuantities"_s, {Fault::Kind::UserErrors, {}, {u"Quantity too high"_s}});
    const SyncResult unstocked = push();
    EXPECT_FALSE(unstocked.success);
    EXPECT_EQ(unstocked.itemsPushed, 0);
    EXPECT_EQ(unstocked.errors,
              QStringList{u"The stock of “Cup” at Workshop could not be set: GraphQL inventory error: Quantity too high"_s});
    const QBInventoryItem* cup = stored(u"Cup"_s);
    EXPECT_NE(cup->shopifyVariantId(), std::nullopt);
    EXPECT_EQ(cup->lastShopifySyncedQty(), std::nullopt);

    QBSyncConfig* row = settingsRow();
    row->setSyncQuantity(false);
    save();
    flagged(u"Bowl"_s, u"BOWL-1"_s, 9);
    const SyncResult withoutStock = push();
    EXPECT_TRUE(withoutStock.success);
    EXPECT_EQ(withoutStock.itemsPushed, 2);
    EXPECT_EQ(stored(u"Bowl"_s)->lastShopifySyncedQty(), std::nullopt) << "no count sent, none taken";
    EXPECT_EQ(requestsOf(u"inventorySetQuantities"_s), 1) << "only the first run's creation sent stock";
    EXPECT_EQ(db.context().fetch<QBSyncConfig>().value().constFirst()->lastPushAt(), Clock::now());
}

// A second item under a SKU another item's variant holds never takes that
// variant: it is reported and waits, and the other item's product stays
// its own, run after run and in the single-item push alike.
TEST_F(ShopifyPushTest, AnItemWhoseSkuIsAnotherItemsVariantIsReportedAndSendsNothing)
{
    QBInventoryItem* blue = listed(u"Blue Mug"_s, u"D-1"_s, 5);
    blue->setSalePrice(Decimal(12));
    QBInventoryItem* red = flagged(u"Red Mug"_s, u"D-1"_s, 3);
    red->setSalePrice(Decimal(9));
    save();
    const qint64 blueVariant = *blue->shopifyVariantId();

    for (int run = 1; run <= 2; ++run) {
        const SyncResult result = push();
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.errors, QStringList{u"SKU D-1 is already Blue Mug's in Shopify"_s}) << "run " << run;
        EXPECT_EQ(result.itemsPushed, 1);
    }
    const QList<FakeShopify::Product> products = store.products();
    ASSERT_EQ(products.size(), 1) << "nothing is made for Red Mug";
    EXPECT_EQ(products[0].variants[0].price, u"12.00"_s) << "Blue Mug's price, never Red Mug's";
    const QBInventoryItem* waiting = stored(u"Red Mug"_s);
    EXPECT_FALSE(waiting->shopifyVariantId() || waiting->shopifyProductId());
    EXPECT_FALSE(waiting->lastShopifySyncedQty());
    EXPECT_EQ(stored(u"Blue Mug"_s)->shopifyVariantId(), blueVariant);

    QBInventoryItem* again = stored(u"Red Mug"_s);
    const SyncResult single = pushItem(again);
    EXPECT_FALSE(single.success);
    EXPECT_EQ(single.errors, QStringList{u"SKU D-1 is already Blue Mug's in Shopify"_s});
    EXPECT_EQ(store.products().size(), 1);
    EXPECT_EQ(store.products()[0].variants[0].price, u"12.00"_s);
}

// The SKU an import gives a variant without one names the item here only:
// neither an update nor a product made again writes it into the shop.
TEST_F(ShopifyPushTest, AnImportsStandInSkuNeverReachesTheShop)
{
    store.addProduct({0, u"Tea"_s, {}, {{0, QString(), u"3.00"_s, std::nullopt, 0, true}}});
    const qint64 variantId = store.products().constFirst().variants.constFirst().id;
    const QList<ImportPreviewItem> rows = QCoro::waitFor(service->fetchShopifyPreview());
    ASSERT_TRUE(QCoro::waitFor(service->importSelectedItems(rows, u"shopify"_s)).success);
    EXPECT_EQ(stored(u"Tea"_s)->sku(), u"SHPFY-"_s + QString::number(variantId));

    ASSERT_TRUE(push().success);
    store.removeProduct(store.products().constFirst().id);
    const SyncResult remade = push();
    ASSERT_TRUE(remade.success) << remade.summary().toStdString();
    ASSERT_EQ(store.products().size(), 1);
    EXPECT_TRUE(store.products().constFirst().variants.constFirst().sku.isEmpty());
    int writes = 0;
    for (const FakeShopify::GraphQLRequest& request : store.graphQLRequests()) {
        if (request.operation != u"productVariantsBulkUpdate" && request.operation != u"productSet")
            continue;
        ++writes;
        ASSERT_TRUE(request.variables);
        EXPECT_EQ(request.variables->dump().find("SHPFY-"), std::string::npos) << request.variables->dump();
    }
    EXPECT_GE(writes, 2) << "an update and a creation went out";
}

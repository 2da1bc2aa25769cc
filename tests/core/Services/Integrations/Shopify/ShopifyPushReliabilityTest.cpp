/*
 * Pushes a catalog into a fake shop whose replies fail or get lost, and checks that repeated runs
 * still end with one product per item. A test queues faults under an operation name, pushes, then
 * compares what the shop holds with the stored items. Faults queued for one operation are met in
 * the order of the fail calls, and request counts add up over the runs of a test, so the expected
 * numbers depend on both orders. The location is added before the first push, because without one
 * no stock count is sent.
 */
#include "ShopifyPushFixture.h"

#include "Models/QBProviderCreation.h"

#include <gtest/gtest.h>

#include <QHash>

#include <compare>

using namespace Qt::StringLiterals;

namespace {

using Fault = FakeShopify::Fault;

class ShopifyPushReliabilityTest : public ::testing::Test, public ShopifyPushFixture {
protected:
    // The three counts cut one index range into consecutive groups: 0–99 are linked, 100–159 are
    // found by SKU and 160–199 are new. The loops below rely on this order.
    static constexpr int kLinked = 100;
    static constexpr int kBySku = 60;
    static constexpr int kNew = 40;

    // This body runs before the fixture base is destroyed, so the store still exists when the
    // replies it holds back are let go.
    ~ShopifyPushReliabilityTest() override { store.release(); }

    static QString skuOf(int index) { return u"SKU-"_s + QString::number(index); }
    // Counts run from 0 to 16, so items such as 0, 17 and 34 also cover a stock of zero.
    static qint64 quantityOf(int index) { return index % 17; }

    // Linked items hold the ids of their variants, SKU matches find theirs
    // by SKU, and the new ones are not in the shop yet.
    void stockTheShopAndTheCatalog()
    {
        // Only indexes 0–159 get a variant in the shop; 160–199 have to be created by the push.
        for (int index = 0; index < kLinked + kBySku; ++index)
            shopVariant(skuOf(index));
        // Both maps are read from the shop after it is filled, as the ids are given out there;
        // they look at the first variant of a product only.
        QHash<QString, FakeShopify::Variant> bySku;
        QHash<qint64, qint64> productByVariant;
        for (const FakeShopify::Product& product : store.products()) {
            bySku.insert(product.variants.constFirst().sku, product.variants.constFirst());
            productByVariant.insert(product.variants.constFirst().id, product.id);
        }
        for (int index = 0; index < kLinked + kBySku + kNew; ++index) {
            QBInventoryItem* made = db.context().insert(item(u"Item "_s + QString::number(index), skuOf(index),
                                                             quantityOf(index)));
            made->setSyncToShopify(true);
            // The half keeps prices fractional and distinct: item 7 costs 7.5, so a price sent to
            // the wrong variant shows up.
            made->setSalePrice(Decimal(index) + Decimal::fromString(u"0.5"_s).value());
            // Item 120 gets no ids although the shop holds SKU-120, which leaves the match by SKU
            // to the push.
            if (index < kLinked) {
                const FakeShopify::Variant variant = bySku.value(skuOf(index));
                made->setShopifyVariantId(variant.id);
                made->setShopifyProductId(productByVariant.value(variant.id));
                made->setShopifyInventoryItemId(variant.inventoryItemId);
            }
        }
        save();
    }
};

}

// Throttling, server errors and replies lost to a time-out end with shop
// and catalog in step and nothing created twice.
TEST_F(ShopifyPushReliabilityTest, RepeatedRunsBringShopAndCatalogInStepDespiteFaults)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    stockTheShopAndTheCatalog();
    const Fault rateLimited{Fault::Kind::RateLimited, "1"};
    store.fail(u"products"_s, rateLimited);
    store.fail(u"productVariantsBulkUpdate"_s, rateLimited);
    // The refused creation is sent again, and that one's reply is lost.
    store.fail(u"productSet"_s, rateLimited);
    store.fail(u"productSet"_s, {Fault::Kind::AppliedButHeld});
    store.fail(u"productSet"_s, {Fault::Kind::AppliedButHeld});
    // Creations are left out of this list, so they meet just the three faults queued above and the
    // number of stopped runs stays predictable.
    store.failEvery(11, {u"products"_s, u"locations"_s, u"productVariantsBulkUpdate"_s, u"inventorySetQuantities"_s},
                    {Fault::Kind::ServerError});

    QList<SyncResult> runs;
    // Run 1 meets the throttled creation and the first held reply, run 2 the second held reply,
    // and run 3 goes through. The empty check must come first, as last() needs an element.
    while (runs.size() < 3 && (runs.isEmpty() || !runs.last().success))
        runs.append(push(SyncDirection::TwoWay));
    ASSERT_TRUE(runs.last().success) << runs.last().summary().toStdString();
    EXPECT_EQ(runs.size(), 3) << "each lost creation reply stops one run";
    for (const SyncResult& stoppedRun : runs.first(runs.size() - 1))
        EXPECT_TRUE(stoppedRun.errors.last().startsWith(u"Push failed: "_s)) << stoppedRun.errors.last().toStdString();

    QHash<qint64, std::pair<qint64, FakeShopify::Variant>> variants;
    // A creation repeated after a lost reply would count its SKU twice here and raise the variant
    // total above 200.
    QHash<QString, int> productsPerSku;
    for (const FakeShopify::Product& product : store.products()) {
        for (const FakeShopify::Variant& variant : product.variants) {
            variants.insert(variant.id, {product.id, variant});
            ++productsPerSku[variant.sku];
        }
    }
    EXPECT_EQ(variants.size(), kLinked + kBySku + kNew);
    // Reopening first means the ids and baselines compared below come from what was saved, not
    // from objects still in memory.
    db.reopen();
    const auto items = db.context().fetch<QBInventoryItem>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items.value().size(), kLinked + kBySku + kNew);
    for (const QBInventoryItem* pushed : items.value()) {
        const std::string name = pushed->name().toStdString();
        // A missing id is looked up as 0 and stops the test here, before the next line
        // dereferences it.
        ASSERT_TRUE(variants.contains(pushed->shopifyVariantId().value_or(0))) << name;
        const auto& [productId, variant] = variants.value(*pushed->shopifyVariantId());
        EXPECT_EQ(pushed->shopifyProductId(), productId) << name;
        EXPECT_EQ(pushed->shopifyInventoryItemId(), variant.inventoryItemId) << name;
        EXPECT_EQ(variant.sku, pushed->sku()) << name;
        const std::optional<Decimal> price = Decimal::fromString(variant.price);
        ASSERT_TRUE(price && pushed->salePrice()) << name;
        // Prices are compared as numbers, because the shop's text may carry a trailing zero:
        // "7.50" equals 7.5.
        EXPECT_TRUE(std::is_eq(*price <=> *pushed->salePrice())) << name << " " << variant.price.toStdString();
        // A level that was never set is no value rather than 0, so items with a count of zero must
        // have been stocked here too.
        EXPECT_EQ(store.onHand(variant.inventoryItemId, workshop), pushed->quantity()) << name;
        EXPECT_EQ(pushed->lastShopifySyncedQty(), pushed->quantity()) << name;
        EXPECT_EQ(productsPerSku.value(pushed->sku()), 1) << name;
    }
    // One throttling fault with a Retry-After of 1 was queued for three operations, hence at least
    // three waits of one second.
    EXPECT_GE(waits.count(std::chrono::seconds(1)), 3) << "Retry-After is waited out";
}

// With a SKU, the product left behind by the lost reply can be found again, so the second run
// links it instead of creating it.
TEST_F(ShopifyPushReliabilityTest, ACreationWhoseReplyIsLostGoesOnceStopsTheRunAndTheNextRunFindsItBySku)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    flagged(u"Bolt"_s, u"B-1"_s, 4);
    flagged(u"Nut"_s, u"N-1"_s, 2);
    store.fail(u"productSet"_s, {Fault::Kind::AppliedThenDropped});

    const SyncResult stopped = push();
    // A single request shows two things: the bolt was not retried, and the run stopped before the
    // nut.
    EXPECT_EQ(requestsOf(u"productSet"_s), 1) << "the creation went out again";
    ASSERT_EQ(store.products().size(), 1);
    EXPECT_FALSE(stopped.success);
    EXPECT_EQ(stopped.itemsPushed, 0);
    EXPECT_EQ(stopped.errors, QStringList{u"Push failed: The connection was lost before the server answered; it may "
                                          u"have carried out the request, so it was not sent again. It may "
                                          u"already exist in Shopify: the next push takes it up without making "
                                          u"another."_s});
    // The shop has the product but the item has no id for it, so the next run has only the SKU to
    // go by.
    EXPECT_FALSE(stored(u"Bolt"_s)->shopifyVariantId());

    const SyncResult next = push();
    ASSERT_TRUE(next.success) << next.summary().toStdString();
    EXPECT_EQ(next.itemsPushed, 2);
    // The count includes the first run: one creation for the bolt then, one for the nut now.
    EXPECT_EQ(requestsOf(u"productSet"_s), 2) << "only the nut is created";
    ASSERT_EQ(store.products().size(), 2);
    const FakeShopify::Product made = store.products().constFirst();
    QBInventoryItem* bolt = stored(u"Bolt"_s);
    EXPECT_EQ(bolt->shopifyProductId(), made.id);
    EXPECT_EQ(bolt->shopifyVariantId(), made.variants.constFirst().id);
    EXPECT_EQ(store.onHand(made.variants.constFirst().inventoryItemId, workshop), 4);
}

// Without a SKU nothing in the shop names the item: the handle it was
// created under does, so the next run updates the product it made.
TEST_F(ShopifyPushReliabilityTest, ACreationWithoutSkuWhoseReplyIsLostMakesOneProductWhateverTheRuns)
{
    workshop = store.addLocation({0, u"Workshop"_s, true});
    // The empty SKU rules out the match the previous test depends on.
    flagged(u"Handmade Bowl"_s, QString(), 3);
    store.fail(u"productSet"_s, {Fault::Kind::AppliedThenDropped});

    const SyncResult stopped = push();
    EXPECT_FALSE(stopped.success);
    ASSERT_EQ(stopped.errors.size(), 1);
    EXPECT_TRUE(stopped.errors[0].contains(u"It may already exist in Shopify"_s)) << stopped.errors[0].toStdString();
    ASSERT_EQ(store.products().size(), 1);

    const SyncResult next = push();
    ASSERT_TRUE(next.success) << next.summary().toStdString();
    ASSERT_EQ(store.products().size(), 1) << "the same handle updates what the lost reply made";
    const FakeShopify::Product made = store.products().constFirst();
    EXPECT_EQ(made.title, u"Handmade Bowl"_s);
    QBInventoryItem* bowl = stored(u"Handmade Bowl"_s);
    EXPECT_EQ(bowl->shopifyProductId(), made.id);
    EXPECT_EQ(bowl->shopifyVariantId(), made.variants.constFirst().id);
    EXPECT_EQ(store.onHand(made.variants.constFirst().inventoryItemId, workshop), 3);
    EXPECT_EQ(db.context().fetchCount<QBProviderCreation>().value(), 0) << "a confirmed creation is forgotten";

    // A later creation is a new one, under a handle of its own.
    flagged(u"Handmade Bowl"_s, QString(), 1);
    ASSERT_TRUE(push().success);
    // The second bowl shares name and missing SKU with the first; reusing the earlier handle would
    // update that product and leave the count at 1.
    EXPECT_EQ(store.products().size(), 2);
}

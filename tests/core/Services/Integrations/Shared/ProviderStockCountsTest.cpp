/*
 * Runs stock syncs of one shop against a fake Shopify and a fake Square, and checks that sales
 * made on different sides add up instead of overwriting each other. What ties the sides together
 * is the baseline, the count last synced with a provider, kept per item and provider. A push
 * carries the change since the baseline over to the provider's count, and an import carries it
 * over to the count here. Most tests put an item in step with sold(), move counts on one or both
 * sides, sync, and then read the fakes directly.
 */
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserDefaults.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Shared/ProviderRequestPolicy.h"
#include "Services/Integrations/Shared/ProviderStockChange.h"

#include "FakeShopify.h"
#include "FakeSquare.h"
#include "IntegrationServiceFixture.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One shop selling the same goods here, in a Shopify store (location "Shop
// Floor") and at a Square register (location "L1"), each channel holding
// its own count of them.
class ProviderStockCountsTest : public ::testing::Test, public IntegrationServiceFixture {
protected:
    ProviderStockCountsTest()
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        // The shop domain passed in is ignored, so requests for any shop reach the fake.
        endpoints.shopifyOrigin = [origin = shopify.baseUrl()](const QString&) { return origin; };
        endpoints.squareProductionURL = square.baseUrl();
        // Both Square addresses lead to the same fake, so the choice of environment does not
        // matter to these tests.
        endpoints.squareSandboxURL = square.baseUrl();
        connect(std::move(endpoints));
        IntegrationService::directOAuthSetting().setValue(true);
        DevCredentials::shopifyShopDomainSetting().setValue(QString::fromLatin1(FakeShopify::kShop));
        keychain.setProviderToken(u"shopify"_s, u"accessToken"_s, QString::fromLatin1(FakeShopify::kToken));
        keychain.setProviderToken(u"square"_s, u"accessToken"_s, QString::fromLatin1(FakeSquare::kToken));
        // The id is given as 0 and the fake returns the one it assigned, which the setting below
        // and the stock calls need.
        floor = shopify.addLocation({0, u"Shop Floor"_s, true});
        UserDefaults::store().setValue(u"direct.shopify.locationId"_s, QString::number(floor));
        square.addLocation({{"id", "L1"}, {"name", "Register"}, {"status", "ACTIVE"}});
        UserDefaults::store().setValue(u"direct.square.locationId"_s, u"L1"_s);
        service->setModelContainer(&db.container());
    }

    ~ProviderStockCountsTest() override
    {
        // These settings outlive the fixture; left in place, a location chosen here would still be
        // chosen in a later test.
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"dev.") || key.startsWith(u"direct."))
                UserDefaults::store().remove(key);
        }
    }

    // Where an item's stock is counted outside the shop.
    struct Listing {
        // Stays 0 for an item not sold in Shopify, as squareVariation stays empty for one not sold
        // at Square.
        qint64 shopifyStock = 0;
        QString squareVariation;
    };

    // An item counting `count` here and in each of `providers`, all three
    // in step since the last sync.
    Listing sold(const QString& name, qint64 count, const QStringList& providers = {u"shopify"_s, u"square"_s})
    {
        QBInventoryItem* item = db.context().create<QBInventoryItem>(name, name + u"-1"_s, count, Decimal(1), 0, 0);
        Listing listing;
        if (providers.contains(u"shopify"_s)) {
            const qint64 product = shopify.addProduct({0, name, {}, {{0, name + u"-1"_s, u"5.00"_s, std::nullopt, 0}}});
            // The fake assigns the variant's ids, so they are read back from the product just
            // added, which is the last in the list.
            const FakeShopify::Variant variant = shopify.products().constLast().variants.constFirst();
            shopify.setOnHand(variant.inventoryItemId, floor, count);
            item->setShopifyProductId(product);
            item->setShopifyVariantId(variant.id);
            item->setShopifyInventoryItemId(variant.inventoryItemId);
            item->setSyncToShopify(true);
            // The baseline equals the count on both sides, so a push right after this finds no
            // change to send.
            item->setLastShopifySyncedQty(count);
            listing.shopifyStock = variant.inventoryItemId;
        }
        if (providers.contains(u"square"_s)) {
            FakeSquare::Variation variation;
            variation.sku = name + u"-1"_s;
            variation.priceCents = 500;
            const QString itemId = square.addItem({QString(), name, std::nullopt, {variation}});
            // addItem() returns the item's id only; the variation's id, under which Square counts
            // stock, has to come from the stored catalog object.
            listing.squareVariation = QString::fromStdString(
                square.catalogObject(itemId).value()["item_data"]["variations"][0]["id"].get<std::string>());
            square.setCount(listing.squareVariation, u"L1"_s, QString::number(count));
            item->setSquareCatalogItemId(itemId);
            item->setSquareVariationId(listing.squareVariation);
            item->setSyncToSquare(true);
            item->setLastSquareSyncedQty(count);
        }
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns one.
        EXPECT_TRUE(db.context().save().ok());
        return listing;
    }

    QBInventoryItem* stored(const QString& name)
    {
        return storedItem(db, name);
    }

    // Stock moved here by hand, as the item form saves it.
    void moveHere(const QString& name, qint64 change)
    {
        QBInventoryItem* item = stored(name);
        // The baselines are left alone: the gap this opens between quantity and baseline is the
        // change that the next push has to carry.
        item->setQuantity(item->quantity() + change);
        item->markModified();
        // A failure here leaves this helper, but the calling test goes on.
        ASSERT_TRUE(db.context().save().ok());
    }

    SyncResult push(const QString& provider)
    {
        return QCoro::waitFor(service->sync(provider, SyncDirection::Push));
    }
    SyncResult pushItem(const QString& name, const QString& provider)
    {
        return QCoro::waitFor(service->pushSingleItem(stored(name), provider));
    }
    SyncResult import(const QString& provider)
    {
        // The import takes the rows of a fresh preview, so it sees the provider's counts as they
        // are at this call. Any provider other than Shopify is read as Square.
        const QList<ImportPreviewItem> rows = provider == u"shopify"
            ? QCoro::waitFor(service->fetchShopifyPreview())
            : QCoro::waitFor(service->fetchSquarePreview());
        return QCoro::waitFor(service->importSelectedItems(rows, provider));
    }

    // These two ask the fakes and not the service, so they show what the provider really holds.
    std::optional<qint64> atShopify(const Listing& listing) const { return shopify.onHand(listing.shopifyStock, floor); }
    std::optional<QString> atSquare(const Listing& listing) const { return square.count(listing.squareVariation, u"L1"_s); }

    TempStore db;
    FakeShopify shopify;
    FakeSquare square;
    qint64 floor = 0;
};

}

TEST(ProviderStockChangeTest, TheCountSetCarriesTheChangeHereOverWhatTheProviderHolds)
{
    struct Case {
        qint64 held;
        qint64 quantity;
        // Empty for an item that has not been synced with the provider yet.
        std::optional<qint64> baseline;
        qint64 set;
    };
    // The count to set is held + (quantity - baseline): 8 + (9 - 10) = 7, and -3 + (2 + 3) = 2.
    // Without a baseline there is no change to work out, so the quantity here is set as it is. The
    // last case would pass the largest 64-bit number by 5 and has to stop at it instead of
    // wrapping round to a negative count.
    for (const Case& c : {Case{8, 10, 10, 8}, Case{8, 9, 10, 7}, Case{-3, 2, -3, 2}, Case{4, 6, std::nullopt, 6},
                          Case{std::numeric_limits<qint64>::max(), 5, 0, std::numeric_limits<qint64>::max()}}) {
        SCOPED_TRACE(c.held);
        EXPECT_EQ(providerCountToSet(c.held, c.quantity, c.baseline), c.set);
    }
    // The arguments are the quantity here, the baseline and the provider's count. The change here
    // is added to the provider's count: 8 + (10 - 10) = 8. Local sales can lower the result to 0
    // at most, or to the provider's own count if that is already negative: 0 + (3 - 10) gives 0,
    // and -3 + (3 - 10) stays -3.
    EXPECT_EQ(importedQuantity(10, 10, 8), 8);
    EXPECT_EQ(importedQuantity(3, 10, 0), 0) << "local sales take it no lower than 0";
    EXPECT_EQ(importedQuantity(10, 10, -3), -3) << "oversold there reads oversold here";
    EXPECT_EQ(importedQuantity(3, 10, -3), -3);
}

// Sold in Shopify (10 → 8) and at the register (10 → 7), nothing changed
// here: no push, batch or single, sends a count that would undo a sale.
TEST_F(ProviderStockCountsTest, SalesAtEachProviderSurviveBatchAndSingleItemPushes)
{
    const Listing cloth = sold(u"Cloth"_s, 10);
    // Only the providers' counts move; quantity and baselines are still 10, so the change to push
    // is 0.
    shopify.setOnHand(cloth.shopifyStock, floor, 8);
    square.setCount(cloth.squareVariation, u"L1"_s, u"7"_s);

    for (const QString& provider : {u"shopify"_s, u"square"_s}) {
        SCOPED_TRACE(provider.toStdString());
        const SyncResult batch = push(provider);
        EXPECT_TRUE(batch.success) << batch.summary().toStdString();
        // The item counts as pushed although no stock count goes out for it.
        EXPECT_EQ(batch.itemsPushed, 1);
        const SyncResult single = pushItem(u"Cloth"_s, provider);
        EXPECT_TRUE(single.success) << single.summary().toStdString();
    }
    EXPECT_EQ(atShopify(cloth), 8);
    EXPECT_EQ(atSquare(cloth), u"7"_s);
    // Looks at the writes themselves, as the final counts would not show a write that repeated the
    // same number. Counts set directly on the fake Square are not among its writes.
    EXPECT_EQ(shopify.requestsOf(u"inventorySetQuantities"_s), 0);
    EXPECT_EQ(square.countWrites(cloth.squareVariation, u"L1"_s), 0);
    EXPECT_EQ(stored(u"Cloth"_s)->quantity(), 10) << "the sales come in by the imports";
}

TEST_F(ProviderStockCountsTest, SalesAtBothShopsThenAnImportFromEachAndAPushLeaveTheSameCountEverywhere)
{
    const Listing cloth = sold(u"Cloth"_s, 10);
    shopify.setOnHand(cloth.shopifyStock, floor, 8);
    square.setCount(cloth.squareVariation, u"L1"_s, u"7"_s);

    // The Shopify import takes the count here to 8 + (10 - 10) = 8. The Square import then sees 8
    // against its own baseline of 10 and gets 7 + (8 - 10) = 5, so the two and the three sold are
    // both taken off.
    ASSERT_TRUE(import(u"shopify"_s).success);
    ASSERT_TRUE(import(u"square"_s).success);
    EXPECT_EQ(stored(u"Cloth"_s)->quantity(), 5);
    // Each import has made the provider's count its baseline, 8 and 7. The pushes therefore send 8
    // + (5 - 8) = 5 and 7 + (5 - 7) = 5; with the old baselines of 10 they would take sales off
    // twice.
    ASSERT_TRUE(push(u"shopify"_s).success);
    ASSERT_TRUE(push(u"square"_s).success);
    EXPECT_EQ(atShopify(cloth), 5);
    EXPECT_EQ(atSquare(cloth), u"5"_s);

    ASSERT_TRUE(import(u"shopify"_s).success);
    ASSERT_TRUE(import(u"square"_s).success);
    EXPECT_EQ(stored(u"Cloth"_s)->quantity(), 5) << "a round trip brings nothing back";
}

// 10 everywhere, one sold here and two at the provider before the next
// sync: both sales count, whichever push sends the one made here.
TEST_F(ProviderStockCountsTest, ALocalSaleAndAProviderSaleBetweenTwoSyncsBothCount)
{
    struct Case {
        QString provider;
        bool single;
    };
    for (const Case& c : {Case{u"shopify"_s, false}, Case{u"shopify"_s, true}, Case{u"square"_s, false},
                          Case{u"square"_s, true}}) {
        // Items of earlier rounds stay in the store, so each round needs a name of its own.
        const QString name = c.provider + (c.single ? u"-single"_s : u"-batch"_s);
        SCOPED_TRACE(name.toStdString());
        const Listing listing = sold(name, 10, {c.provider});
        if (c.provider == u"shopify")
            shopify.setOnHand(listing.shopifyStock, floor, 8);
        else
            square.setCount(listing.squareVariation, u"L1"_s, u"8"_s);
        moveHere(name, -1);

        // Nine here against a baseline of 10 is a change of -1, which on the provider's 8 makes 7.
        const SyncResult pushed = c.single ? pushItem(name, c.provider) : push(c.provider);
        ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
        // The push has to leave 9, the quantity here, as the baseline, so that the import gets 7 +
        // (9 - 9) = 7. A baseline of 7 would give 7 + (9 - 7) = 9 and lose the provider's two
        // sales here.
        ASSERT_TRUE(import(c.provider).success);
        EXPECT_EQ(stored(name)->quantity(), 7);
        if (c.provider == u"shopify")
            EXPECT_EQ(atShopify(listing), 7);
        else
            EXPECT_EQ(atSquare(listing), u"7"_s);
    }
    // Each Shopify push compared against the baseline, was told the level
    // moved, read it and sent once more.
    EXPECT_EQ(shopify.requestsOf(u"inventorySetQuantities"_s), 4);
    // One reading for each of the two Shopify rounds. It gives the 8 from which the second write
    // works out 8 + (9 - 10) = 7.
    EXPECT_EQ(shopify.requestsOf(u"inventoryItem"_s), 2);
}

// Square took the count, but no answer to it ever came: Square's count,
// read again, says it went through, so the change here is not sent twice,
// by the batch push or the single-item one.
TEST_F(ProviderStockCountsTest, ASquareCountTakenWhoseAnswersWereLostIsNotSentAgain)
{
    for (const bool single : {false, true}) {
        const QString name = single ? u"single"_s : u"batch"_s;
        SCOPED_TRACE(name.toStdString());
        const Listing listing = sold(name, 10, {u"square"_s});
        moveHere(name, -2);
        // The faults are queued in order: the first request is applied but its answer is lost, and
        // one server error follows for each retry allowed. The push thus runs out of attempts
        // without an answer that says the count was taken.
        square.fail(FakeSquare::Endpoint::ChangeInventory, {FakeSquare::Fault::Kind::AppliedThenDropped});
        for (int attempt = 0; attempt < ProviderRequestPolicy::kMaxRetries; ++attempt)
            square.fail(FakeSquare::Endpoint::ChangeInventory, {FakeSquare::Fault::Kind::ServerError});

        const SyncResult pushed = single ? pushItem(name, u"square"_s) : push(u"square"_s);
        EXPECT_TRUE(pushed.success) << pushed.summary().toStdString();
        EXPECT_EQ(atSquare(listing), u"8"_s);
        // The baseline has to move with the count that went through. Left at 10, the next push
        // would work out 8 + (8 - 10) = 6 and take the same two off again.
        EXPECT_EQ(stored(name)->lastSquareSyncedQty(), 8);

        ASSERT_TRUE(push(u"square"_s).success);
        EXPECT_EQ(atSquare(listing), u"8"_s) << "the two sold here are taken off once";
        // Asked for this variation alone, since the item of the first round is still in the store
        // during the second.
        EXPECT_EQ(square.countWrites(listing.squareVariation, u"L1"_s), 1);
    }
}

// Oversold at the provider: −3 comes in as −3, a push without a change
// here leaves it, and five received here make it 2 on both sides.
TEST_F(ProviderStockCountsTest, AnOversoldCountStaysOversoldUntilStockIsReceivedHere)
{
    for (const QString& provider : {u"shopify"_s, u"square"_s}) {
        SCOPED_TRACE(provider.toStdString());
        const QString name = u"Cloth-"_s + provider;
        const Listing cloth = sold(name, 10, {provider});
        // Brings both providers to one number type, as Square's counts are text; a missing count
        // stays empty, not 0.
        const auto there = [&]() -> std::optional<qint64> {
            if (provider == u"shopify")
                return atShopify(cloth);
            const std::optional<QString> count = atSquare(cloth);
            return count ? std::optional(count->toLongLong()) : std::nullopt;
        };
        if (provider == u"shopify")
            shopify.setOnHand(cloth.shopifyStock, floor, -3);
        else
            square.setCount(cloth.squareVariation, u"L1"_s, u"-3"_s);

        // The change here is 0, so the import takes over -3 as it is and makes it the baseline.
        ASSERT_TRUE(import(provider).success);
        EXPECT_EQ(stored(name)->quantity(), -3);
        ASSERT_TRUE(push(provider).success);
        ASSERT_TRUE(pushItem(name, provider).success);
        EXPECT_EQ(there(), -3);

        // From -3 to 2 here is a change of 5, and -3 + 5 makes 2 at the provider too. Had the
        // import cut the count off at 0, five received would read as 5.
        moveHere(name, 5);
        const SyncResult pushed = push(provider);
        ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
        EXPECT_EQ(there(), 2);
        ASSERT_TRUE(import(provider).success);
        EXPECT_EQ(stored(name)->quantity(), 2);
    }
}

// Goods sold by the metre: Square's 7.5 is neither rounded here nor
// written back as 7, and both the import and the push say so.
TEST_F(ProviderStockCountsTest, AFractionalSquareCountIsLeftAloneAndSaidSo)
{
    const Listing cloth = sold(u"Cloth"_s, 10, {u"square"_s});
    square.setCount(cloth.squareVariation, u"L1"_s, u"7.5"_s);

    // Fetched by hand and not through import(), so that the rows can be looked at before they are
    // imported.
    const QList<ImportPreviewItem> rows = QCoro::waitFor(service->fetchSquarePreview());
    ASSERT_EQ(rows.size(), 1);
    // A row gives a fractional count in its own field and leaves the whole one empty, which keeps
    // 7.5 from passing for 7 or 8.
    EXPECT_EQ(rows[0].quantity, std::nullopt);
    EXPECT_EQ(rows[0].fractionalQuantity, Decimal::fromString(u"7.5"));
    const SyncResult imported = QCoro::waitFor(service->importSelectedItems(rows, u"square"_s));
    ASSERT_TRUE(imported.success);
    ASSERT_EQ(imported.warnings.size(), 1);
    EXPECT_TRUE(imported.warnings[0].contains(u"“Cloth”"_s) && imported.warnings[0].contains(u"7.5"_s))
        << imported.warnings[0].toStdString();
    EXPECT_EQ(stored(u"Cloth"_s)->quantity(), 10);
    // The baseline must stay as well; moving it without the quantity would make the next push see
    // a change that did not happen here.
    EXPECT_EQ(stored(u"Cloth"_s)->lastSquareSyncedQty(), 10);

    // Gives the pushes a change to send, so it is the fraction that stops the count and not the
    // lack of a change.
    moveHere(u"Cloth"_s, -1);
    // Both pushes run, in this order, before the loop body first does, so the second is made
    // whatever the checks on the first find.
    for (const SyncResult& pushed : {push(u"square"_s), pushItem(u"Cloth"_s, u"square"_s)}) {
        EXPECT_TRUE(pushed.success) << pushed.summary().toStdString();
        ASSERT_EQ(pushed.warnings.size(), 1);
        EXPECT_TRUE(pushed.warnings[0].contains(u"7.5"_s));
    }
    EXPECT_EQ(atSquare(cloth), u"7.5"_s);
    EXPECT_EQ(square.countWrites(cloth.squareVariation, u"L1"_s), 0);
    // Quantity 9 against a baseline of 10 keeps the change of -1 for a later push.
    EXPECT_EQ(stored(u"Cloth"_s)->lastSquareSyncedQty(), 10) << "the change here is still to go";
}

TEST_F(ProviderStockCountsTest, APushWithNoSquareLocationSaysNoStockWasSent)
{
    const Listing cloth = sold(u"Cloth"_s, 10, {u"square"_s});
    // Takes back the location the fixture chose; the item keeps its links to Square.
    UserDefaults::store().remove(u"direct.square.locationId"_s);
    moveHere(u"Cloth"_s, -2);

    for (const SyncResult& pushed : {push(u"square"_s), pushItem(u"Cloth"_s, u"square"_s)}) {
        EXPECT_TRUE(pushed.success) << pushed.summary().toStdString();
        // A missing location holds back the stock count alone: the push succeeds, counts the item
        // and gives one warning.
        EXPECT_EQ(pushed.itemsPushed, 1);
        EXPECT_EQ(pushed.warnings, QStringList{u"No Square location is chosen: no stock counts were sent"_s});
    }
    EXPECT_EQ(atSquare(cloth), u"10"_s);
    // Still 10 against 8 here, so the two sold are not forgotten and can go out once a location is
    // chosen.
    EXPECT_EQ(stored(u"Cloth"_s)->lastSquareSyncedQty(), 10);
}

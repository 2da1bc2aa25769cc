/*
 * Checks the import preview, which turns each variant in the store into a row and matches it to
 * local items, and the plainer listing used for exclusions. A variant id links first, then a SKU
 * that exactly one unlinked item carries; otherwise the row is new. Local items must be saved
 * before the preview is asked for. The two calls report failure differently: the preview gives no
 * rows and sets the service's error message, while the listing returns no value at all.
 */
#include "DefaultLocale.h"
#include "ShopifyPushFixture.h"

#include "Services/Account/KeychainService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// preview() alone cannot tell a failure from an empty shop, so tests read the service's error
// message beside it; listing() can, since it is empty-handed only on failure.
class ShopifyImportPreview : public ::testing::Test, public ShopifyPushFixture {
protected:
    QList<ImportPreviewItem> preview() { return QCoro::waitFor(service->fetchShopifyPreview()); }
    std::optional<QList<ExclusionDTO>> listing(const QString& provider)
    {
        return QCoro::waitFor(service->fetchAllRemoteItems(provider));
    }

    // "Mug" with a variant of SKU "M-1" and one without a SKU, id 42, and
    // "Lamp" with one variant; the ids of the products.
    std::pair<qint64, qint64> mugAndLamp()
    {
        // The barcode is text with leading zeros; read as a number it would come back as 42.
        FakeShopify::Variant m1{0, u"M-1"_s, u"19.99"_s, u"0042"_s, 0};
        FakeShopify::Variant bare{42, QString(), u"abc"_s, std::nullopt, 0, true};
        const qint64 mug = store.addProduct({0, u"Mug"_s, {}, {m1, bare}});
        // A price no sum could be made with: read as none, as stored decimals are.
        const qint64 lamp = store.addProduct({0, u"Lamp"_s, {}, {{0, u"L-1"_s, u"5E99999999"_s, std::nullopt, 0}}});
        return {mug, lamp};
    }
    // Looks in the store's own copy, where the ids have been filled in. An unknown product gives a
    // default variant, but the position must exist, as QList::at does not check it for the caller.
    FakeShopify::Variant variantOf(qint64 productId, int position) const
    {
        for (const FakeShopify::Product& product : store.products()) {
            if (product.id == productId)
                return product.variants.at(position);
        }
        return {};
    }
};

}

TEST_F(ShopifyImportPreview, EveryVariantIsARowNamedAsTheStoreHasIt)
{
    const auto [mug, lamp] = mugAndLamp();
    const FakeShopify::Variant m1 = variantOf(mug, 0);
    const qint64 workshop = store.addLocation({0, u"Workshop"_s, true});
    store.setOnHand(m1.inventoryItemId, workshop, 12);
    // German writes decimals with a comma, so a price read by the user's locale would not come out
    // as 19.99. The object is named so that it lasts to the end of the test.
    const DefaultLocale german(u"de_DE"_s);

    const QList<ImportPreviewItem> rows = preview();
    // Rows follow the store's order: the two Mug variants, then Lamp. The tests below rely on
    // these positions.
    ASSERT_EQ(rows.size(), 3);
    const ImportPreviewItem& first = rows[0];
    EXPECT_EQ(first.id, QString::number(m1.id));
    EXPECT_EQ(first.name, u"Mug — M-1"_s);
    EXPECT_EQ(first.sku, u"M-1"_s);
    EXPECT_EQ(first.price, Decimal::fromString(u"19.99")) << "a period, whatever the user's locale";
    EXPECT_EQ(first.quantity, 12);
    EXPECT_EQ(first.barcode, u"0042"_s);
    EXPECT_EQ(first.source, u"shopify"_s);
    EXPECT_EQ(first.shopifyProductId, mug);
    EXPECT_EQ(first.shopifyInventoryItemId, m1.inventoryItemId);
    EXPECT_TRUE(first.isNew);
    EXPECT_TRUE(first.selected);
    EXPECT_TRUE(first.importBarcode);
    // A new row has nothing to compare with, so its existing values stay empty, as do the fields
    // for Square.
    EXPECT_FALSE(first.unitCost || first.internalSku || first.existingPrice || first.existingQuantity);
    EXPECT_FALSE(first.squareCatalogItemId || first.squareVariationId);

    EXPECT_EQ(rows[1].id, u"42"_s);
    EXPECT_EQ(rows[1].name, u"Mug — Variant 42"_s);
    EXPECT_EQ(rows[1].sku, u"SHPFY-42"_s);
    EXPECT_FALSE(rows[1].price) << "\"abc\" is no price";
    EXPECT_EQ(rows[2].name, u"Lamp"_s) << "a product of one variant is named by its title alone";
    EXPECT_FALSE(rows[2].price) << "an exponent past what sums can hold";
    EXPECT_EQ(rows[2].shopifyProductId, lamp);
}

TEST_F(ShopifyImportPreview, TheVariantIdOrTheOneUnlinkedItemOfItsSkuLinksAndExcludedProductsComeUnticked)
{
    const auto [mug, lamp] = mugAndLamp();
    // Its SKU matches nothing in the shop, so only variant id 42 can link it, to the second row.
    QBInventoryItem* linked = db.context().insert(item(u"Local mug"_s, u"OTHER"_s, 3));
    linked->setShopifyVariantId(42);
    linked->setSalePrice(Decimal::fromString(u"18.5"));
    QBInventoryItem* sameSku = db.context().insert(item(u"Local lamp"_s, u"L-1"_s, 1));
    // The same barcode as M-1, the first row, while the SKU belongs to Lamp: the item must link to
    // Lamp alone.
    sameSku->setBarcode(u"0042"_s);
    save();
    // Exclusions are kept by product id, so every variant of an excluded product would come
    // unticked. The row still links; only its tick is affected.
    service->updateExclusions(u"shopify"_s, {{QString::number(lamp), u"Lamp"_s}});

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].isNew) << "a barcode alone does not link";
    EXPECT_FALSE(rows[1].isNew);
    EXPECT_EQ(rows[1].existingPrice, Decimal::fromString(u"18.5"));
    EXPECT_EQ(rows[1].existingQuantity, 3);
    EXPECT_FALSE(rows[1].existingUnitCost);
    EXPECT_FALSE(rows[1].matchNote) << "linked by its id";
    EXPECT_FALSE(rows[2].isNew) << "the one item the shop keeps under L-1";
    EXPECT_EQ(rows[2].existingQuantity, 1);
    EXPECT_EQ(rows[2].matchNote, u"Links to Local lamp by SKU"_s);
    EXPECT_TRUE(rows[0].selected && rows[1].selected);
    EXPECT_FALSE(rows[2].selected) << "its product is excluded";
    EXPECT_EQ(db.context().fetchCount<QBInventoryItem>().value(), 2) << "the preview writes nothing";
}

TEST_F(ShopifyImportPreview, ASkuSeveralItemsCarryOrALinkedItemsSkuLinksNothing)
{
    mugAndLamp();
    db.context().insert(item(u"Lamp A"_s, u"L-1"_s, 1));
    db.context().insert(item(u"Lamp B"_s, u"L-1"_s, 2));
    // The only item with the SKU M-1, but already linked to variant 999, so it is not free to be
    // matched by SKU.
    QBInventoryItem* elsewhere = db.context().insert(item(u"Mug of another variant"_s, u"M-1"_s, 5));
    elsewhere->setShopifyVariantId(999);
    // Its stand-in is no SKU: the variant without one links nothing.
    db.context().insert(item(u"Stand-in"_s, u"SHPFY-42"_s, 1));
    save();

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].isNew) << "M-1's one item stands for another variant";
    EXPECT_FALSE(rows[0].matchNote);
    EXPECT_TRUE(rows[1].isNew);
    EXPECT_FALSE(rows[1].matchNote);
    EXPECT_TRUE(rows[2].isNew);
    EXPECT_FALSE(rows[2].existingQuantity);
    // An ambiguous SKU leaves a note to say why the row is new; the two rows above have no
    // candidate to speak of and so carry none.
    EXPECT_EQ(rows[2].matchNote, u"SKU L-1 is on 2 items: imports as a new item"_s);
}

TEST_F(ShopifyImportPreview, AVariantWithAnEmptySkuIsNamedByItsProductAlone)
{
    store.addProduct({0, u"Tea"_s, {}, {{0, QString(), u"3.00"_s, std::nullopt, 0}, {0, u"T-2"_s, u"3.00"_s, std::nullopt, 0}}});
    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, u"Tea"_s);
    EXPECT_EQ(rows[0].sku, QString()) << "an empty SKU stays empty";
    EXPECT_EQ(rows[1].name, u"Tea — T-2"_s);
}

TEST_F(ShopifyImportPreview, AFailedReadGivesNoRowsAndSaysWhyWhileMissingSettingsSayNothing)
{
    mugAndLamp();
    // A marker from before: a failed read must replace it, and a preview that stops for want of a
    // token must leave it alone.
    service->setErrorMessage(u"earlier"_s);
    store.fail(u"products"_s, {FakeShopify::Fault::Kind::NotJson});
    EXPECT_TRUE(preview().isEmpty());
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith(u"Preview failed: "_s)) << service->errorMessage()->toStdString();

    service->setErrorMessage(u"earlier"_s);
    keychain.clearProviderTokens(u"shopify"_s);
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(service->errorMessage(), u"earlier"_s);
    // The one request is the failed read above; the call without a token added none.
    EXPECT_EQ(store.requestsOf(u"products"_s), 1) << "nothing is asked without a token";
}

TEST_F(ShopifyImportPreview, TheListingNamesEachVariantAndTellsAFailureFromAnEmptyShop)
{
    const std::optional<QList<ExclusionDTO>> empty = listing(u"shopify"_s);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());

    const auto [mug, lamp] = mugAndLamp();
    // A product without variants yields no entry in the listing.
    store.addProduct({0, u"Nothing to sell"_s, {}, {}});
    const std::optional<QList<ExclusionDTO>> listed = listing(u"shopify"_s);
    ASSERT_TRUE(listed);
    // Entries pair the product's id with the variant's name, so Mug's id appears twice.
    EXPECT_EQ(*listed, (QList<ExclusionDTO>{{QString::number(mug), u"Mug — M-1"_s},
                                           {QString::number(mug), u"Mug — Variant 42"_s},
                                           {QString::number(lamp), u"Lamp"_s}}));

    store.fail(u"products"_s, {FakeShopify::Fault::Kind::NotJson});
    EXPECT_FALSE(listing(u"shopify"_s)) << "a failed read is no empty shop";
    // The provider name is matched with its case, and one not served gets an empty list, not the
    // missing value that stands for failure.
    for (const QString& other : {u"Shopify"_s, u"google"_s})
        EXPECT_EQ(listing(other), QList<ExclusionDTO>()) << other.toStdString();
    keychain.clearProviderTokens(u"shopify"_s);
    // Unlike the preview, which stays silent, the listing counts a missing token as a failure.
    EXPECT_FALSE(listing(u"shopify"_s));
}

TEST_F(ShopifyImportPreview, AVariantOnlyADeletedItemNamesIsOfferedAsNew)
{
    const auto [mug, lamp] = mugAndLamp();
    const FakeShopify::Variant m1 = variantOf(mug, 0);
    const FakeShopify::Variant l1 = variantOf(lamp, 0);
    // Carries both the variant id and the SKU of the first row, so either way of linking would
    // find it if deleted items were not passed over.
    QBInventoryItem* dropped = flagged(u"Old mug"_s, u"M-1"_s, 3);
    dropped->setShopifyVariantId(m1.id);
    dropped->markDeleted();
    QBInventoryItem* gone = flagged(u"Old lamp"_s, u"L-1"_s, 1);
    gone->setShopifyVariantId(l1.id);
    gone->markDeleted();
    // Shares its variant id and SKU with the deleted item inserted before it. The row must show
    // this one's 7 and not the other's 1, whichever is met first.
    QBInventoryItem* lamp2 = flagged(u"Lamp"_s, u"L-1"_s, 7);
    lamp2->setShopifyVariantId(l1.id);
    save();

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].isNew);
    EXPECT_FALSE(rows[0].existingQuantity);
    EXPECT_FALSE(rows[2].isNew) << "the live item answers";
    EXPECT_EQ(rows[2].existingQuantity, 7);
}

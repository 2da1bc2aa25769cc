#include "SquarePushFixture.h"

#include "Services/Integrations/Square/SquareRequests.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A seller's catalog brought in by the import preview and pushed back: what
// Square holds must survive the round trip.
class SquareRoundTripTest : public ::testing::Test, public SquarePushFixture {
protected:
    SyncResult importAll()
    {
        return QCoro::waitFor(service->importSelectedItems(preview(), u"square"_s));
    }

    // The item as the store file holds it, read afresh.
    QBInventoryItem* storedBySku(const QString& sku)
    {
        reread();
        const auto items = db.context().fetch(
            FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(QBInventoryItem::Sku, sku)}));
        return items && !items.value().isEmpty() ? items.value().constFirst() : nullptr;
    }

    void reread() { IntegrationServiceFixture::reread(db); }

    void failCountReads()
    {
        for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
            square.fail(Endpoint::RetrieveCounts, {Fault::Kind::ServerError});
    }

    int countWritesTo(const QString& variationId) const
    {
        return square.countWrites(variationId, QString::fromLatin1(kLocation));
    }

    // The variations Square holds on the item, in order.
    QList<Json> variationsOf(const QString& itemId) const
    {
        const Json item = square.catalogObject(itemId).value();
        QList<Json> variations;
        for (const Json& variation : item["item_data"]["variations"])
            variations.append(variation);
        return variations;
    }

    static QString idOf(const Json& object) { return QString::fromStdString(object["id"].get<std::string>()); }

    QString onlyVariation(const QString& itemId) const { return idOf(variationsOf(itemId).value(0)); }
};

}

TEST_F(SquareRoundTripTest, ACatalogOfMoreThanAThousandVariationsImportsEveryQuantity)
{
    qint64 total = 0;
    for (int i = 1; i <= 1'005; ++i) {
        FakeSquare::Variation variation;
        variation.sku = u"P-%1"_s.arg(i);
        variation.priceCents = 950;
        const QString item = square.addItem({QString(), u"Part %1"_s.arg(i), std::nullopt, {variation}});
        square.setCount(onlyVariation(item), QString::fromLatin1(kLocation), QString::number(i % 9 + 1));
        total += i % 9 + 1;
    }

    const SyncResult imported = importAll();
    ASSERT_TRUE(imported.success) << imported.summary().toStdString();
    EXPECT_EQ(imported.itemsPulled, 1'005);
    EXPECT_EQ(service->errorMessage(), std::nullopt);
    reread();
    const QList<QBInventoryItem*> items = db.context().fetch<QBInventoryItem>().value();
    ASSERT_EQ(items.size(), 1'005);
    qint64 stocked = 0;
    for (const QBInventoryItem* item : items) {
        stocked += item->quantity();
        EXPECT_EQ(item->lastSquareSyncedQty(), item->quantity()) << item->sku().toStdString();
    }
    EXPECT_EQ(stocked, total);
    EXPECT_EQ(storedBySku(u"P-1005"_s)->quantity(), 1'005 % 9 + 1);
}

// A failed count read imports the items without stock or baseline, and
// their push leaves Square's counts alone; once read, the counts come in.
TEST_F(SquareRoundTripTest, AFailedCountReadImportsNoQuantityAndThePushLeavesSquaresCountsAlone)
{
    const QStringList skus{u"MUG-1"_s, u"CUP-1"_s};
    QStringList variations;
    for (const QString& sku : skus) {
        variations.append(catalogItem(sku, sku).variationId);
        square.setCount(variations.last(), QString::fromLatin1(kLocation), sku == u"MUG-1" ? u"5"_s : u"3"_s);
    }
    failCountReads();

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 2);
    for (const ImportPreviewItem& row : rows)
        EXPECT_TRUE(row.quantityUnknown && !row.quantity) << row.name.toStdString();
    ASSERT_TRUE(QCoro::waitFor(service->importSelectedItems(rows, u"square"_s)).success);
    for (const QString& sku : skus) {
        EXPECT_EQ(storedBySku(sku)->quantity(), 0) << sku.toStdString();
        EXPECT_EQ(storedBySku(sku)->lastSquareSyncedQty(), std::nullopt) << sku.toStdString();
    }

    const SyncResult pushed = push();
    ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
    EXPECT_EQ(pushed.itemsPushed, 2);
    EXPECT_TRUE(requestsTo(u"/v2/inventory/changes"_s).isEmpty());
    EXPECT_EQ(countAt(variations[0]), u"5"_s);
    EXPECT_EQ(countAt(variations[1]), u"3"_s);

    // Two received here meanwhile, then the counts read: Square's stock
    // plus what moved here.
    QBInventoryItem* cup = storedBySku(u"CUP-1"_s);
    cup->setQuantity(2);
    save();
    ASSERT_TRUE(importAll().success);
    EXPECT_EQ(storedBySku(u"MUG-1"_s)->quantity(), 5);
    EXPECT_EQ(storedBySku(u"MUG-1"_s)->lastSquareSyncedQty(), 5);
    EXPECT_EQ(storedBySku(u"CUP-1"_s)->quantity(), 5);
    EXPECT_EQ(storedBySku(u"CUP-1"_s)->lastSquareSyncedQty(), 3);
    ASSERT_TRUE(push().success);
    EXPECT_EQ(countAt(variations[0]), u"5"_s);
    EXPECT_EQ(countAt(variations[1]), u"5"_s);
}

// Each variation of a two-variation item becomes an item of its own: a
// push writes each one's variation, never the item's name, and no SKU the
// import made up.
TEST_F(SquareRoundTripTest, ATwoVariationItemKeepsItsSquareNameAndSkus)
{
    FakeSquare::Variation small{QString(), u"Small"_s, u"W-S"_s, std::nullopt, 950};
    FakeSquare::Variation large{QString(), u"Large"_s, std::nullopt, std::nullopt, std::nullopt};
    const QString widget = square.addItem({QString(), u"Widget"_s, u"A sturdy widget"_s, {small, large}});
    const QString smallId = idOf(variationsOf(widget)[0]);
    const QString largeId = idOf(variationsOf(widget)[1]);
    square.setCount(smallId, QString::fromLatin1(kLocation), u"4"_s);
    square.setCount(largeId, QString::fromLatin1(kLocation), u"2"_s);

    ASSERT_TRUE(importAll().success);
    ASSERT_TRUE(storedBySku(u"W-S"_s));
    EXPECT_EQ(storedBySku(u"W-S"_s)->name(), u"Widget — Small"_s);
    QBInventoryItem* largeItem = storedBySku(SquareRequests::placeholderSku(largeId));
    ASSERT_TRUE(largeItem);
    EXPECT_EQ(largeItem->name(), u"Widget — Large"_s);

    storedBySku(u"W-S"_s)->setSalePrice(Decimal::fromString(u"10.25"));
    save();
    const SyncResult pushed = push();
    ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
    EXPECT_EQ(pushed.itemsPushed, 2);
    EXPECT_EQ(liveItems().size(), 1);

    const Json item = square.catalogObject(widget).value();
    EXPECT_EQ(item["item_data"]["name"], "Widget");
    EXPECT_EQ(item["item_data"]["description"], "A sturdy widget");
    EXPECT_FALSE(item["item_data"].contains("description_html"));
    const QList<Json> variations = variationsOf(widget);
    ASSERT_EQ(variations.size(), 2);
    EXPECT_EQ(variations[0]["item_variation_data"]["name"], "Small");
    EXPECT_EQ(variations[0]["item_variation_data"]["sku"], "W-S");
    EXPECT_EQ(variations[0]["item_variation_data"]["price_money"]["amount"], 1025) << "the variation's own price goes";
    EXPECT_EQ(variations[1]["item_variation_data"]["name"], "Large");
    EXPECT_FALSE(variations[1]["item_variation_data"].contains("sku"));
    EXPECT_FALSE(variations[1]["item_variation_data"].contains("price_money"));
    EXPECT_EQ(variations[1]["item_variation_data"]["pricing_type"], "VARIABLE_PRICING");
    EXPECT_EQ(countAt(smallId), u"4"_s);
    EXPECT_EQ(countAt(largeId), u"2"_s);

    // A SKU the user gives the variation is its own and goes.
    storedBySku(SquareRequests::placeholderSku(largeId))->setSku(u"W-L"_s);
    save();
    ASSERT_TRUE(push().success);
    EXPECT_EQ(variationsOf(widget)[1]["item_variation_data"]["sku"], "W-L");
    EXPECT_EQ(square.catalogObject(widget).value()["item_data"]["name"], "Widget");
}

// A variation deleted in Square comes back once, on the same item, with the
// item's SKU and stock; the item keeps its new id.
TEST_F(SquareRoundTripTest, ADeletedVariationIsAddedBackToTheSameItemOnce)
{
    FakeSquare::Variation small{QString(), u"Small"_s, u"W-S"_s, std::nullopt, 950};
    FakeSquare::Variation large{QString(), u"Large"_s, u"W-L"_s, std::nullopt, 1200};
    const QString widget = square.addItem({QString(), u"Widget"_s, std::nullopt, {small, large}});
    const QString largeId = idOf(variationsOf(widget)[1]);
    QBInventoryItem* local = flagged(u"Widget — Large"_s, u"W-L"_s, 6);
    local->setSquareCatalogItemId(widget);
    local->setSquareVariationId(largeId);
    save();
    square.deleteVariation(largeId);

    const SyncResult pushed = push();
    ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
    EXPECT_EQ(liveItems().size(), 1);
    const QList<Json> variations = variationsOf(widget);
    ASSERT_EQ(variations.size(), 2);
    const QString addedId = idOf(variations[1]);
    EXPECT_NE(addedId, largeId);
    EXPECT_EQ(variations[1]["item_variation_data"]["sku"], "W-L");
    const QBInventoryItem* kept = stored(u"Widget — Large"_s);
    EXPECT_EQ(kept->squareCatalogItemId(), widget);
    EXPECT_EQ(kept->squareVariationId(), addedId);
    EXPECT_EQ(countAt(addedId), u"6"_s);
    EXPECT_EQ(kept->lastSquareSyncedQty(), 6);

    ASSERT_TRUE(push().success);
    EXPECT_EQ(variationsOf(widget).size(), 2);
    EXPECT_EQ(liveItems().size(), 1);
}

// Square's refusal reaches the user in Square's words.
TEST_F(SquareRoundTripTest, AVersionMismatchShowsSquaresDetail)
{
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 3);
    const QString itemId = *mug->squareCatalogItemId();
    const auto readBeforeAnEditInSquare = [&] {
        Json stale = square.catalogObject(itemId).value();
        stale["version"] = stale["version"].get<qint64>() - 1;
        square.fail(Endpoint::CatalogRetrieve,
                    {Fault::Kind::Refused, {}, 200, QByteArray::fromStdString(Json{{"object", stale}}.dump())});
    };
    const QString detail = u"Object version does not match latest database version. (object.version)"_s;

    readBeforeAnEditInSquare();
    const SyncResult pushed = push();
    EXPECT_FALSE(pushed.success);
    EXPECT_EQ(pushed.errors, QStringList{u"Update 'Mug' failed: "_s + detail});

    readBeforeAnEditInSquare();
    const SyncResult single = QCoro::waitFor(service->pushSingleItem(stored(u"Mug"_s), u"square"_s));
    EXPECT_FALSE(single.success);
    EXPECT_EQ(single.errors, QStringList{u"Update catalog item failed: HTTP 400: "_s + detail});
}

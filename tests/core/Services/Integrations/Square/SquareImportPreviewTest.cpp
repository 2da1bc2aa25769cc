/*
 * Checks the import preview of a Square catalog: which rows it offers, what it finds locally for
 * them and what it reports when a read fails. A test fills the fake catalog and the local
 * database, then runs the preview, mostly through rows(), which checks the fields common to Square
 * rows and reduces the others to a comparable SquareRow. The requests the fake recorded show which
 * counts were asked for and at which location. Local changes are saved before the preview runs.
 */
#include "SquarePushFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A row as far as the preview fills it, prices as text ("19.99").
struct SquareRow {
    QString id;
    QString name;
    QString sku;
    std::optional<QString> price;
    std::optional<qint64> quantity;
    std::optional<QString> barcode;
    bool isNew = true;
    bool selected = true;
    std::optional<QString> existingPrice;
    std::optional<qint64> existingQuantity;
    std::optional<QString> catalogItem;
    // Tells a count that could not be read from one Square has no figure for; both leave quantity
    // empty. In the worked example V2 has no quantity, yet this stays false because the counts
    // were read.
    bool quantityUnknown = false;

    bool operator==(const SquareRow&) const = default;
    // Absent prices print as "-" and absent quantities as -1. The barcode and catalog item are
    // compared but not printed, so two rows that differ just there look alike in a failure
    // message.
    friend void PrintTo(const SquareRow& row, std::ostream* out)
    {
        *out << row.id.toStdString() << " '" << row.name.toStdString() << "' " << row.sku.toStdString() << " "
             << row.price.value_or(u"-"_s).toStdString() << " x" << row.quantity.value_or(-1) << " new "
             << row.isNew << " selected " << row.selected << " existing "
             << row.existingPrice.value_or(u"-"_s).toStdString() << " x" << row.existingQuantity.value_or(-1)
             << (row.quantityUnknown ? " quantity unknown" : "");
    }
};

// The text carries no trailing zeros: 18.50 becomes "18.5" and 500 cents become "5", so expected
// prices are written that way.
std::optional<QString> squarePriceText(const std::optional<Decimal>& price)
{
    return price ? std::optional(price->toString()) : std::nullopt;
}

class SquareImportPreviewTest : public ::testing::Test, public SquarePushFixture {
protected:
    // Runs a new preview on each call, so it also sends new requests; tests that count requests
    // depend on this. The checks inside are EXPECTs, so a wrong field is reported and the
    // remaining rows are still gathered.
    QList<SquareRow> rows()
    {
        QList<SquareRow> seen;
        for (const ImportPreviewItem& row : preview()) {
            EXPECT_EQ(row.source, u"square"_s);
            EXPECT_TRUE(row.importBarcode);
            EXPECT_EQ(row.squareVariationId, row.id);
            // A Square row carries no cost, internal SKU or Shopify id.
            EXPECT_FALSE(row.unitCost || row.internalSku || row.existingUnitCost || row.shopifyProductId
                         || row.shopifyInventoryItemId);
            // The values are matched to SquareRow's fields by position, so a field added or moved
            // there must be added or moved here too.
            seen.append({row.id, row.name, row.sku, squarePriceText(row.price), row.quantity, row.barcode, row.isNew,
                         row.selected, squarePriceText(row.existingPrice), row.existingQuantity, row.squareCatalogItemId,
                         row.quantityUnknown});
        }
        return seen;
    }

    // The catalog of the worked example: Widget with a "Regular" and a
    // "Large" variation, a deleted item, and an item without a name.
    void listTheExample()
    {
        const Json widget{{"type", "ITEM"},
                          {"id", "A"},
                          {"item_data",
                           {{"name", "Widget"},
                            {"variations",
                             {{{"type", "ITEM_VARIATION"},
                               {"id", "V1"},
                               {"item_variation_data",
                                {{"name", "Regular"},
                                 {"sku", "W-100"},
                                 {"upc", "012345678905"},
                                 {"price_money", {{"amount", 1999}, {"currency", "USD"}}}}}},
                              {{"type", "ITEM_VARIATION"}, {"id", "V2"}, {"item_variation_data", {{"name", "Large"}}}}}}}}};
        // Shares the SKU W-100 with V1 but is marked deleted, so V9 must appear neither among the
        // rows nor among the counted ids.
        const Json deleted{{"type", "ITEM"},
                           {"id", "B"},
                           {"is_deleted", true},
                           {"item_data",
                            {{"name", "Old"},
                             {"variations",
                              {{{"type", "ITEM_VARIATION"}, {"id", "V9"}, {"item_variation_data", {{"sku", "W-100"}}}}}}}}};
        // Both the item and its variation lack a name, which gives "Unknown". The price is in CAD
        // where Widget's is in USD, and it still comes out as a plain "5".
        const Json unnamed{{"type", "ITEM"},
                           {"id", "C"},
                           {"item_data",
                            {{"variations",
                              {{{"type", "ITEM_VARIATION"},
                                {"id", "V3"},
                                {"item_variation_data",
                                 {{"name", ""}, {"sku", "C-1"}, {"price_money", {{"amount", 500}, {"currency", "CAD"}}}}}}}}}}};
        square.answer(u"GET"_s, u"/v2/catalog/list"_s,
                      {200, QByteArray::fromStdString(Json{{"objects", {widget, deleted, unnamed}}}.dump())});
    }

    // The name is passed as the SKU too, so the item shares no SKU with the catalog and is matched
    // through the variation id alone. The item is already saved on return; a caller that changes
    // it afterwards has to save again.
    QBInventoryItem* linkedTo(const QString& variationId, const QString& name, qint64 quantity)
    {
        QBInventoryItem* made = db.context().create<QBInventoryItem>(name, name, quantity, Decimal(1), 0, 0);
        made->setSquareVariationId(variationId);
        save();
        return made;
    }

    // Joins the ids of all count requests so far, in the order they were sent, and checks that
    // each request names kLocation and no other location.
    QStringList countedIds() const
    {
        QStringList ids;
        for (const FakeHttpPeer::Request& request : requestsTo(u"/v2/inventory/counts"_s)) {
            const Json body = Json::parse(request.body.toStdString());
            for (const Json& id : body["catalog_object_ids"])
                ids.append(QString::fromStdString(id.get<std::string>()));
            EXPECT_EQ(body["location_ids"], Json::array({kLocation}));
        }
        return ids;
    }
};

}

TEST_F(SquareImportPreviewTest, TheWorkedExampleGivesItsThreeRows)
{
    listTheExample();
    // Excluding item C keeps V3 in the preview but leaves it unselected.
    service->updateExclusions(u"square"_s, {{u"C"_s, u"Unknown"_s}});
    square.setCount(u"V1"_s, QString::fromLatin1(kLocation), u"7"_s);
    QBInventoryItem* local = linkedTo(u"V1"_s, u"Local widget"_s, 4);
    local->setSalePrice(Decimal::fromString(u"18.50"));
    save();

    // V1 shows both sides: 1999 cents and a count of 7 from Square, 18.5 and 4 from the local
    // item. The variation name "Regular" is not added to the title, while "Large" is.
    const QList<SquareRow> expected{
        {u"V1"_s, u"Widget"_s, u"W-100"_s, u"19.99"_s, 7, u"012345678905"_s, false, true, u"18.5"_s, 4, u"A"_s},
        {u"V2"_s, u"Widget — Large"_s, QString(), std::nullopt, std::nullopt, std::nullopt, true, true, std::nullopt,
         std::nullopt, u"A"_s},
        {u"V3"_s, u"Unknown"_s, u"C-1"_s, u"5"_s, std::nullopt, std::nullopt, true, false, std::nullopt, std::nullopt,
         u"C"_s},
    };
    EXPECT_EQ(rows(), expected);
    // The excluded V3 is counted as well.
    EXPECT_EQ(countedIds(), (QStringList{u"V1"_s, u"V2"_s, u"V3"_s}));
}

// Counts that could not be read leave the rows standing, marked unknown,
// and say why; a failed catalog read or lookup gives no rows.
TEST_F(SquareImportPreviewTest, FailuresSayWhyAndCountsNotReadAreUnknown)
{
    catalogItem(u"Mug"_s, u"MUG-1"_s);
    service->setErrorMessage(u"earlier"_s);
    rows();
    EXPECT_EQ(service->errorMessage(), u"earlier"_s) << "a preview that read everything leaves it";

    // Queues one fault more than there are retries, for the first attempt and each retry after it.
    // With 3 retries that is 4 faults; one fewer and the last retry would get an answer.
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        square.fail(Endpoint::RetrieveCounts, {Fault::Kind::ServerError});
    const QList<SquareRow> uncounted = rows();
    ASSERT_EQ(uncounted.size(), 1);
    EXPECT_EQ(uncounted.first().quantity, std::nullopt);
    EXPECT_TRUE(uncounted.first().quantityUnknown);
    EXPECT_EQ(service->errorMessage(), u"Stock counts could not be read: HTTP 500: An internal error occurred."_s);

    square.fail(Endpoint::CatalogList, {Fault::Kind::NotJson});
    EXPECT_TRUE(preview().isEmpty());
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith(u"Preview failed: Decoding error: "_s))
        << service->errorMessage()->toStdString();

    service->setErrorMessage(u"earlier"_s);
    keychain.clearProviderTokens(u"square"_s);
    // The number of requests is taken before the preview, to show that without a token nothing is
    // sent and the earlier message stays.
    const int sent = int(square.requests().size());
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(square.requests().size(), sent);
    EXPECT_EQ(service->errorMessage(), u"earlier"_s);
}

// "Select..." stores an empty location, which gives way to the settings'
// location; with neither no counts are asked for.
TEST_F(SquareImportPreviewTest, CountsComeFromTheChosenLocationOnly)
{
    const QString variation = catalogItem(u"Mug"_s, u"MUG-1"_s).variationId;
    square.setCount(variation, QString::fromLatin1(kLocation), u"3"_s);
    // A count of 40 elsewhere would show up as 40 or 43 if the preview did not keep to the one
    // location.
    square.setCount(variation, u"ELSEWHERE"_s, u"40"_s);
    locationSetting.setValue(QString());
    ProviderConfigDTO config;
    config.locationId = QString::fromLatin1(kLocation);
    service->setSquareConfig(config);
    EXPECT_EQ(rows().value(0).quantity, 3);

    // Both sources of a location have to go, the config and the stored setting, or a count would
    // still be asked for.
    service->setSquareConfig(std::nullopt);
    locationSetting.remove();
    const qsizetype asked = requestsTo(u"/v2/inventory/counts"_s).size();
    EXPECT_EQ(rows().value(0).quantity, std::nullopt);
    EXPECT_TRUE(rows().value(0).quantityUnknown) << "no location, no count read";
    EXPECT_EQ(requestsTo(u"/v2/inventory/counts"_s).size(), asked);
}

// Only a live item stands for a variation: one marked deleted is passed
// over, and a variation only such an item names is offered as new.
TEST_F(SquareImportPreviewTest, OnlyALiveItemMatches)
{
    const QString mug = catalogItem(u"Mug"_s, u"MUG-1"_s).variationId;
    const QString cup = catalogItem(u"Cup"_s, u"CUP-1"_s).variationId;
    // The mark is set after linkedTo() has saved, so it needs the save below. Both mug items carry
    // the same variation id, and the expected quantity of 6 shows that the live one was taken.
    linkedTo(mug, u"Dropped mug"_s, 1)->markDeleted();
    linkedTo(mug, u"Mug here"_s, 6);
    linkedTo(cup, u"Dropped cup"_s, 2)->markDeleted();
    save();

    const QList<SquareRow> seen = rows();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen[0].isNew);
    EXPECT_EQ(seen[0].existingQuantity, 6);
    // linkedTo() sets no sale price, so a matched item can still have no existing price.
    EXPECT_EQ(seen[0].existingPrice, std::nullopt);
    EXPECT_TRUE(seen[1].isNew);
    EXPECT_EQ(seen[1].existingQuantity, std::nullopt);
}

// SKU matching needs exactly one candidate. MUG-1 is on one item, so the row links to it and shows
// its 15; CUP-1 is on two, so neither is picked and the row stays new with a note saying why.
TEST_F(SquareImportPreviewTest, TheOneUnlinkedItemOfAVariationsSkuLinksAndASharedSkuIsNamed)
{
    catalogItem(u"Mug"_s, u"MUG-1"_s);
    catalogItem(u"Cup"_s, u"CUP-1"_s);
    // Created directly, not through linkedTo(), because these items need a catalog SKU and no
    // variation id.
    db.context().create<QBInventoryItem>(u"Mug here"_s, u"MUG-1"_s, 15, Decimal(1), 0, 0);
    db.context().create<QBInventoryItem>(u"Cup A"_s, u"CUP-1"_s, 1, Decimal(1), 0, 0);
    db.context().create<QBInventoryItem>(u"Cup B"_s, u"CUP-1"_s, 2, Decimal(1), 0, 0);
    save();

    // Reads preview() itself since SquareRow does not carry matchNote.
    const QList<ImportPreviewItem> seen = preview();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen[0].isNew);
    EXPECT_EQ(seen[0].existingQuantity, 15);
    EXPECT_EQ(seen[0].matchNote, u"Links to Mug here by SKU"_s);
    EXPECT_TRUE(seen[1].isNew);
    EXPECT_FALSE(seen[1].existingQuantity);
    EXPECT_EQ(seen[1].matchNote, u"SKU CUP-1 is on 2 items: imports as a new item"_s);
}

/*
 * Runs whole syncs and imports against a fake Square that throttles, fails or loses replies, and
 * checks that repeating them leaves the store and Square's catalog alike, with nothing made twice.
 * One test stocks a mix of linked, SKU-matched and new items, snapshots Square by variation id and
 * compares that with the stored items; the other follows a single item without a SKU through a
 * lost reply. Faults are queued before the sync they are to disturb, and stored items are read
 * afresh before they are compared.
 */
#include "SquarePushFixture.h"

#include "Models/QBProviderCreation.h"
#include "Services/Integrations/Square/SquareRequests.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// What a push may change of one variation in Square.
struct SquareListing {
    QString itemName;
    QString sku;
    // Empty when the variation has no price, which is not the same as a price of 0.
    std::optional<qint64> cents;
    std::optional<QString> count;
    // Compares member by member, which lets two whole snapshots be compared with a single ==.
    bool operator==(const SquareListing&) const = default;
};

class SquarePushReliabilityTest : public ::testing::Test, public SquarePushFixture {
protected:
    // These sizes divide the indexes into bands: 0-29 are linked, 30-49 can be found only by their
    // SKU and 50-69 are unknown to Square.
    static constexpr int kLinked = 30;
    static constexpr int kBySku = 20;
    static constexpr int kNew = 20;

    static QString skuOf(int index) { return u"SKU-"_s + QString::number(index); }

    // First an item without a SKU, new to Square; then items linked to
    // their catalog items, items Square holds under their SKU, and new ones.
    void stockSquareAndTheCatalog()
    {
        flagged(u"No SKU"_s, QString(), 2);
        for (int index = 0; index < kLinked + kBySku + kNew; ++index) {
            const QString name = u"Item "_s + QString::number(index);
            std::optional<IntegrationService::CreatedSquareItem> ids;
            // Square's copies start with another name and a price of 1.00, which no local item
            // has, so a push that skipped one would show in both fields.
            if (index < kLinked + kBySku)
                ids = catalogItem(u"Square's "_s + name, skuOf(index));
            // Quantities run from 0 to 16. Items 0, 17, 34, 51 and 68 have none, so counts of zero
            // are pushed too.
            QBInventoryItem* made = flagged(name, skuOf(index), index % 17);
            // Replaces the 12.00 set by flagged() with a price of the item's own: item 7 costs
            // 7.50, or 750 cents.
            made->setSalePrice(Decimal(index) + Decimal::fromString(u"0.5"_s).value());
            if (index < kLinked) {
                made->setSquareCatalogItemId(ids->catalogId);
                made->setSquareVariationId(ids->variationId);
            }
        }
        // flagged() saved the item before its price and ids were set, so these need a save of
        // their own.
        save();
    }

    // By variation id.
    QHash<QString, SquareListing> listings() const
    {
        QHash<QString, SquareListing> listed;
        for (const Json& item : liveItems()) {
            for (const Json& variation : item["item_data"]["variations"]) {
                const Json& data = variation["item_variation_data"];
                const QString id = QString::fromStdString(variation["id"].get<std::string>());
                std::optional<qint64> cents;
                if (data.contains("price_money"))
                    cents = data["price_money"]["amount"].get<qint64>();
                listed.insert(id, {QString::fromStdString(item["item_data"]["name"].get<std::string>()),
                                   QString::fromStdString(data.value("sku", "")), cents, countAt(id)});
            }
        }
        return listed;
    }

    QList<QBInventoryItem*> storedItems()
    {
        reread(db);
        return db.context().fetch<QBInventoryItem>().value();
    }
};

}

// Throttling, server errors and a creation whose reply is lost to the
// time-out end with Square and the catalog in step and nothing made twice;
// an import then brings a count changed in Square home, and another push
// changes nothing.
TEST_F(SquarePushReliabilityTest, RepeatedRunsBringSquareAndTheCatalogInStepDespiteFaults)
{
    stockSquareAndTheCatalog();
    // Square starts with 50 items, so listing them takes more than one request. The empty fault
    // below lets the first through and the throttling meets the second.
    square.setCatalogPageSize(25);
    square.fail(Endpoint::CatalogList, {});
    square.fail(Endpoint::CatalogList, {Fault::Kind::RateLimited, "1"});
    // The first creation is the item without a SKU's.
    square.fail(Endpoint::CatalogUpsert, {Fault::Kind::AppliedButHeld});
    // Comes on top of the queued faults and is not switched off, so the preview, the import and
    // the last push run under it too.
    square.failEvery(11,
                     {Endpoint::CatalogList, Endpoint::CatalogRetrieve, Endpoint::CatalogUpsert,
                      Endpoint::ChangeInventory, Endpoint::RetrieveCounts},
                     {Fault::Kind::ServerError});

    QList<SyncResult> runs;
    // Stops at the first success and after three runs at most. The isEmpty() test must come first,
    // as last() needs a non-empty list.
    while (runs.size() < 3 && (runs.isEmpty() || !runs.last().success))
        runs.append(push(SyncDirection::TwoWay));
    ASSERT_TRUE(runs.last().success) << runs.last().summary().toStdString();
    EXPECT_GE(waits.count(std::chrono::seconds(1)), 1) << "Retry-After is waited out";

    const QHash<QString, SquareListing> listed = listings();
    QHash<QString, int> itemsPerSku;
    for (const SquareListing& listing : listed)
        ++itemsPerSku[listing.sku];
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 1 + kLinked + kBySku + kNew);
    // There are 71 items, and the loop below finds the variation of each. Equal sizes then leave
    // no room for a stray one, such as a second copy of the item whose reply was held.
    EXPECT_EQ(listed.size(), items.size());
    for (const QBInventoryItem* pushed : items) {
        const std::string name = pushed->name().toStdString();
        // A missing id becomes an empty key, which is not in the snapshot, so the test stops here
        // before the optional is dereferenced below.
        ASSERT_TRUE(listed.contains(pushed->squareVariationId().value_or(QString()))) << name;
        const SquareListing& listing = listed.value(*pushed->squareVariationId());
        EXPECT_EQ(listing.itemName, pushed->name()) << name;
        EXPECT_EQ(listing.sku, pushed->sku()) << name;
        EXPECT_EQ(listing.cents, SquareRequests::cents(pushed->salePrice())) << name;
        EXPECT_EQ(listing.count, QString::number(pushed->quantity())) << name;
        EXPECT_EQ(pushed->lastSquareSyncedQty(), pushed->quantity()) << name;
        // The item without a SKU is counted under the empty string, so it too must occur once.
        EXPECT_EQ(itemsPerSku.value(pushed->sku()), 1) << name;
    }

    const QString changed = *items[5]->squareVariationId();
    // Local quantities end at 16, so 40 can only have come from Square.
    square.setCount(changed, QString::fromLatin1(kLocation), u"40"_s);
    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), items.size());
    const SyncResult imported = QCoro::waitFor(service->importSelectedItems(rows, u"square"_s));
    ASSERT_TRUE(imported.success) << imported.summary().toStdString();
    for (const QBInventoryItem* item : storedItems()) {
        if (item->squareVariationId() == changed) {
            EXPECT_EQ(item->quantity(), 40);
        }
    }

    // Taken after the import and before the push, so any difference below is the push's doing.
    const QHash<QString, SquareListing> before = listings();
    const SyncResult again = push();
    ASSERT_TRUE(again.success) << again.summary().toStdString();
    EXPECT_EQ(listings(), before);
    EXPECT_EQ(before.value(changed).count, u"40"_s);
}

// A creation Square carried out but never answered, for an item without a
// SKU: however many runs fail after it, the kept key and body make Square
// answer with the one item made.
TEST_F(SquarePushReliabilityTest, ACreationWithoutSkuWhoseReplyIsLostMakesOneItemWhateverTheRuns)
{
    flagged(u"Handmade Bowl"_s, QString(), 3);
    // Together with the eight errors below this makes nine faults, more than the four attempts a
    // request gets in one run. The creation therefore has to be carried over to later runs.
    square.fail(Endpoint::CatalogUpsert, {Fault::Kind::AppliedThenDropped});
    for (int refused = 0; refused < 8; ++refused)
        square.fail(Endpoint::CatalogUpsert, {Fault::Kind::ServerError});

    SyncResult result;
    int runs = 0;
    do {
        result = push();
        ++runs;
        if (!result.success) {
            // Even a run that met nothing but server errors must give this warning, since an
            // earlier attempt may have been carried out.
            EXPECT_TRUE(result.errors.last().contains(u"It may already exist in Square"_s))
                << result.errors.last().toStdString();
        }
    } while (!result.success && runs < 12);
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_GT(runs, 1) << "the faults outlast one run";
    const QList<Json> items = liveItems();
    ASSERT_EQ(items.size(), 1);
    const QBInventoryItem* bowl = stored(u"Handmade Bowl"_s);
    EXPECT_EQ(bowl->squareCatalogItemId(), QString::fromStdString(items[0]["id"].get<std::string>()));
    EXPECT_EQ(countAt(*bowl->squareVariationId()), u"3"_s);
    EXPECT_EQ(db.context().fetchCount<QBProviderCreation>().value(), 0) << "a confirmed creation is forgotten";
}

#include "SquarePushFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SquareItemPushTest : public ::testing::Test, public SquarePushFixture {
protected:
    SyncResult pushItem(QBInventoryItem* item)
    {
        return QCoro::waitFor(service->pushSingleItem(item, u"square"_s));
    }
    int requestsOf(const QString& path) const { return int(requestsTo(path).size()); }
    // The item stands in Square anew, under ids of its own, its stock counted.
    void expectMadeAgain(const QString& name, const QString& oldCatalogId, qint64 quantity)
    {
        const QBInventoryItem* pushed = stored(name);
        ASSERT_TRUE(pushed->squareCatalogItemId() && pushed->squareVariationId());
        EXPECT_NE(pushed->squareCatalogItemId(), oldCatalogId);
        EXPECT_EQ(countAt(*pushed->squareVariationId()), QString::number(quantity));
        EXPECT_EQ(pushed->lastSquareSyncedQty(), quantity);
    }
    static Fault refused(int status)
    {
        return {Fault::Kind::Refused, {}, status,
                R"({"errors":[{"category":"INVALID_REQUEST_ERROR","code":"NOT_FOUND","detail":"gone"}]})"};
    }
};

}

// The variation id found is kept even though the update then fails; with
// it the next push counts the stock.
TEST_F(SquareItemPushTest, AMissingVariationIdIsLookedUpAndSavedBeforeTheUpdate)
{
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 3);
    const QString variation = *mug->squareVariationId();
    mug->setSquareVariationId(std::nullopt);
    save();
    square.fail(Endpoint::CatalogUpsert,
                {Fault::Kind::Refused, {}, 400,
                 R"({"errors":[{"category":"INVALID_REQUEST_ERROR","code":"INVALID_VALUE","detail":"bad"}]})"});

    const SyncResult failed = pushItem(mug);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.integration, u"Square"_s);
    EXPECT_EQ(stored(u"Mug"_s)->squareVariationId(), variation);
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), std::nullopt);

    const SyncResult result = pushItem(stored(u"Mug"_s));
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.itemsPushed, 1);
    EXPECT_EQ(countAt(variation), u"3"_s);
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), 3);
    EXPECT_TRUE(stored(u"Mug"_s)->syncToSquare());
}

// A catalog item deleted in Square is made again, once, under new ids.
TEST_F(SquareItemPushTest, AnUpdateAnswering404MakesTheItemAgain)
{
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    mug->setSquareCatalogItemId(u"GONE"_s);
    mug->setSquareVariationId(u"GONE-V"_s);
    save();

    const SyncResult result = pushItem(mug);
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    expectMadeAgain(u"Mug"_s, u"GONE"_s, 3);
    ASSERT_EQ(liveItems().size(), 1);
    EXPECT_EQ(stored(u"Mug"_s)->squareCatalogItemId(),
              QString::fromStdString(liveItems().constFirst()["id"].get<std::string>()));
    EXPECT_NE(stored(u"Mug"_s)->squareVariationId(), u"GONE-V"_s);
}

// Only the update's own 404 says the catalog item is gone: a refused count
// after an update Square took fails the push and makes nothing.
TEST_F(SquareItemPushTest, ACountAnswering404AfterAnUpdateFailsThePush)
{
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 3);
    const std::optional<QString> catalogId = mug->squareCatalogItemId();
    const std::optional<QString> variationId = mug->squareVariationId();
    square.fail(Endpoint::ChangeInventory, refused(404));

    const SyncResult result = pushItem(mug);
    EXPECT_FALSE(result.success);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.constFirst().startsWith(u"Set inventory count failed"_s))
        << result.errors.constFirst().toStdString();
    EXPECT_EQ(liveItems().size(), 1);
    const QBInventoryItem* kept = stored(u"Mug"_s);
    EXPECT_EQ(kept->squareCatalogItemId(), catalogId);
    EXPECT_EQ(kept->squareVariationId(), variationId);
    EXPECT_EQ(kept->lastSquareSyncedQty(), std::nullopt);
}

// The baseline is the count Square last took: without a count sent it
// stays, or the next import would read Square's own moves against the
// local stock.
TEST_F(SquareItemPushTest, WithQuantitiesOffNoCountIsSentAndTheBaselineStays)
{
    db.context().create<QBSyncConfig>(u"square"_s)->setSyncQuantity(false);
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 3);
    mug->setLastSquareSyncedQty(2);
    save();

    ASSERT_TRUE(pushItem(mug).success);
    EXPECT_EQ(requestsOf(u"/v2/inventory"_s), 0);
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), 2);
    EXPECT_TRUE(stored(u"Mug"_s)->syncToSquare());
}

// Without its variation the push can write neither the item nor its
// count: it says why, sends nothing more and leaves the baseline. A
// catalog item the lookup finds gone is made again.
TEST_F(SquareItemPushTest, AVariationLookupThatFailsFailsThePush)
{
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 3);
    mug->setSquareVariationId(std::nullopt);
    mug->setLastSquareSyncedQty(2);
    save();
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        square.fail(Endpoint::CatalogRetrieve, {Fault::Kind::ServerError});

    const SyncResult failed = pushItem(mug);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.errors, QStringList{u"Fetch catalog item failed: HTTP 500: An internal error occurred."_s});
    EXPECT_EQ(requestsTo(u"/v2/catalog/object"_s).size(), ProviderRequestPolicy::kMaxRetries + 1) << "the lookups alone";
    EXPECT_EQ(requestsOf(u"/v2/inventory"_s), 0);
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), 2);

    QBInventoryItem* empty = flagged(u"Empty"_s, u"E-1"_s, 1);
    square.addObject({{"type", "ITEM"}, {"id", "BARE"}, {"item_data", {{"name", "Empty"}}}});
    empty->setSquareCatalogItemId(u"BARE"_s);
    save();
    const SyncResult none = pushItem(empty);
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.errors, QStringList{u"Fetch catalog item failed: the catalog item holds no variation"_s});

    QBInventoryItem* gone = flagged(u"Gone"_s, u"G-1"_s, 4);
    gone->setSquareCatalogItemId(u"GONE"_s);
    save();
    const SyncResult remade = pushItem(gone);
    ASSERT_TRUE(remade.success) << remade.summary().toStdString();
    expectMadeAgain(u"Gone"_s, u"GONE"_s, 4);
}

// An import whose count was never read holds a stand-in: the push sends
// no count for it and keeps no baseline.
TEST_F(SquareItemPushTest, AnImportWhoseCountWasNeverReadSendsNone)
{
    QBInventoryItem* mug = listed(u"Mug"_s, u"MUG-1"_s, 0);
    mug->setIsSquareImport(true);
    square.setCount(*mug->squareVariationId(), QString::fromLatin1(kLocation), u"5"_s);
    save();

    ASSERT_TRUE(pushItem(mug).success);
    EXPECT_EQ(requestsOf(u"/v2/inventory"_s), 0);
    EXPECT_EQ(countAt(*mug->squareVariationId()), u"5"_s);
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), std::nullopt);
}

// A count Square did not take is no baseline, though the new catalog item
// stands and the push succeeds.
TEST_F(SquareItemPushTest, ARefusedCountAfterACreationLeavesTheBaseline)
{
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    square.fail(Endpoint::ChangeInventory, refused(400));

    const SyncResult result = pushItem(mug);
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    const QBInventoryItem* pushed = stored(u"Mug"_s);
    EXPECT_TRUE(pushed->squareCatalogItemId().has_value());
    EXPECT_TRUE(pushed->syncToSquare());
    EXPECT_EQ(pushed->lastSquareSyncedQty(), std::nullopt);
}

// A cleared location setting gives way to the Square settings.
TEST_F(SquareItemPushTest, AnEmptyStoredLocationGivesWayToTheSettings)
{
    locationSetting.setValue(QString());
    ProviderConfigDTO config;
    config.locationId = QString::fromLatin1(kLocation);
    service->setSquareConfig(config);
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);

    ASSERT_TRUE(pushItem(mug).success);
    EXPECT_EQ(countAt(*stored(u"Mug"_s)->squareVariationId()), u"3"_s);
}

TEST_F(SquareItemPushTest, WithoutATokenNothingIsSent)
{
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    keychain.clearProviderTokens(u"square"_s);

    const SyncResult result = pushItem(mug);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errors, QStringList{u"Not connected"_s});
    EXPECT_TRUE(square.requests().isEmpty());
    EXPECT_EQ(stored(u"Mug"_s)->squareCatalogItemId(), std::nullopt);
}

// The second push waits for the first and finds the catalog item it made.
TEST_F(SquareItemPushTest, TwoPushesOfOneNewItemMakeOneCatalogItem)
{
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    QCoro::Task<SyncResult> first = service->pushSingleItem(mug, u"square"_s);
    QCoro::Task<SyncResult> second = service->pushSingleItem(mug, u"square"_s);

    EXPECT_TRUE(QCoro::waitFor(std::move(first)).success);
    EXPECT_TRUE(QCoro::waitFor(std::move(second)).success);
    EXPECT_EQ(liveItems().size(), 1);
}

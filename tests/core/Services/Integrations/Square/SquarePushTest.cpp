#include "SquarePushFixture.h"

#include "Platform/Clock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SquarePushTest : public ::testing::Test, public SquarePushFixture {
protected:
    QBSyncConfig* settingsRow()
    {
        QBSyncConfig* row = db.context().create<QBSyncConfig>(u"square"_s);
        save();
        return row;
    }
    int requestsOf(const QString& path) const { return int(requestsTo(path).size()); }
    int creations() const
    {
        int made = 0;
        for (const FakeHttpPeer::Request& request : requestsTo(u"/v2/catalog/object"_s)) {
            if (request.method == u"POST" && request.body.contains(R"("id":"#)"))
                ++made;
        }
        return made;
    }
};

struct SquareProgress {
    QString name;
    int current = 0;
    int total = 0;
    bool operator==(const SquareProgress&) const = default;
};

}

TEST_F(SquarePushTest, APullSendsNothingAndAnEmptyPushStillReadsTheCatalog)
{
    flagged(u"Mug"_s, u"MUG-1"_s, 3);
    const SyncResult pulled = push(SyncDirection::Pull);
    EXPECT_TRUE(pulled.success);
    EXPECT_EQ(pulled.itemsPushed, 0);
    EXPECT_EQ(pulled.itemsPulled, 0);
    EXPECT_TRUE(square.requests().isEmpty());

    keychain.clearProviderTokens(u"square"_s);
    const SyncResult noToken = push(SyncDirection::Pull);
    EXPECT_FALSE(noToken.success);
    EXPECT_EQ(noToken.errors, QStringList{u"Not connected — no access token"_s});

    keychain.setProviderToken(u"square"_s, u"accessToken"_s, token);
    db.context().fetch<QBInventoryItem>().value().constFirst()->setSyncToSquare(false);
    save();
    int calls = 0;
    const SyncResult empty = push(SyncDirection::Push, [&calls](auto&&...) { ++calls; });
    EXPECT_TRUE(empty.success);
    EXPECT_EQ(empty.summary(), u"Square sync complete"_s);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(square.requestLines(), QStringList{u"GET /v2/catalog/list"_s});
}

// A source item whose imports stand for it keeps its position without being
// shown; a stored item Square refuses is reported and the run goes on; one
// Square no longer holds is made anew.
TEST_F(SquarePushTest, PositionsSkipAndEachStoredItemMeetsItsOwnOutcome)
{
    listed(u"Widget"_s, u"W-1"_s, 3);
    QBInventoryItem* source = flagged(u"Source"_s, u"SRC"_s, 2);
    source->setInternalSku(u"SRC-1"_s);
    db.context().create<QBInventoryItem>(u"Imported"_s, u"IMP"_s, 0, Decimal(1), 0, 0)->setLinkedToLocalItemId(u"SRC-1"_s);
    QBInventoryItem* gone = flagged(u"Gone"_s, u"G-1"_s, 5);
    gone->setSquareCatalogItemId(u"OLDITEM"_s);
    gone->setSquareVariationId(u"OLDVAR"_s);
    save();
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        square.fail(Endpoint::CatalogRetrieve, {Fault::Kind::Refused, {}, 500, "boom"});

    QList<SquareProgress> seen;
    const SyncResult result =
        push(SyncDirection::TwoWay, [&seen](const QString& name, const std::optional<QByteArray>&, int current,
                                            int total) { seen.append({name, current, total}); });

    EXPECT_EQ(seen, (QList<SquareProgress>{{u"Widget"_s, 1, 3}, {u"Gone"_s, 3, 3}}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 1);
    EXPECT_EQ(result.errors,
              QStringList{uR"(Update 'Widget' failed: httpError(statusCode: 500, message: "Fetch catalog item failed: HTTP 500: boom"))"_s});
    EXPECT_EQ(creations(), 1) << "the source is not created";

    const QBInventoryItem* remade = stored(u"Gone"_s);
    ASSERT_TRUE(remade->squareCatalogItemId() && remade->squareVariationId());
    EXPECT_NE(remade->squareCatalogItemId(), u"OLDITEM"_s);
    const std::optional<FakeSquare::Json> made = square.catalogObject(*remade->squareCatalogItemId());
    ASSERT_TRUE(made);
    EXPECT_EQ((*made)["item_data"]["name"], "Gone");
    EXPECT_EQ(countAt(*remade->squareVariationId()), u"5"_s);
    EXPECT_EQ(remade->lastSquareSyncedQty(), 5);
    EXPECT_EQ(stored(u"Widget"_s)->lastSquareSyncedQty(), std::nullopt);
}

// The catalog items already made exist in Square: their items keep the ids,
// or the next run would make them again. Their counts were not sent, so
// their baselines stay.
TEST_F(SquarePushTest, AStoppedRunKeepsTheIdsOfWhatItMade)
{
    const QStringList names{u"Anvil"_s, u"Bench"_s, u"Chisel"_s, u"Drill"_s, u"Easel"_s};
    for (const QString& name : names)
        flagged(name, name.left(1) + u"-1"_s, 4);
    square.fail(Endpoint::CatalogUpsert, {});
    square.fail(Endpoint::CatalogUpsert, {});
    square.fail(Endpoint::CatalogUpsert, {Fault::Kind::Refused, {}, 400, R"({"errors":[{"category":"INVALID_REQUEST_ERROR","code":"INVALID_VALUE","detail":"bad"}]})"});

    const SyncResult result = push();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 2);
    EXPECT_EQ(result.errors, QStringList{u"Push failed: Create catalog item failed: HTTP 400: bad"_s});
    EXPECT_EQ(requestsOf(u"/v2/inventory/changes"_s), 0);

    QStringList keptIds;
    for (const QString& name : names.first(2)) {
        const QBInventoryItem* kept = stored(name);
        ASSERT_TRUE(kept->squareCatalogItemId()) << name.toStdString();
        keptIds.append(*kept->squareCatalogItemId());
        EXPECT_EQ(kept->lastSquareSyncedQty(), std::nullopt) << name.toStdString();
    }
    EXPECT_EQ(stored(u"Chisel"_s)->squareCatalogItemId(), std::nullopt);

    const int before = creations();
    const SyncResult again = push();
    EXPECT_TRUE(again.success) << again.summary().toStdString();
    EXPECT_EQ(again.itemsPushed, 5);
    EXPECT_EQ(creations() - before, 3);
    EXPECT_EQ(liveItems().size(), 5);
    for (qsizetype i = 0; i < keptIds.size(); ++i)
        EXPECT_EQ(stored(names[i])->squareCatalogItemId(), keptIds[i]);
}

// Without Square's catalog an item without its own catalog item might be in
// Square already under its SKU: creating it could double it.
TEST_F(SquarePushTest, AFailedCatalogReadPushesOnlyStoredItems)
{
    listed(u"Mug"_s, u"MUG-1"_s, 3);
    catalogItem(u"Cup in Square"_s, u"CUP-1"_s);
    flagged(u"Cup"_s, u"CUP-1"_s, 5);
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        square.fail(Endpoint::CatalogList, {Fault::Kind::ServerError});

    const SyncResult result = push();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.itemsPushed, 1);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith(u"Catalog read failed: HTTP 500"_s)) << result.errors.first().toStdString();
    EXPECT_EQ(creations(), 0);
    EXPECT_EQ(stored(u"Cup"_s)->squareCatalogItemId(), std::nullopt);
    EXPECT_EQ(liveItems().size(), 2);
}

// The last variation listed with a SKU takes the item; another letter case
// does not match.
TEST_F(SquarePushTest, AnItemIsMatchedByItsExactSkuToTheLastVariationListed)
{
    catalogItem(u"First A"_s, u"A-1"_s);
    const IntegrationService::CreatedSquareItem later = catalogItem(u"Second A"_s, u"A-1"_s);
    flagged(u"Anvil"_s, u"A-1"_s, 2);
    flagged(u"Lower anvil"_s, u"a-1"_s, 1);

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    const QBInventoryItem* anvil = stored(u"Anvil"_s);
    EXPECT_EQ(anvil->squareCatalogItemId(), later.catalogId);
    EXPECT_EQ(anvil->squareVariationId(), later.variationId);
    EXPECT_EQ(square.catalogObject(later.catalogId).value()["item_data"]["name"], "Anvil");
    EXPECT_EQ(countAt(later.variationId), u"2"_s);
    EXPECT_EQ(creations(), 1) << "only the lower-case SKU is new";
}

// A refused batch leaves its items' baselines, or the next import would take
// Square's old count for a sale; so does an item with no count to send.
TEST_F(SquarePushTest, OnlyCountsSquareTookMoveTheBaseline)
{
    listed(u"Mug"_s, u"MUG-1"_s, 3);
    QBInventoryItem* bare = flagged(u"Bare"_s, u"BARE-1"_s, 6);
    bare->setSquareCatalogItemId(catalogItem(u"Bare"_s, u"BARE-1"_s).catalogId);
    save();
    square.fail(Endpoint::ChangeInventory, {Fault::Kind::Refused, {}, 400, R"({"errors":[]})"});

    const SyncResult refused = push();
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.itemsPushed, 2);
    ASSERT_EQ(refused.errors.size(), 1);
    EXPECT_TRUE(refused.errors.first().startsWith(u"Inventory batch (items 1-1) failed: "_s));
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), std::nullopt);
    EXPECT_EQ(stored(u"Bare"_s)->lastSquareSyncedQty(), std::nullopt);

    settingsRow();
    const SyncResult accepted = push();
    ASSERT_TRUE(accepted.success) << accepted.summary().toStdString();
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), 3);
    EXPECT_EQ(countAt(*stored(u"Mug"_s)->squareVariationId()), u"3"_s);
    EXPECT_EQ(db.context().fetch<QBSyncConfig>().value().constFirst()->lastPushAt(), Clock::now());

    db.context().fetch<QBSyncConfig>().value().constFirst()->setSyncQuantity(false);
    QBInventoryItem* mug = db.context().fetch(FetchDescriptor<QBInventoryItem>::where(
        {FieldCondition::equal(QBInventoryItem::Name, u"Mug"_s)})).value().constFirst();
    mug->setQuantity(9);
    save();
    const int countRequests = requestsOf(u"/v2/inventory/changes"_s);
    ASSERT_TRUE(push().success);
    EXPECT_EQ(requestsOf(u"/v2/inventory/changes"_s), countRequests);
    EXPECT_EQ(stored(u"Mug"_s)->lastSquareSyncedQty(), 3);
}

// "Select..." stores an empty location: that gives way to the settings'
// location, as it does when nothing is stored.
TEST_F(SquarePushTest, AnEmptyStoredLocationGivesWayToTheSettings)
{
    locationSetting.setValue(QString());
    ProviderConfigDTO config;
    config.locationId = QString::fromLatin1(kLocation);
    service->setSquareConfig(config);
    flagged(u"Mug"_s, u"MUG-1"_s, 3);

    const SyncResult result = push();
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(countAt(*stored(u"Mug"_s)->squareVariationId()), u"3"_s);
}

// An item marked deleted would become a new catalog item; its link still
// hands its source over to it.
TEST_F(SquarePushTest, AnItemMarkedDeletedSendsNothingButStillStandsForItsSource)
{
    QBInventoryItem* source = flagged(u"Source"_s, u"SRC"_s, 2);
    source->setInternalSku(u"SRC-1"_s);
    QBInventoryItem* gone = flagged(u"Old import"_s, u"OLD-1"_s, 1);
    gone->setLinkedToLocalItemId(u"SRC-1"_s);
    gone->markDeleted();
    save();

    const SyncResult result = push();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.itemsPushed, 0);
    EXPECT_EQ(creations(), 0);
    EXPECT_TRUE(liveItems().isEmpty());
}

// A second item under a SKU another item's variation holds never takes
// that catalog item: it is reported and waits, and the catalog item keeps
// the other item's name and price.
TEST_F(SquarePushTest, AnItemWhoseSkuIsAnotherItemsVariationIsReportedAndSendsNothing)
{
    QBInventoryItem* blue = listed(u"Blue Mug"_s, u"D-1"_s, 5);
    QBInventoryItem* red = flagged(u"Red Mug"_s, u"D-1"_s, 3);
    red->setSalePrice(Decimal(9));
    save();
    const QString blueItem = *blue->squareCatalogItemId();

    for (int run = 1; run <= 2; ++run) {
        const SyncResult result = push();
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.errors, QStringList{u"SKU D-1 is already Blue Mug's in Square"_s}) << "run " << run;
        EXPECT_EQ(result.itemsPushed, 1);
    }
    ASSERT_EQ(liveItems().size(), 1) << "nothing is made for Red Mug";
    const Json object = square.catalogObject(blueItem).value();
    EXPECT_EQ(object["item_data"]["name"], "Blue Mug");
    EXPECT_EQ(object["item_data"]["variations"][0]["item_variation_data"]["price_money"]["amount"], 1200);
    EXPECT_EQ(countAt(*blue->squareVariationId()), u"5"_s);
    const QBInventoryItem* waiting = stored(u"Red Mug"_s);
    EXPECT_FALSE(waiting->squareCatalogItemId() || waiting->squareVariationId());
    EXPECT_FALSE(waiting->lastSquareSyncedQty());
}

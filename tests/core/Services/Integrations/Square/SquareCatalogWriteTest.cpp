#include "SquareFixture.h"

#include "Models/QBInventoryItem.h"
#include "Platform/UuidText.h"
#include "Services/Integrations/Square/SquareRequests.h"

#include "TempStore.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Json = FakeSquare::Json;
using SquareFault = FakeSquare::Fault;

const QString kUpsertPath = u"/v2/catalog/object"_s;
const QString kUnauthorized = u"Unauthorized — session expired or credentials invalid"_s;

QString textOf(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

class SquareCatalogWriteTest : public ::testing::Test, public SquareFixture {
protected:
    SquareCatalogWriteTest()
    {
        mug = store.context().create<QBInventoryItem>(u"Mug"_s, u"MUG-1"_s, 4, Decimal(2), 0, 0);
        mug->setItemDescription(u"<b>Blue</b> & \"big\""_s);
        mug->setSalePrice(Decimal::fromString(u"12.345"_s));
        EXPECT_TRUE(store.context().save());
    }

    // The bodies of the upserts Square received, in order.
    QList<Json> upserts() const
    {
        QList<Json> bodies;
        for (const FakeHttpPeer::Request& request : requestsTo(kUpsertPath)) {
            if (request.method == u"POST")
                bodies.append(Json::parse(request.body.toStdString()));
        }
        return bodies;
    }

    ProviderResult<IntegrationService::CreatedSquareItem> create(SyncFieldPrefs prefs = {})
    {
        return QCoro::waitFor(service->createSquareCatalogItem(base, token, *mug, prefs));
    }
    ProviderResult<std::optional<QString>> update(SyncFieldPrefs prefs = {})
    {
        return QCoro::waitFor(service->updateSquareCatalogItem(base, token, *mug, prefs));
    }

    TempStore store;
    QBInventoryItem* mug = nullptr;
};

}

TEST(SquareCentsTest, PricesBecomeWholeCentsWithHalvesAwayFromZero)
{
    const struct {
        std::optional<QString> price;
        qint64 cents;
    } cases[] = {
        {u"19.995"_s, 2000}, {u"12.344"_s, 1234}, {u"12.345"_s, 1235}, {u"0.005"_s, 1},
        {u"0.004"_s, 0},     {u"-0.005"_s, -1},   {u"-1.005"_s, -101}, {u"19.99"_s, 1999},
        {std::nullopt, 0},   {u"92233720368547758.07"_s, std::numeric_limits<qint64>::max()},
        {u"92233720368547758.08"_s, std::numeric_limits<qint64>::max()},
        {u"-1E30"_s, std::numeric_limits<qint64>::min()},
    };
    for (const auto& [price, cents] : cases) {
        const std::optional<Decimal> decimal = price ? Decimal::fromString(*price) : std::nullopt;
        EXPECT_EQ(SquareRequests::cents(decimal), cents) << price.value_or(u"absent"_s).toStdString();
    }
    EXPECT_EQ(SquareRequests::priceMoney(std::nullopt), (Json{{"amount", 0}, {"currency", "USD"}}));
}

TEST_F(SquareCatalogWriteTest, ACreationSendsOneItemWithOneVariationAndReturnsSquaresIds)
{
    const auto created = create();
    ASSERT_TRUE(created) << created.error().description().toStdString();

    const QList<Json> bodies = upserts();
    ASSERT_EQ(bodies.size(), 1);
    const Json& body = bodies[0];
    const Json& sent = body["object"];
    const QString itemId = textOf(sent["id"]);
    const QString variationId = textOf(sent["item_data"]["variations"][0]["id"]);
    ASSERT_TRUE(itemId.startsWith(u"#item_"_s) && UuidText::parse(itemId.mid(6))) << itemId.toStdString();
    ASSERT_TRUE(variationId.startsWith(u"#var_"_s) && UuidText::parse(variationId.mid(5))) << variationId.toStdString();
    const QString key = textOf(body["idempotency_key"]);
    EXPECT_TRUE(UuidText::parse(key) && key == key.toUpper()) << key.toStdString();
    const Json expected{
        {"idempotency_key", key.toStdString()},
        {"object",
         {{"type", "ITEM"},
          {"id", itemId.toStdString()},
          {"item_data",
           {{"name", "Mug"},
            {"description_html", "<b>Blue</b> & \"big\""},
            {"variations",
             Json::array({{{"type", "ITEM_VARIATION"},
                           {"id", variationId.toStdString()},
                           {"item_variation_data",
                            {{"name", "Regular"},
                             {"sku", "MUG-1"},
                             {"track_inventory", true},
                             {"pricing_type", "FIXED_PRICING"},
                             {"price_money", {{"amount", 1235}, {"currency", "USD"}}}}}}})}}}}}};
    EXPECT_EQ(body, expected);

    const IntegrationService::CreatedSquareItem& ids = created.value();
    EXPECT_FALSE(ids.catalogId.startsWith(u'#'));
    EXPECT_FALSE(ids.variationId.startsWith(u'#'));
    const std::optional<Json> stored = square.catalogObject(ids.catalogId);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["item_data"]["variations"][0]["id"], ids.variationId.toStdString());
    EXPECT_EQ((*stored)["item_data"]["variations"][0]["item_variation_data"]["price_money"]["amount"], 1235);
}

TEST_F(SquareCatalogWriteTest, TheSwitchesShapeACreation)
{
    mug->setSalePrice(std::nullopt);
    ASSERT_TRUE(create({false, false, false, true}));
    ASSERT_TRUE(create({true, true, true, true}));
    mug->setItemDescription(std::nullopt);
    ASSERT_TRUE(create({true, true, true, true}));

    const QList<Json> bodies = upserts();
    ASSERT_EQ(bodies.size(), 3);
    const Json& bare = bodies[0]["object"]["item_data"];
    EXPECT_EQ(bare["name"], "MUG-1") << "without names the SKU names the item";
    EXPECT_EQ(bare["description_html"], "");
    EXPECT_EQ(bare["variations"][0]["item_variation_data"],
              (Json{{"name", "Regular"}, {"sku", "MUG-1"}, {"track_inventory", true}}));
    EXPECT_EQ(bodies[1]["object"]["item_data"]["variations"][0]["item_variation_data"],
              (Json{{"name", "Regular"}, {"sku", "MUG-1"}, {"track_inventory", true}}))
        << "no price is no price, never $0";
    EXPECT_EQ(bodies[2]["object"]["item_data"]["description_html"], "");
    for (const Json& body : bodies) {
        EXPECT_FALSE(body["object"].contains("version"));
        EXPECT_FALSE(body["object"]["item_data"]["variations"][0].contains("version"));
    }
    EXPECT_NE(bodies[0]["idempotency_key"], bodies[1]["idempotency_key"]);
    EXPECT_NE(bodies[0]["object"]["id"], bodies[1]["object"]["id"]);
    EXPECT_NE(bodies[0]["object"]["item_data"]["variations"][0]["id"],
              bodies[1]["object"]["item_data"]["variations"][0]["id"]);
}

TEST_F(SquareCatalogWriteTest, ARefusedOrUnreadableCreationSaysWhy)
{
    const auto failure = [](const ProviderResult<IntegrationService::CreatedSquareItem>& result) {
        EXPECT_FALSE(result);
        const IntegrationHTTPError* error = result ? nullptr : result.error().providerError();
        return error ? std::pair(error->statusCode(), error->message()) : std::pair(-1, QString());
    };
    square.fail(FakeSquare::Endpoint::CatalogUpsert,
                {SquareFault::Kind::Refused, {}, 400,
                 R"({"errors":[{"category":"INVALID_REQUEST_ERROR","code":"INVALID_VALUE",)"
                 R"("detail":"Invalid price.","field":"price_money"}]})"});
    EXPECT_EQ(failure(create()), std::pair(400, u"Create catalog item failed: HTTP 400: Invalid price. (price_money)"_s));
    square.fail(FakeSquare::Endpoint::CatalogUpsert, {SquareFault::Kind::Refused, {}, 400, "<html>proxy page</html>"});
    EXPECT_EQ(failure(create()), std::pair(400, u"Create catalog item failed: HTTP 400"_s)) << "never a raw body";

    const auto refused = QCoro::waitFor(service->createSquareCatalogItem(base, u"old"_s, *mug, {}));
    EXPECT_EQ(failure(refused), std::pair(0, QString(u"Create catalog item failed: "_s + kUnauthorized)));

    square.answer(u"POST"_s, kUpsertPath, {200, "{}"});
    EXPECT_EQ(failure(create()), std::pair(0, u"Create catalog item failed: no catalog object in reply"_s));
    square.answer(u"POST"_s, kUpsertPath, {200, R"({"catalog_object":{"id":"#item_1","type":"ITEM"}})"});
    EXPECT_EQ(failure(create()), std::pair(0, u"Create catalog item failed: no catalog object in reply"_s))
        << "a \"#\" id is never handed on";

    square.answer(u"POST"_s, kUpsertPath, {200, R"({"catalog_object":{"id":7}})"});
    const auto unreadable = create();
    ASSERT_FALSE(unreadable);
    ASSERT_NE(unreadable.error().networkFailure(), nullptr);
    EXPECT_TRUE(unreadable.error().networkFailure()->is(NetworkError::Kind::DecodingError));

    const auto unreachable = QCoro::waitFor(service->createSquareCatalogItem(u"http://127.0.0.1:1"_s, token, *mug, {}));
    ASSERT_FALSE(unreachable);
    ASSERT_NE(unreachable.error().networkFailure(), nullptr);
    EXPECT_NE(unreachable.error().networkFailure()->transportError(), nullptr) << "passed on as it came";
}

TEST_F(SquareCatalogWriteTest, AVariationIdMissingFromTheObjectIsTakenFromTheIdMappings)
{
    FakeHttpPeer::Handler mapped = [](const FakeHttpPeer::Request& request) {
        const Json sent = Json::parse(request.body.toStdString());
        const Json mappings = Json::array(
            {{{"client_object_id", sent["object"]["id"]}, {"object_id", "ITEM1"}},
             {{"client_object_id", sent["object"]["item_data"]["variations"][0]["id"]}, {"object_id", "VAR1"}}});
        return FakeHttpPeer::Answer{
            200, QByteArray::fromStdString(Json{{"catalog_object", {{"id", "ITEM1"}, {"type", "ITEM"}}},
                                                {"id_mappings", mappings}}
                                               .dump())};
    };
    square.route(u"POST"_s, kUpsertPath, mapped);
    const auto created = create();
    ASSERT_TRUE(created) << created.error().description().toStdString();
    EXPECT_EQ(created.value().catalogId, u"ITEM1"_s);
    EXPECT_EQ(created.value().variationId, u"VAR1"_s);
}

TEST_F(SquareCatalogWriteTest, ACreationSquareFailedOnIsSentAgainWithItsKeyAndMadeOnce)
{
    square.fail(FakeSquare::Endpoint::CatalogUpsert, {SquareFault::Kind::ServerError});
    const auto created = create();
    ASSERT_TRUE(created) << created.error().description().toStdString();
    const QList<Json> bodies = upserts();
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0], bodies[1]) << "the same body and key";
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>{std::chrono::seconds(1)});
}

namespace {

class SquareCatalogUpdateTest : public SquareCatalogWriteTest {
protected:
    SquareCatalogUpdateTest()
    {
        const Json large{{"type", "ITEM_VARIATION"},
                         {"id", "V1"},
                         {"version", 7},
                         {"is_deleted", false},
                         {"present_at_all_locations", true},
                         {"item_variation_data",
                          {{"item_id", "ITEM1"},
                           {"name", "Large"},
                           {"sku", "OLD-SKU"},
                           {"upc", "0012345678905"},
                           {"pricing_type", "FIXED_PRICING"},
                           {"price_money", {{"amount", 900}, {"currency", "CAD"}}},
                           {"track_inventory", false},
                           {"stockable", true}}}};
        small = Json{{"type", "ITEM_VARIATION"},
                     {"id", "V2"},
                     {"version", 3},
                     {"is_deleted", false},
                     {"item_variation_data",
                      {{"item_id", "ITEM1"},
                       {"name", "Small"},
                       {"sku", "MUG-S"},
                       {"pricing_type", "FIXED_PRICING"},
                       {"price_money", {{"amount", 1500}, {"currency", "USD"}}},
                       {"track_inventory", false}}}};
        square.addObject(Json{{"type", "ITEM"},
                              {"id", "ITEM1"},
                              {"version", 5},
                              {"updated_at", "2026-02-01T10:00:00.000Z"},
                              {"is_deleted", false},
                              {"present_at_all_locations", true},
                              {"item_data",
                               {{"name", "Square's mug"},
                                {"description_html", "<p>Square's words</p>"},
                                {"category_id", "CAT1"},
                                {"image_ids", Json::array({"IMG1", "IMG2"})},
                                {"tax_ids", Json::array({"TAX1"})},
                                {"ecom_future_member", {{"kept", true}}},
                                {"variations", Json::array({large, small})}}}});
        mug->setSquareCatalogItemId(u"ITEM1"_s);
        mug->setSquareVariationId(u"V1"_s);
        mug->setSalePrice(Decimal::fromString(u"12.5"_s));
    }

    Json small;
};

}

TEST_F(SquareCatalogUpdateTest, AnUpdateKeepsWhatSquareHoldsBesideTheLocalFields)
{
    const auto updated = update();
    ASSERT_TRUE(updated) << updated.error().description().toStdString();

    ASSERT_EQ(upserts().size(), 1);
    const Json sent = upserts()[0]["object"];
    EXPECT_EQ(sent["version"], 5);
    EXPECT_EQ(sent["updated_at"], "2026-02-01T10:00:00.000Z");
    const Json& itemData = sent["item_data"];
    EXPECT_EQ(itemData["name"], "Square's mug") << "the item also holds V2: the local item stands for V1 alone";
    EXPECT_EQ(itemData["description_html"], "<p>Square's words</p>");
    EXPECT_EQ(itemData["category_id"], "CAT1");
    EXPECT_EQ(itemData["ecom_future_member"], (Json{{"kept", true}})) << "a member the app does not know";
    ASSERT_EQ(itemData["variations"].size(), 2u);
    EXPECT_EQ(itemData["variations"][0], small) << "the other variation first, whole";
    const Json& target = itemData["variations"][1];
    EXPECT_EQ(target["id"], "V1");
    EXPECT_EQ(target["version"], 7);
    EXPECT_EQ(target["present_at_all_locations"], true);
    EXPECT_EQ(target["item_variation_data"],
              (Json{{"item_id", "ITEM1"},
                    {"name", "Large"},
                    {"sku", "MUG-1"},
                    {"upc", "0012345678905"},
                    {"pricing_type", "FIXED_PRICING"},
                    {"price_money", {{"amount", 1250}, {"currency", "USD"}}},
                    {"track_inventory", true},
                    {"stockable", true}}));

    const Json stored = *square.catalogObject(u"ITEM1"_s);
    EXPECT_EQ(stored["item_data"]["image_ids"], Json::array({"IMG1", "IMG2"}));
    EXPECT_EQ(stored["item_data"]["tax_ids"], Json::array({"TAX1"}));
    EXPECT_EQ((*square.catalogObject(u"V2"_s))["item_variation_data"]["price_money"]["amount"], 1500);
    EXPECT_EQ((*square.catalogObject(u"V1"_s))["item_variation_data"]["price_money"]["amount"], 1250);

    // Square's new versions are read again for the next write.
    mug->setSalePrice(Decimal(13));
    ASSERT_TRUE(update());
    EXPECT_EQ((*square.catalogObject(u"V1"_s))["item_variation_data"]["price_money"]["amount"], 1300);
}

// On an item of its own, the switches decide; an item without a price
// keeps Square's pricing whatever they say.
TEST_F(SquareCatalogUpdateTest, ASwitchThatIsOffKeepsSquaresValue)
{
    square.deleteVariation(u"V2"_s);
    ASSERT_TRUE(update({false, false, false, true}));
    Json stored = *square.catalogObject(u"ITEM1"_s);
    EXPECT_EQ(stored["item_data"]["name"], "Square's mug");
    EXPECT_EQ(stored["item_data"]["description_html"], "<p>Square's words</p>");
    const Json& large = stored["item_data"]["variations"][0]["item_variation_data"];
    EXPECT_EQ(large["price_money"], (Json{{"amount", 900}, {"currency", "CAD"}}));
    EXPECT_EQ(large["sku"], "MUG-1") << "the SKU is always written";
    EXPECT_EQ(large["track_inventory"], true);

    mug->setSalePrice(std::nullopt);
    ASSERT_TRUE(update({true, true, true, true}));
    stored = *square.catalogObject(u"ITEM1"_s);
    EXPECT_EQ(stored["item_data"]["name"], "Mug");
    EXPECT_EQ(stored["item_data"]["description_html"], "<b>Blue</b> & \"big\"");
    EXPECT_EQ(stored["item_data"]["variations"][0]["item_variation_data"]["price_money"],
              (Json{{"amount", 900}, {"currency", "CAD"}}));
}

// A SKU an import made up for a variation Square holds without one stays
// the shop's; one the user typed goes.
TEST_F(SquareCatalogUpdateTest, AnImportsPlaceholderSkuIsNotWritten)
{
    mug->setIsSquareImport(true);
    mug->setSku(SquareRequests::placeholderSku(u"V1"_s));
    ASSERT_TRUE(update());
    EXPECT_EQ((*square.catalogObject(u"V1"_s))["item_variation_data"]["sku"], "OLD-SKU");

    mug->setSku(u"MUG-9"_s);
    ASSERT_TRUE(update());
    EXPECT_EQ((*square.catalogObject(u"V1"_s))["item_variation_data"]["sku"], "MUG-9");
}

TEST_F(SquareCatalogUpdateTest, VersionsComeBackExactly)
{
    square.addObject(Json{{"type", "ITEM"},
                          {"id", "BIG"},
                          {"version", 9007199254740993LL},
                          {"item_data",
                           {{"name", "Big"},
                            {"variations", Json::array({{{"type", "ITEM_VARIATION"},
                                                         {"id", "BIGV"},
                                                         {"version", 9007199254740995LL},
                                                         {"item_variation_data", {{"name", "Only"}}}}})}}}});
    mug->setSquareCatalogItemId(u"BIG"_s);
    mug->setSquareVariationId(u"BIGV"_s);
    const auto updated = update();
    ASSERT_TRUE(updated) << updated.error().description().toStdString();
    const QByteArray body = requestsTo(kUpsertPath).last().body;
    EXPECT_TRUE(body.contains("\"version\":9007199254740993")) << body.toStdString();
    EXPECT_TRUE(body.contains("\"version\":9007199254740995")) << body.toStdString();
}

TEST_F(SquareCatalogUpdateTest, WithoutSquaresCopyTheTargetIsSentAsNew)
{
    square.answer(u"GET"_s, u"/v2/catalog/object/ITEM1"_s, {200, "{}"});
    const auto updated = update({false, false, true, true});
    ASSERT_FALSE(updated);
    EXPECT_EQ(upserts().last()["object"],
              (Json{{"type", "ITEM"},
                    {"id", "ITEM1"},
                    {"version", 0},
                    {"item_data",
                     {{"name", "MUG-1"},
                      {"description_html", ""},
                      {"variations",
                       Json::array({{{"type", "ITEM_VARIATION"},
                                     {"id", "V1"},
                                     {"version", 0},
                                     {"item_variation_data",
                                      {{"name", "Regular"},
                                       {"sku", "MUG-1"},
                                       {"track_inventory", true},
                                       {"pricing_type", "FIXED_PRICING"},
                                       {"price_money", {{"amount", 1250}, {"currency", "USD"}}}}}}})}}}}));
    ASSERT_NE(updated.error().providerError(), nullptr);
    EXPECT_EQ(updated.error().providerError()->statusCode(), 400) << "Square refuses the stale version";
    EXPECT_TRUE(updated.error().description().startsWith(u"Update catalog item failed: HTTP 400: "_s));
}

// Square gives every id itself: a variation it no longer holds is added to
// the same item under a "#" id, and its permanent id comes back.
TEST_F(SquareCatalogUpdateTest, AVariationSquareNoLongerHoldsIsAddedToTheSameItem)
{
    mug->setSquareVariationId(u"GONE"_s);
    const auto added = update();
    ASSERT_TRUE(added) << added.error().description().toStdString();
    ASSERT_TRUE(added.value());
    EXPECT_FALSE(added.value()->startsWith(u'#'));

    const Json variations = upserts().last()["object"]["item_data"]["variations"];
    ASSERT_EQ(variations.size(), 3u);
    EXPECT_EQ(variations[0]["id"], "V1");
    EXPECT_EQ(variations[1]["id"], "V2");
    EXPECT_TRUE(textOf(variations[2]["id"]).startsWith(u"#var_"_s));
    EXPECT_FALSE(variations[2].contains("version"));
    EXPECT_EQ(variations[2]["item_variation_data"]["name"], "Regular");
    EXPECT_EQ(square.catalogObject(u"GONE"_s), std::nullopt);
    const std::optional<Json> made = square.catalogObject(*added.value());
    ASSERT_TRUE(made);
    EXPECT_EQ((*made)["item_variation_data"]["sku"], "MUG-1");
    EXPECT_EQ((*made)["item_variation_data"]["item_id"], "ITEM1");
    EXPECT_EQ(square.objects().size(), 1) << "the same item, no second one";

    mug->setSquareVariationId(added.value());
    const auto again = update();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again.value()) << "it stands now";
    EXPECT_EQ((*square.catalogObject(u"ITEM1"_s))["item_data"]["variations"].size(), 3u);
}

// A read from before the variation went, then Square's refusal of it as
// missing, in either form: the item is read again and the variation added.
TEST_F(SquareCatalogUpdateTest, AVariationRefusedAsMissingIsAddedAfterAFreshRead)
{
    const QByteArray notFound =
        R"({"errors":[{"category":"INVALID_REQUEST_ERROR","code":"NOT_FOUND","detail":"Object `V1` not found."}]})";
    for (const int status : {400, 404}) {
        SCOPED_TRACE(status);
        const Json stale{{"object", *square.catalogObject(u"ITEM1"_s)}};
        square.deleteVariation(*mug->squareVariationId());
        square.fail(FakeSquare::Endpoint::CatalogRetrieve,
                    {SquareFault::Kind::Refused, {}, 200, QByteArray::fromStdString(stale.dump())});
        square.fail(FakeSquare::Endpoint::CatalogUpsert, {SquareFault::Kind::Refused, {}, status, notFound});
        const auto added = update();
        ASSERT_TRUE(added) << added.error().description().toStdString();
        ASSERT_TRUE(added.value());
        EXPECT_EQ((*square.catalogObject(*added.value()))["item_variation_data"]["sku"], "MUG-1");
        mug->setSquareVariationId(added.value());
    }
    EXPECT_EQ(square.objects().size(), 1);
    EXPECT_EQ((*square.catalogObject(u"ITEM1"_s))["item_data"]["variations"].size(), 2u) << "V2 and the last one added";

    // Refused again after the fresh read: said, not tried a third time.
    const int before = int(upserts().size());
    for (int refusal = 0; refusal < 2; ++refusal)
        square.fail(FakeSquare::Endpoint::CatalogUpsert, {SquareFault::Kind::Refused, {}, 404, notFound});
    const auto refused = update();
    ASSERT_FALSE(refused);
    EXPECT_EQ(upserts().size(), before + 2);
    EXPECT_FALSE(IntegrationService::isSquareItemGone(refused.error())) << "the item itself was there";
    EXPECT_EQ(refused.error().providerError()->reason(), u"Object `V1` not found."_s);
}

TEST_F(SquareCatalogUpdateTest, FailuresNameTheirRequest)
{
    mug->setSquareVariationId(std::nullopt);
    ASSERT_TRUE(update());
    EXPECT_TRUE(square.requests().isEmpty()) << "no variation id, nothing sent";
    mug->setSquareVariationId(u"V1"_s);

    mug->setSquareCatalogItemId(u"ITEM/9"_s);
    const auto missing = update();
    ASSERT_FALSE(missing);
    ASSERT_NE(missing.error().providerError(), nullptr);
    EXPECT_EQ(missing.error().providerError()->statusCode(), 404);
    EXPECT_TRUE(IntegrationService::isSquareItemGone(missing.error()));
    EXPECT_TRUE(missing.error().description().startsWith(u"Fetch catalog item failed: HTTP 404: "_s))
        << missing.error().description().toStdString();
    EXPECT_EQ(square.requests().last().target, u"/v2/catalog/object/ITEM%2F9"_s);
    EXPECT_TRUE(upserts().isEmpty());
    mug->setSquareCatalogItemId(u"ITEM1"_s);

    square.fail(FakeSquare::Endpoint::CatalogUpsert, {SquareFault::Kind::Refused, {}, 401, "{}"});
    const auto refused = update();
    ASSERT_FALSE(refused);
    ASSERT_NE(refused.error().providerError(), nullptr);
    EXPECT_EQ(refused.error().providerError()->statusCode(), 0);
    EXPECT_EQ(refused.error().description(), u"Update catalog item failed: "_s + kUnauthorized);

    square.answer(u"GET"_s, u"/v2/catalog/object/ITEM1"_s,
                  {200, R"({"object":{"version":5,"item_data":{"variations":[{"version":1}]}}})"});
    const int upsertsBefore = int(upserts().size());
    const auto unreadable = update();
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.error().providerError(), nullptr);
    ASSERT_NE(unreadable.error().networkFailure(), nullptr);
    EXPECT_TRUE(unreadable.error().networkFailure()->is(NetworkError::Kind::DecodingError));
    EXPECT_EQ(upserts().size(), upsertsBefore);
}

TEST_F(SquareCatalogUpdateTest, TheItemIsReadWhenSquaresCopyHasArrived)
{
    square.fail(FakeSquare::Endpoint::CatalogRetrieve, {SquareFault::Kind::AppliedButHeld});
    QCoro::Task<ProviderResult<std::optional<QString>>> running =
        service->updateSquareCatalogItem(base, token, *mug, {});
    ASSERT_TRUE(TestWaiting::waitUntil([this] { return square.heldCount() == 1; }));
    mug->setSku(u"MUG-2"_s);
    square.release();
    ASSERT_TRUE(QCoro::waitFor(std::move(running)));
    EXPECT_EQ(upserts().last()["object"]["item_data"]["variations"][1]["item_variation_data"]["sku"], "MUG-2");
}

TEST_F(SquareCatalogUpdateTest, AThrottledOrLostUpdateIsSentAgainWithItsKeyAndAppliedOnce)
{
    square.fail(FakeSquare::Endpoint::CatalogUpsert, {SquareFault::Kind::RateLimited, "2"});
    const auto throttled = update();
    ASSERT_TRUE(throttled) << throttled.error().description().toStdString();
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>{std::chrono::seconds(2)});

    square.fail(FakeSquare::Endpoint::CatalogUpsert, {SquareFault::Kind::AppliedButHeld});
    mug->setSku(u"MUG-2"_s);
    const auto lost = update();
    square.release();
    ASSERT_TRUE(lost) << lost.error().description().toStdString();

    const QList<Json> bodies = upserts();
    ASSERT_EQ(bodies.size(), 4);
    EXPECT_EQ(bodies[0], bodies[1]) << "the same body and key";
    // Sent with a new key, the repeat would meet the versions its first
    // sending moved on, and be refused.
    EXPECT_EQ(bodies[2], bodies[3]) << "the same body and key";
    EXPECT_EQ((*square.catalogObject(u"V1"_s))["item_variation_data"]["sku"], "MUG-2");
}

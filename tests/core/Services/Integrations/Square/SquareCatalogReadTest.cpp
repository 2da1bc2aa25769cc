#include "SquareFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using SquareFault = FakeSquare::Fault;
using Json = FakeSquare::Json;

FakeSquare::Variation squareVariation(const QString& id, const std::optional<QString>& sku = std::nullopt)
{
    FakeSquare::Variation made;
    made.id = id;
    made.sku = sku;
    return made;
}

class SquareCatalogReadTest : public ::testing::Test, public SquareFixture {
protected:
    QStringList ids(const QList<SquareCatalogObject>& objects) const
    {
        QStringList listed;
        for (const SquareCatalogObject& object : objects)
            listed << object.id;
        return listed;
    }

    QStringList targets(const QString& prefix) const
    {
        QStringList sent;
        for (const FakeHttpPeer::Request& request : requestsTo(prefix))
            sent << request.target;
        return sent;
    }

    // A catalog page of one item whose variation `edit` changes, for the strict reading rules.
    static QByteArray pageWithVariation(const std::function<void(Json&)>& edit)
    {
        Json variation{{"type", "ITEM_VARIATION"},
                       {"id", "V1"},
                       {"item_variation_data", {{"sku", "S1"}, {"price_money", {{"amount", 1999}, {"currency", "USD"}}}}}};
        edit(variation);
        const Json item{{"type", "ITEM"}, {"id", "I1"}, {"item_data", {{"name", "Mug"}, {"variations", {variation}}}}};
        return QByteArray::fromStdString(Json{{"objects", {item}}}.dump());
    }
};

}

TEST_F(SquareCatalogReadTest, TheWholeCatalogComesPageByPageWithItsCursorsEncoded)
{
    square.setCatalogPageSize(2);
    for (int i = 1; i <= 5; ++i)
        square.addItem({u"ITEM%1"_s.arg(i), u"Item %1"_s.arg(i), std::nullopt, {squareVariation({}, u"SKU-%1"_s.arg(i))}});

    const auto catalog = QCoro::waitFor(service->fetchSquareCatalogItems(base, token));
    ASSERT_TRUE(catalog) << catalog.error().description().toStdString();
    EXPECT_EQ(ids(catalog.value()), (QStringList{u"ITEM1"_s, u"ITEM2"_s, u"ITEM3"_s, u"ITEM4"_s, u"ITEM5"_s}));
    const SquareCatalogObject& first = catalog.value().first();
    ASSERT_TRUE(first.itemData && first.itemData->variations);
    EXPECT_EQ(first.itemData->variations->first().itemVariationData->sku, u"SKU-1"_s);

    const QStringList sent = targets(u"/v2/catalog/list"_s);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], u"/v2/catalog/list?types=ITEM"_s);
    EXPECT_EQ(sent[1], u"/v2/catalog/list?types=ITEM&cursor=Cb%2B2%2F%26%3D%3D"_s);
    EXPECT_TRUE(sent[2].endsWith(u"&cursor=Cb%2B4%2F%26%3D%3D"_s));

    const FakeHttpPeer::Request request = square.requests().first();
    EXPECT_EQ(request.headerValues("Authorization"), QList<QByteArray>{QByteArray("Bearer ") + FakeSquare::kToken});
    EXPECT_TRUE(request.headerValues("Square-Version").isEmpty());
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_F(SquareCatalogReadTest, AnEmptyCatalogIsOneRequest)
{
    const auto catalog = QCoro::waitFor(service->fetchSquareCatalogItems(base, token));
    ASSERT_TRUE(catalog);
    EXPECT_TRUE(catalog.value().isEmpty());
    EXPECT_EQ(square.requests().size(), 1);
}

TEST_F(SquareCatalogReadTest, OneObjectSquareDidNotWriteAsDocumentedFailsTheWholeRead)
{
    const std::pair<const char*, std::function<void(Json&)>> cases[] = {
        {"a variation without an id", [](Json& variation) { variation.erase("id"); }},
        {"a fractional amount", [](Json& variation) { variation["item_variation_data"]["price_money"]["amount"] = 19.99; }},
        {"money without an amount", [](Json& variation) { variation["item_variation_data"]["price_money"].erase("amount"); }},
        {"a SKU that is a number", [](Json& variation) { variation["item_variation_data"]["sku"] = 7; }},
    };
    for (const auto& [name, edit] : cases) {
        square.answer(u"GET"_s, u"/v2/catalog/list"_s, {200, pageWithVariation(edit)});
        const auto catalog = QCoro::waitFor(service->fetchSquareCatalogItems(base, token));
        ASSERT_FALSE(catalog) << name;
        EXPECT_TRUE(catalog.error().description().startsWith(u"Decoding error: "_s)) << name;
    }
}

TEST_F(SquareCatalogReadTest, AFailingLastPageGivesTheErrorAndNoItems)
{
    square.setCatalogPageSize(1);
    square.addItem({{}, u"Mug"_s, std::nullopt, {{}}});
    square.addItem({{}, u"Cup"_s, std::nullopt, {{}}});
    square.answer(u"GET"_s, u"/v2/catalog/list?types=ITEM&cursor=Cb%2B1%2F%26%3D%3D"_s, {400, "no such page"});
    const auto catalog = QCoro::waitFor(service->fetchSquareCatalogItems(base, token));
    ASSERT_FALSE(catalog);
    EXPECT_EQ(catalog.error().description(), u"HTTP 400: no such page"_s);
    EXPECT_EQ(requestsTo(u"/v2/catalog/list"_s).size(), 2);
}

TEST_F(SquareCatalogReadTest, LocationsComeWhateverTheirStatus)
{
    square.addLocation(Json{{"id", "L1"}, {"name", "Workshop"}, {"status", "ACTIVE"}});
    square.addLocation(Json{{"id", "L2"}, {"status", "INACTIVE"}, {"capabilities", {"CREDIT_CARD_PROCESSING"}}});
    const auto locations = QCoro::waitFor(service->fetchSquareLocations(base, token));
    ASSERT_TRUE(locations) << locations.error().description().toStdString();
    EXPECT_EQ(locations.value(), (QList<LocationDTO>{{u"L1"_s, u"Workshop"_s, u"ACTIVE"_s},
                                                     {u"L2"_s, std::nullopt, u"INACTIVE"_s}}));

    const auto refused = QCoro::waitFor(service->fetchSquareLocations(base, u"expired"_s));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().description(), u"Unauthorized — session expired or credentials invalid"_s);

    square.answer(u"GET"_s, u"/v2/locations"_s, {200, "{}"});
    const auto empty = QCoro::waitFor(service->fetchSquareLocations(base, token));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.value().isEmpty());
}

TEST_F(SquareCatalogReadTest, TheFirstVariationIsFoundOrNoneWithoutAnError)
{
    const QString item = square.addItem({{}, u"Mug"_s, std::nullopt, {squareVariation(u"VAR-A"_s), squareVariation(u"VAR-B"_s)}});
    const auto found = QCoro::waitFor(service->fetchSquareVariationId(base, token, item));
    ASSERT_TRUE(found);
    EXPECT_EQ(found.value(), u"VAR-A"_s);

    const auto ofVariation = QCoro::waitFor(service->fetchSquareVariationId(base, token, u"VAR-B"_s));
    ASSERT_TRUE(ofVariation);
    EXPECT_EQ(ofVariation.value(), std::nullopt) << "a variation has no item data";

    const QString bare = square.addItem({{}, u"Gift card"_s, std::nullopt, {}});
    const auto noVariations = QCoro::waitFor(service->fetchSquareVariationId(base, token, bare));
    ASSERT_TRUE(noVariations);
    EXPECT_EQ(noVariations.value(), std::nullopt);

    square.fail(FakeSquare::Endpoint::CatalogRetrieve, {SquareFault::Kind::NotJson});
    const auto notJson = QCoro::waitFor(service->fetchSquareVariationId(base, token, item));
    ASSERT_TRUE(notJson);
    EXPECT_EQ(notJson.value(), std::nullopt);

    const auto unknown = QCoro::waitFor(service->fetchSquareVariationId(base, token, u"GONE"_s));
    ASSERT_FALSE(unknown);
    ASSERT_NE(unknown.error().networkFailure(), nullptr);
    EXPECT_EQ(unknown.error().networkFailure()->networkError()->statusCode(), 404);
}

TEST_F(SquareCatalogReadTest, AnIdIsOneSegmentOfThePathWhateverItHolds)
{
    EXPECT_FALSE(QCoro::waitFor(service->fetchSquareVariationId(base, token, u"../locations?x=1&y"_s)));
    EXPECT_EQ(square.requests().last().target, u"/v2/catalog/object/..%2Flocations%3Fx%3D1%26y"_s);
}

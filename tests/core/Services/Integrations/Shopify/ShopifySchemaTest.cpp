#include "Services/ErrorReportingService.h"
#include "Services/NetworkService.h"

#include "FakeShopify.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using Json = FakeShopify::Json;

}

// The fake store refuses what Shopify refuses, so a client that passes
// against it sends what the 2025-10 schema takes.
TEST(ShopifySchema, TheFakeStoreRefusesWhatShopifyRefuses)
{
    FakeShopify store;
    store.addProduct({0, u"Mug"_s, {}, {{0, u"M"_s, u"1.00"_s, std::nullopt, 0}}});
    const std::string variant = "gid://shopify/ProductVariant/" + std::to_string(store.products()[0].variants[0].id);
    const std::string product = "gid://shopify/Product/" + std::to_string(store.products()[0].id);
    struct Case {
        const char* name;
        Json body;
        std::string message;
        std::string code;
    };
    const QList<Case> cases{
        {"a hundred products of a hundred variants",
         {{"query", "query($cursor: String) { products(first: 100, after: $cursor) { pageInfo { hasNextPage endCursor } "
                    "nodes { id title descriptionHtml variants(first: 100) { nodes { id sku price barcode "
                    "inventoryQuantity inventoryItem { id } } } } } }"},
          {"variables", Json::object()}},
         "Query cost is 20302, which exceeds the single query max cost limit (1000).",
         "MAX_COST_EXCEEDED"},
        {"a SKU on the bulk variant input",
         {{"query", "mutation($productId: ID!, $variants: [ProductVariantsBulkInput!]!) { "
                    "productVariantsBulkUpdate(productId: $productId, variants: $variants) { userErrors { message } } }"},
          {"variables", {{"productId", product}, {"variants", Json::array({{{"id", variant}, {"sku", "M-2"}}})}}}},
         "Variable $variants of type [ProductVariantsBulkInput!]! was provided invalid value for 0.sku (Field is not "
         "defined on ProductVariantsBulkInput)",
         "INVALID_VARIABLE"},
        {"a quantity past 32 bits",
         {{"query", "mutation($input: InventorySetQuantitiesInput!) { inventorySetQuantities(input: $input) { "
                    "userErrors { message } } }"},
          {"variables",
           {{"input",
             {{"name", "on_hand"},
              {"reason", "correction"},
              {"quantities", Json::array({{{"inventoryItemId", "gid://shopify/InventoryItem/1"},
                                           {"locationId", "gid://shopify/Location/1"},
                                           {"quantity", 3000000000LL}}})}}}}}},
         "Variable $input of type InventorySetQuantitiesInput! was provided invalid value for quantities.0.quantity "
         "(Could not coerce value 3000000000 to Int)",
         "INVALID_VARIABLE"},
        {"a field the type does not have",
         {{"query", "{ locations(first: 5) { nodes { id address1 } } }"}},
         "Field 'address1' doesn't exist on type 'Location'",
         "undefinedField"},
        {"a connection without a page size",
         {{"query", "{ locations { nodes { id } } }"}},
         "you must provide one of first or last",
         "argumentMissing"},
    };
    RecordingReporter reporter;
    NetworkService network(reporter);
    for (const Case& c : cases) {
        const auto reply = QCoro::waitFor(network.rawRequest(
            store.baseUrl() + u"/admin/api/2025-10/graphql.json"_s, u"POST"_s,
            {{u"X-Shopify-Access-Token"_s, QString::fromLatin1(FakeShopify::kToken)}},
            QByteArray::fromStdString(c.body.dump())));
        ASSERT_TRUE(reply) << c.name << ": " << reply.failure().description().toStdString();
        const Json answer = Json::parse(reply.value().body.toStdString());
        ASSERT_TRUE(answer.contains("errors")) << c.name << ": " << answer.dump();
        EXPECT_FALSE(answer.contains("data")) << c.name;
        EXPECT_EQ(answer["errors"][0]["message"].get<std::string>().substr(0, c.message.size()), c.message) << c.name;
        EXPECT_EQ(answer["errors"][0]["extensions"]["code"], c.code) << c.name;
    }
    EXPECT_EQ(store.products()[0].variants[0].sku, u"M"_s);
    EXPECT_EQ(store.pointsSpent(), 0);
}

/*
 * Sends variant updates, stock counts and new products to a fake store, then checks the answer,
 * the variables that were sent and what the store holds afterwards. Every test starts from one
 * listed product and a local item linked to it. Updates and counts travel as separate operations,
 * so several tests also check that one did not set off the other. Refusals are queued on the store
 * by operation name and used up one request at a time.
 */
#include "ShopifyStoreFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Json = FakeShopify::Json;
using Fault = FakeShopify::Fault;

// The store holds a Mug with the SKU OLD at 5.00, while the local mug has the SKU MUG-1, so an
// update that arrives is visible. The product goes in before the location and is therefore not
// stocked there. The local item is linked by product id alone; tests pass the variant id
// themselves.
class ShopifyCatalogWriteTest : public ::testing::Test, public ShopifyStoreFixture {
protected:
    ShopifyCatalogWriteTest()
    {
        FakeShopify::Product product{0, u"Mug"_s, {}, {{0, u"OLD"_s, u"5.00"_s, std::nullopt, 0}}};
        productId = store.addProduct(product);
        // Read back from the store after adding, since the ids in the product built above are
        // still 0.
        const FakeShopify::Variant variant = store.products().constFirst().variants.constFirst();
        variantId = variant.id;
        inventoryItemId = variant.inventoryItemId;
        locationId = store.addLocation({0, u"Shop floor"_s, true});
        mug->setShopifyProductId(productId);
    }

    // Walks the whole log and lets later matches overwrite earlier ones, so the newest request of
    // the operation wins. Null JSON comes back when there was none, or when the last one had no
    // variables.
    Json lastVariables(const QString& operation) const
    {
        std::optional<Json> found;
        for (const auto& request : store.graphQLRequests()) {
            if (request.operation == operation)
                found = request.variables;
        }
        return found.value_or(Json());
    }
    int requestsOf(const QString& operation) const { return store.requestsOf(operation); }

    std::unique_ptr<QBInventoryItem> mug = item(u"Mug"_s, u"MUG-1"_s, 7);
    qint64 productId = 0;
    qint64 variantId = 0;
    qint64 inventoryItemId = 0;
    qint64 locationId = 0;
};

}

TEST_F(ShopifyCatalogWriteTest, AVariantUpdateSendsTheSkuOnItsInventoryItemAndThePriceOnlyWhenPricesTakePart)
{
    // The two sets of preferences differ only in the third flag, which decides whether the price
    // is sent.
    const SyncFieldPrefs withoutPrice{true, true, false, false};
    const auto kept =
        QCoro::waitFor(service->updateShopifyVariant(shop, token, variantId, *mug, withoutPrice, std::nullopt));
    ASSERT_TRUE(kept) << kept.error().description().toStdString();
    // With no inventory item id passed in, the answer is the id the store reports; the second call
    // passes 999 and gets just that back.
    EXPECT_EQ(kept.value(), inventoryItemId);
    const Json sentWithoutPrice = lastVariables(u"productVariantsBulkUpdate"_s);
    EXPECT_EQ(sentWithoutPrice["productId"], "gid://shopify/Product/" + std::to_string(productId));
    // Compared as a whole, so a stray price key would fail here. The SKU sits under inventoryItem,
    // not on the variant itself.
    EXPECT_EQ(sentWithoutPrice["variants"],
              Json::array({{{"id", "gid://shopify/ProductVariant/" + std::to_string(variantId)},
                            {"inventoryItem", {{"sku", "MUG-1"}}}}}));
    EXPECT_EQ(store.products().constFirst().variants.constFirst().sku, u"MUG-1"_s);
    EXPECT_EQ(store.products().constFirst().variants.constFirst().price, u"5.00"_s);

    const SyncFieldPrefs withPrice{true, true, true, false};
    const auto priced = QCoro::waitFor(service->updateShopifyVariant(shop, token, variantId, *mug, withPrice, 999));
    ASSERT_TRUE(priced) << priced.error().description().toStdString();
    EXPECT_EQ(priced.value(), 999) << "a given inventory item id is the answer";
    // The mug was given no sale price, which goes out as the string "0"; the store then shows it
    // as 0.00, replacing the 5.00.
    EXPECT_EQ(lastVariables(u"productVariantsBulkUpdate"_s)["variants"][0]["price"], "0");
    EXPECT_EQ(store.products().constFirst().variants.constFirst().price, u"0.00"_s);
    EXPECT_EQ(requestsOf(u"inventorySetQuantities"_s), 0) << "stock goes on its own";
}

// The product was added before the location: the store refuses a count
// there until the item is stocked, which the client does once.
TEST_F(ShopifyCatalogWriteTest, AnOnHandCountStocksTheItemAtTheLocationFirstWhenItIsNotStockedThere)
{
    // The call returns a refusal if there was one, so an empty optional means success:
    // ASSERT_FALSE is the good outcome here, the reverse of the update calls.
    const auto set = QCoro::waitFor(service->setShopifyInventoryGraphQL(shop, token, inventoryItemId, locationId, -3));
    ASSERT_FALSE(set) << set->failure.description().toStdString();
    EXPECT_EQ(store.onHand(inventoryItemId, locationId), -3);
    const Json input = lastVariables(u"inventorySetQuantities"_s)["input"];
    EXPECT_EQ(input["name"], "on_hand");
    // A negative count is passed on as it is, not raised to 0.
    EXPECT_EQ(input["quantities"][0]["quantity"], -3);
    EXPECT_EQ(input["quantities"][0]["compareQuantity"], 0) << "the level read first, none counting as 0";
    EXPECT_FALSE(input.contains("ignoreCompareQuantity"));
    EXPECT_EQ(lastVariables(u"inventoryActivate"_s),
              Json({{"inventoryItemId", "gid://shopify/InventoryItem/" + std::to_string(inventoryItemId)},
                    {"locationId", "gid://shopify/Location/" + std::to_string(locationId)}}));
    // One count refused because the item is not stocked, then the same count again after
    // inventoryActivate.
    EXPECT_EQ(requestsOf(u"inventorySetQuantities"_s), 2);

    ASSERT_FALSE(QCoro::waitFor(service->setShopifyInventoryGraphQL(shop, token, inventoryItemId, locationId, 4)));
    EXPECT_EQ(store.onHand(inventoryItemId, locationId), 4);
    EXPECT_EQ(requestsOf(u"inventoryActivate"_s), 1) << "stocked once, counted since";
}

TEST_F(ShopifyCatalogWriteTest, ACountTheStoreRefusesSaysWhetherStockingTheItemFailed)
{
    // An inactive location cannot stock the item, so the failure comes from the activation step
    // and not from the count.
    const qint64 closed = store.addLocation({0, u"Closed"_s, false});
    const auto unstocked = QCoro::waitFor(service->setShopifyInventoryGraphQL(shop, token, inventoryItemId, closed, 2));
    ASSERT_TRUE(unstocked);
    EXPECT_TRUE(unstocked->whileActivating);
    EXPECT_EQ(unstocked->failure.description(), u"Location is not active"_s);
    EXPECT_NE(unstocked->failure.providerError(), nullptr);
    // No level at all, which is different from a level of 0: the failed activation left nothing
    // behind.
    EXPECT_EQ(store.onHand(inventoryItemId, closed), std::nullopt);

    // Setting a count in the store directly also stocks the item, so the queued refusal meets a
    // plain count and whileActivating stays false.
    store.setOnHand(inventoryItemId, locationId, 1);
    store.fail(u"inventorySetQuantities"_s, {Fault::Kind::UserErrors, {}, {u"The quantity can't be negative."_s}});
    const auto refused = QCoro::waitFor(service->setShopifyInventoryGraphQL(shop, token, inventoryItemId, locationId, 2));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->whileActivating);
    EXPECT_EQ(refused->failure.description(), u"GraphQL inventory error: The quantity can't be negative."_s);
    EXPECT_EQ(store.onHand(inventoryItemId, locationId), 1);
}

// A product or variant the shop owner deleted is refused as gone, with the
// status its REST resource would answer.
TEST_F(ShopifyCatalogWriteTest, AnUpdateOfAProductOrVariantNoLongerThereIsRefusedAsGone)
{
    // The product still exists here and only the variant id is unknown; the second half removes
    // the product itself. The two give different messages but the same 404.
    const auto unknownVariant =
        QCoro::waitFor(service->updateShopifyVariant(shop, token, 424'242, *mug, SyncFieldPrefs{}, std::nullopt));
    ASSERT_FALSE(unknownVariant);
    EXPECT_EQ(unknownVariant.error().providerError()->statusCode(), 404);
    EXPECT_EQ(unknownVariant.error().description(), u"GraphQL variant update error: Product variant does not exist"_s);

    store.removeProduct(productId);
    const auto deleted =
        QCoro::waitFor(service->updateShopifyVariant(shop, token, variantId, *mug, SyncFieldPrefs{}, std::nullopt));
    ASSERT_FALSE(deleted);
    EXPECT_EQ(deleted.error().providerError()->statusCode(), 404);
    EXPECT_EQ(deleted.error().description(), u"GraphQL variant update error: Product does not exist"_s);
}

TEST_F(ShopifyCatalogWriteTest, ARefusedOrUnreadableUpdateFailsAndSetsNoQuantity)
{
    struct Case {
        const char* name;
        Fault fault;
        QString description;
    };
    // Three ways to fail: several user errors, joined with "; "; a reply holding only top-level
    // errors, which has its own prefix; and a body that does not parse.
    const QList<Case> cases{
        {"user errors", {Fault::Kind::UserErrors, {}, {u"a"_s, u"b"_s}}, u"GraphQL variant update error: a; b"_s},
        {"a 200 of errors alone", {Fault::Kind::GraphQLErrors, {}, {u"Access denied"_s}}, u"GraphQL error: Access denied"_s},
        {"no JSON", {Fault::Kind::NotJson}, u"GraphQL variant update error: unreadable reply"_s},
    };
    for (const Case& c : cases) {
        store.fail(u"productVariantsBulkUpdate"_s, c.fault);
        // The inventory item id is passed in, so the call has an answer at hand; a refused update
        // must still fail and not return it.
        const auto refused = QCoro::waitFor(
            service->updateShopifyVariant(shop, token, variantId, *mug, SyncFieldPrefs{}, inventoryItemId));
        ASSERT_FALSE(refused) << c.name;
        EXPECT_EQ(refused.error().description(), c.description) << c.name;
        ASSERT_NE(refused.error().providerError(), nullptr) << c.name;
        // Status 0 sets these apart from the 404 of a deleted product: code that reacts to a
        // missing product must not react to a mere refusal.
        EXPECT_EQ(refused.error().providerError()->statusCode(), 0) << c.name << ": not gone";
    }
    EXPECT_EQ(requestsOf(u"inventorySetQuantities"_s), 0);
    EXPECT_EQ(store.onHand(inventoryItemId, locationId), std::nullopt);

    mug->setShopifyProductId(std::nullopt);
    const auto unlinked =
        QCoro::waitFor(service->updateShopifyVariant(shop, token, variantId, *mug, SyncFieldPrefs{}, inventoryItemId));
    ASSERT_FALSE(unlinked);
    EXPECT_EQ(unlinked.error().providerError()->textForm(),
              u"httpError(statusCode: 0, message: \"Missing productId for variant update\")"_s);
    // Still 3, one for each case above: without a product id the call fails before sending
    // anything.
    EXPECT_EQ(requestsOf(u"productVariantsBulkUpdate"_s), 3);
}

TEST_F(ShopifyCatalogWriteTest, ANewProductCarriesOneDefaultVariant)
{
    auto bolt = item(u"Bolt"_s, u"B-1"_s, 4);
    bolt->setItemDescription(u"Zinc"_s);
    // Name and description are off here, so the SKU serves as title and "Zinc" stays out of the
    // description. The price flag is on, and an item without a price is listed at 0.00.
    const SyncFieldPrefs skuTitled{false, false, true, true};
    const auto created = QCoro::waitFor(service->createShopifyProduct(shop, token, *bolt, skuTitled));
    ASSERT_TRUE(created) << created.error().description().toStdString();
    const FakeShopify::Product made = store.products().constLast();
    EXPECT_EQ(created.value().productId, made.id);
    EXPECT_EQ(created.value().variantId, made.variants.constFirst().id);
    EXPECT_EQ(created.value().inventoryItemId, made.variants.constFirst().inventoryItemId);
    EXPECT_EQ(made.title, u"B-1"_s);
    EXPECT_EQ(made.descriptionHtml, QString());
    EXPECT_EQ(made.variants.constFirst().sku, u"B-1"_s);
    EXPECT_EQ(made.variants.constFirst().price, u"0.00"_s);

    store.fail(u"productSet"_s, {Fault::Kind::UserErrors, {}, {u"Handle has already been taken"_s}});
    const auto refused = QCoro::waitFor(service->createShopifyProduct(shop, token, *bolt, SyncFieldPrefs{}));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().description(), u"Token exchange failed: productSet error: Handle has already been taken"_s);
    // The constructor's Mug and the Bolt made above; the refused creation added nothing.
    EXPECT_EQ(store.products().size(), 2);
}

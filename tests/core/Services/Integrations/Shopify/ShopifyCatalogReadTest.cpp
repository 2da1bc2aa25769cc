/*
 * Runs the client's read calls against a fake store and checks two sides of each: what the caller
 * gets back, and which requests the store recorded on the way. Tests fill the store first, then
 * wait for the coroutine with QCoro::waitFor, so the request log is complete by the time it is
 * inspected. The fixture supplies the store, the service, the shop name and its token. Failures
 * are queued on the store by operation name before the call that should meet them.
 */
#include "ShopifyStoreFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Json = FakeShopify::Json;

// Ids are left 0 for the store to fill in, so tests take them from addProduct or from
// store.products(). SKUs count from 1: a "Two" of 2 variants carries Two-1 and Two-2, each priced
// 1.00.
FakeShopify::Product productWithVariants(const QString& title, int count)
{
    FakeShopify::Product product{0, title, u"<p>"_s + title + u"</p>"_s, {}};
    for (int i = 1; i <= count; ++i)
        product.variants.append({0, title + u"-"_s + QString::number(i), u"1.00"_s, std::nullopt, 0});
    return product;
}

class ShopifyCatalogReadTest : public ::testing::Test, public ShopifyStoreFixture {};

}

TEST_F(ShopifyCatalogReadTest, EveryProductAndVariantComesBackPageByPageWithinTheQueryCostLimit)
{
    for (int i = 1; i <= 40; ++i)
        store.addProduct(productWithVariants(u"P%1"_s.arg(i), 1));
    // The one product with more than one variant, added last, so that it sits at the end of the
    // listing and needs follow-up requests of its own.
    const qint64 large = store.addProduct(productWithVariants(u"Large"_s, 150));

    const auto read = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_TRUE(read) << read.error().description().toStdString();
    const QList<ShopifyProduct> products = read.value();
    ASSERT_EQ(products.size(), 41);
    EXPECT_EQ(products.first().title, u"P1"_s);
    EXPECT_EQ(products.first().bodyHTML, u"<p>P1</p>"_s);
    EXPECT_EQ(products.last().id, large);
    ASSERT_EQ(products.last().variants.size(), 150);
    // Index 149 is the last of 150 and SKUs count from 1, so Large-150 here shows the variant
    // pages were joined in order with none lost.
    EXPECT_EQ(products.last().variants[149].sku, u"Large-150"_s);
    EXPECT_EQ(products.last().variants[0].price, u"1.00"_s);
    EXPECT_TRUE(products.last().variants[0].inventoryItemId.has_value());

    const QList<FakeShopify::GraphQLRequest> sent = store.graphQLRequests();
    QStringList operations;
    for (const auto& request : sent)
        operations << request.operation;
    // Two listing requests cover the 41 products; the two product requests after them complete the
    // variants of Large. A change of page size changes this list.
    EXPECT_EQ(operations, (QStringList{u"products"_s, u"products"_s, u"product"_s, u"product"_s}));
    // The first page is asked for with an empty variables object, not with a null cursor; the
    // second passes on the cursor "c1" that the first reply ended with.
    EXPECT_EQ(sent[0].variables, Json::object());
    EXPECT_EQ(sent[1].variables, (Json{{"cursor", "c1"}}));
    EXPECT_EQ(store.throttledCount(), 0);
}

TEST_F(ShopifyCatalogReadTest, AnEmptyStoreIsOneRequestAndAnUnreadableReplyDiscardsEverything)
{
    const auto empty = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.value().isEmpty());
    EXPECT_EQ(store.graphQLRequests().size(), 1);

    for (int i = 1; i <= 41; ++i)
        store.addProduct(productWithVariants(u"P%1"_s.arg(i), 1));
    // A queued fault is used up by the request that meets it: the next call below meets its own
    // fault, not this one.
    store.fail(u"products"_s, {FakeShopify::Fault::Kind::NotJson});
    const auto notJson = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_FALSE(notJson);
    EXPECT_EQ(notJson.error().description(), u"The reply is not valid JSON."_s);

    store.fail(u"products"_s, {FakeShopify::Fault::Kind::GraphQLErrors, {}, {u"Access denied for products field."_s}});
    const auto refused = QCoro::waitFor(service->fetchShopifyProducts(shop, token));
    ASSERT_FALSE(refused);
    // A refusal by the store carries a provider error, which callers use to tell it from failures
    // such as a refused token.
    ASSERT_NE(refused.error().providerError(), nullptr);
    EXPECT_EQ(refused.error().description(), u"GraphQL error: Access denied for products field."_s);
}

TEST_F(ShopifyCatalogReadTest, TheRestVariantLookUpsKeepLargeIdsExact)
{
    FakeShopify::Product product = productWithVariants(u"Mug"_s, 1);
    // This is 2^53 + 1, which a double cannot hold: read through one it would become
    // 9007199254740992, and the 9007199254740995 below would become 9007199254740996. Either id
    // passes only if it stays an integer all the way.
    product.id = 9'007'199'254'740'993;
    product.variants[0].id = 77;
    product.variants[0].inventoryItemId = 9'007'199'254'740'995;
    store.addProduct(product);

    const auto details = QCoro::waitFor(service->fetchShopifyVariantDetails(shop, token, 77));
    // Two layers are checked: the call succeeded, and it holds details. Reading through an empty
    // inner optional would be undefined.
    ASSERT_TRUE(details && details.value());
    EXPECT_EQ(details.value()->productId, 9'007'199'254'740'993);
    EXPECT_EQ(details.value()->inventoryItemId, 9'007'199'254'740'995);
    const auto item = QCoro::waitFor(service->fetchShopifyInventoryItemId(shop, token, 77));
    ASSERT_TRUE(item);
    EXPECT_EQ(item.value(), 9'007'199'254'740'995);
    // This look-up asks for its single field, not for the whole variant.
    EXPECT_EQ(store.requests().constLast().query, u"fields=inventory_item_id"_s);

    // A variant the store lacks is an error with the HTTP status, not a success holding no
    // details.
    const auto missing = QCoro::waitFor(service->fetchShopifyVariantDetails(shop, token, 78));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().description(), u"HTTP 404: Not Found"_s);
}

TEST_F(ShopifyCatalogReadTest, LocationsListWithTheirStatus)
{
    const qint64 shopFloor = store.addLocation({0, u"Shop floor"_s, true});
    const qint64 storeroom = store.addLocation({0, u"Old storeroom"_s, false});

    const auto listed = QCoro::waitFor(service->fetchShopifyLocations(shop, token));
    ASSERT_TRUE(listed) << listed.error().description().toStdString();
    // Inactive locations are listed too; the flag becomes the words "active" and "inactive", and
    // the ids become decimal strings.
    EXPECT_EQ(listed.value(), (QList<LocationDTO>{{QString::number(shopFloor), u"Shop floor"_s, u"active"_s},
                                                  {QString::number(storeroom), u"Old storeroom"_s, u"inactive"_s}}));
    // A query that takes no variables is sent without any, unlike the first product page with its
    // empty object.
    EXPECT_EQ(store.graphQLRequests().constFirst().variables, std::nullopt);
}

TEST_F(ShopifyCatalogReadTest, OnlyAShopsOwnHostReceivesItsToken)
{
    // Each name is a near miss: a longer domain, a path, a trailing newline (which a pattern
    // ending in $ would let through), a leading hyphen, a capital letter, and a bare address.
    for (const QString& host : {u"x.myshopify.com.evil.com"_s, u"x.myshopify.com/a"_s, u"x.myshopify.com\n"_s,
                                u"-x.myshopify.com"_s, u"X.myshopify.com"_s, u"127.0.0.1"_s}) {
        const auto read = QCoro::waitFor(service->fetchShopifyProducts(host, token));
        ASSERT_FALSE(read) << host.toStdString();
        EXPECT_EQ(read.error().description(), u"Token exchange failed: Invalid shop hostname: "_s + host);
        const auto looked = QCoro::waitFor(service->fetchShopifyInventoryItemId(host, token, 1));
        ASSERT_FALSE(looked);
        ASSERT_NE(looked.error().oauthError(), nullptr);
    }
    // The host is checked before anything is sent, on the GraphQL path and the REST path alike, so
    // the store has seen no request at all.
    EXPECT_TRUE(store.requests().isEmpty());

    const auto wrongToken = QCoro::waitFor(service->fetchShopifyLocations(shop, u"shpat_other"_s));
    ASSERT_FALSE(wrongToken);
    EXPECT_EQ(wrongToken.error().description(),
              u"Shopify refused the access token — reconnect Shopify in Settings → Shopify"_s);
    EXPECT_EQ(wrongToken.error().providerError(), nullptr) << "no refusal of one item: every call meets it";
}

TEST_F(ShopifyCatalogReadTest, TheLevelsOfALocationAreItsStockedItemsOnHandCounts)
{
    const qint64 main = store.addLocation({0, u"Main Warehouse"_s, true});
    const qint64 floor = store.addLocation({0, u"Shop Floor"_s, true});
    // Added after both locations, the items are stocked at Main with 0 but not at Shop Floor. That
    // is why the second item, never given a count, appears as 0 in one result and is absent from
    // the other.
    store.addProduct(productWithVariants(u"Two"_s, 2));
    const FakeShopify::Product two = store.products().constFirst();
    const qint64 first = two.variants[0].inventoryItemId;
    const qint64 second = two.variants[1].inventoryItemId;
    store.setOnHand(first, main, 10);
    store.setOnHand(first, floor, 5);

    const auto atFloor = QCoro::waitFor(service->fetchShopifyLevels(shop, token, floor));
    ASSERT_TRUE(atFloor) << atFloor.error().description().toStdString();
    EXPECT_EQ(atFloor.value(), (QHash<qint64, qint64>{{first, 5}})) << "the second is not stocked there";
    const auto atMain = QCoro::waitFor(service->fetchShopifyLevels(shop, token, main));
    ASSERT_TRUE(atMain);
    EXPECT_EQ(atMain.value(), (QHash<qint64, qint64>{{first, 10}, {second, 0}}));

    // No location has this id; the answer is an error, because an empty hash would read as a
    // location that stocks nothing.
    const auto nowhere = QCoro::waitFor(service->fetchShopifyLevels(shop, token, 77));
    ASSERT_FALSE(nowhere);
    EXPECT_EQ(nowhere.error().description(), u"The chosen Shopify location no longer exists"_s);
}

TEST_F(ShopifyCatalogReadTest, TheLevelsOfALargeLocationComePageByPage)
{
    const qint64 main = store.addLocation({0, u"Main Warehouse"_s, true});
    store.addProduct(productWithVariants(u"Many"_s, 260));
    const auto levels = QCoro::waitFor(service->fetchShopifyLevels(shop, token, main));
    ASSERT_TRUE(levels) << levels.error().description().toStdString();
    // The hash is keyed by inventory item, so 260 entries from two requests mean that the pages
    // neither overlap nor leave a gap.
    EXPECT_EQ(levels.value().size(), 260);
    EXPECT_EQ(store.requestsOf(u"location"_s), 2);
}

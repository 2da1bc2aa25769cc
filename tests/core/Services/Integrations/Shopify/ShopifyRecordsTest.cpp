#include "Platform/JsonReply.h"
#include "Services/Integrations/IntegrationHTTPError.h"
#include "Services/Integrations/OAuth/OAuthError.h"
#include "Services/Integrations/Shopify/ShopifyGID.h"
#include "Services/Integrations/Shopify/ShopifyProduct.h"
#include "Services/Integrations/Shopify/ShopifyShopHost.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ShopifyRecords, AGlobalIdIsReadOnlyAfterItsLastSlash)
{
    const std::optional<qint64> none;
    const QList<std::pair<QString, std::optional<qint64>>> cases{
        {u"gid://shopify/Product/123"_s, 123},
        {u"gid://shopify/InventoryItem/123"_s, 123},
        {u"gid://shopify/Product/"_s, none},
        {u"123"_s, none},
        {u"gid://shopify/Product/123?x=1"_s, none},
        {u"gid://shopify/Product/9223372036854775808"_s, none},
        {u"gid://shopify/Product/9223372036854775807"_s, std::numeric_limits<qint64>::max()},
        {u"gid://shopify/Product/-9223372036854775808"_s, std::numeric_limits<qint64>::min()},
        {u"gid://shopify/Product/-9223372036854775809"_s, none},
        {u"gid://shopify/Product/007"_s, 7},
        {u"gid://shopify/Product/-5"_s, -5},
        {u"gid://shopify/Product/+5"_s, 5},
        {u"gid://shopify/Product/++5"_s, none},
        {u"gid://shopify/Product/-"_s, none},
        {u"gid://shopify/Product/1 "_s, none},
        {u"gid://shopify/Product/١٢"_s, none},
        {u"a/b/c/d/42"_s, 42},
    };
    for (const auto& [gid, number] : cases)
        EXPECT_EQ(parseShopifyGID(gid), number) << gid.toStdString();
    EXPECT_EQ(shopifyGID(ShopifyObject::ProductVariant, 42), u"gid://shopify/ProductVariant/42"_s);
    EXPECT_EQ(shopifyGID(ShopifyObject::Location, -3), u"gid://shopify/Location/-3"_s);
    EXPECT_EQ(parseShopifyGID(shopifyGID(ShopifyObject::InventoryItem, std::numeric_limits<qint64>::min())),
              std::numeric_limits<qint64>::min());
}

TEST(ShopifyRecords, ProductsCodeUnderTheRestNamesWithEmptyMembersLeftOut)
{
    const auto bare = JsonReply::decode<ShopifyProduct>(R"({"id":1,"title":"Mug","variants":[]})", JsonReply::Keys::AsSent);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare.value().bodyHTML, std::nullopt);
    EXPECT_TRUE(bare.value().variants.isEmpty());
    EXPECT_FALSE(JsonReply::decode<ShopifyProduct>(R"({"id":1,"variants":[]})", JsonReply::Keys::AsSent));
    EXPECT_FALSE(JsonReply::decode<ShopifyProduct>(R"({"id":"1","title":"Mug","variants":[]})", JsonReply::Keys::AsSent));

    const auto lone = JsonReply::decode<ShopifyVariant>(R"({"id":5,"sku":null})", JsonReply::Keys::AsSent);
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone.value(), (ShopifyVariant{5, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(lone.value().toJson().dump(), R"({"id":5})");

    const ShopifyProduct full{9, u"Mug"_s, u"<b>Blue</b>"_s, {{5, u""_s, u"19.99"_s, u"0123"_s, -2, 77}}};
    EXPECT_EQ(full.toJson().dump(),
              R"({"id":9,"title":"Mug","body_html":"<b>Blue</b>","variants":[{"id":5,"sku":"","price":"19.99","barcode":"0123","inventory_quantity":-2,"inventory_item_id":77}]})");
    const auto again = JsonReply::decode<ShopifyProduct>(QByteArray::fromStdString(full.toJson().dump()),
                                                         JsonReply::Keys::AsSent);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), full);
}

TEST(ShopifyRecords, OnlyAStoresOwnHostNameIsAShop)
{
    for (const QString& shop : {u"x.myshopify.com"_s, u"my-shop-2.myshopify.com"_s, u"0.myshopify.com"_s})
        EXPECT_TRUE(isShopifyShopHost(shop)) << shop.toStdString();
    for (const QString& shop : {u""_s, u".myshopify.com"_s, u"-x.myshopify.com"_s, u"x.myshopify.com.evil.com"_s,
                                u"x.myshopify.com/a"_s, u"x.myshopify.com:443"_s, u"x.y.myshopify.com"_s,
                                u"X.myshopify.com"_s, u"x.myshopify.com\n"_s, u"x_y.myshopify.com"_s,
                                u"https://x.myshopify.com"_s, u"xmyshopify.com"_s})
        EXPECT_FALSE(isShopifyShopHost(shop)) << shop.toStdString();
}

TEST(ShopifyRecords, ProviderErrorsReadAsTheirMessageAndWriteWhole)
{
    const IntegrationHTTPError plain = IntegrationHTTPError::httpError(0, u"Missing productId for variant update"_s);
    EXPECT_EQ(plain.errorDescription(), u"Missing productId for variant update"_s);
    EXPECT_EQ(plain.textForm(), u"httpError(statusCode: 0, message: \"Missing productId for variant update\")"_s);
    EXPECT_EQ(IntegrationHTTPError::httpError(404, u"say \"hi\" \\ now\nthen\ttab"_s).textForm(),
              u"httpError(statusCode: 404, message: \"say \\\"hi\\\" \\\\ now\\nthen\\ttab\")"_s);

    EXPECT_EQ(OAuthError::serverFailed(u"Could not listen"_s).errorDescription(), u"OAuth server error: Could not listen"_s);
    EXPECT_EQ(OAuthError::missingCredentials(u"Invalid shop URL"_s).errorDescription(),
              u"Missing credentials: Invalid shop URL"_s);
    EXPECT_EQ(OAuthError::tokenExchangeFailed(u"%1 x"_s).errorDescription(), u"Token exchange failed: %1 x"_s);
}

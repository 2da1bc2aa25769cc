#include "ShopifyBenchService.h"

#include "Services/Integrations/DevCredentials.h"

namespace {

IntegrationEndpoints shopifyEndpoints(const FakeShopify& shopify)
{
    IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
    endpoints.shopifyOrigin = [origin = shopify.baseUrl()](const QString&) { return origin; };
    return endpoints;
}

}

ShopifyBenchService::ShopifyBenchService(FakeShopify& shopify, ModelContainer& container)
    : IntegrationBenchService(shopifyEndpoints(shopify), container)
{
    DevCredentials::shopifyShopDomainSetting().setValue(QString::fromLatin1(FakeShopify::kShop));
    keychain.setProviderToken(QStringLiteral("shopify"), QStringLiteral("accessToken"),
                              QString::fromLatin1(FakeShopify::kToken));
}

#include "ShopifyBenchService.h"

#include "Services/Integrations/OAuth/DevCredentials.h"

namespace {

IntegrationEndpoints shopifyBenchEndpoints(const FakeShopify& shopify)
{
    IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
    endpoints.shopifyOrigin = [origin = shopify.baseUrl()](const QString&) { return origin; };
    return endpoints;
}

}

ShopifyBenchService::ShopifyBenchService(FakeShopify& shopify, ModelContainer& container)
    : BenchIntegrationService(shopifyBenchEndpoints(shopify), container)
{
    DevCredentials::shopifyShopDomainSetting().setValue(QString::fromLatin1(FakeShopify::kShop));
    keychain.setProviderToken(QStringLiteral("shopify"), QStringLiteral("accessToken"),
                              QString::fromLatin1(FakeShopify::kToken));
}

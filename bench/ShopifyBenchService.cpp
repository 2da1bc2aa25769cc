#include "ShopifyBenchService.h"

#include "Services/Integrations/DevCredentials.h"

ShopifyBenchService::ShopifyBenchService(FakeShopify& shopify, ModelContainer& container)
{
    IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
    endpoints.shopifyOrigin = [origin = shopify.baseUrl()](const QString&) { return origin; };
    service = std::make_unique<IntegrationService>(network, keychain, session, std::move(endpoints),
                                                   ProviderRequestPolicy::realSleeper());
    service->setModelContainer(&container);
    IntegrationService::directOAuthSetting().setValue(true);
    DevCredentials::shopifyShopDomainSetting().setValue(QString::fromLatin1(FakeShopify::kShop));
    keychain.setProviderToken(QStringLiteral("shopify"), QStringLiteral("accessToken"),
                              QString::fromLatin1(FakeShopify::kToken));
}

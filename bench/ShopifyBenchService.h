#pragma once

#include "FakeShopify.h"
#include "IntegrationBenchService.h"

// An integration service in direct mode whose Shopify is the fake `shopify`:
// its access token stored and the developer's shop set.
struct ShopifyBenchService : IntegrationBenchService {
    ShopifyBenchService(FakeShopify& shopify, ModelContainer& container);
};

#pragma once

#include "BenchIntegrationService.h"
#include "FakeShopify.h"

// An integration service in direct mode whose Shopify is the fake `shopify`,
// over the store of `container`: the access token in a token store of its
// own, the developer's shop set, waits between requests really waited.
struct ShopifyBenchService : BenchIntegrationService {
    ShopifyBenchService(FakeShopify& shopify, ModelContainer& container);
};

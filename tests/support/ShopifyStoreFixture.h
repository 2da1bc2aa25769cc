#pragma once

#include "Models/QBInventoryItem.h"

#include "FakeShopify.h"
#include "IntegrationServiceFixture.h"

#include <memory>

// An integration service that reaches one fake store at 127.0.0.1 for any
// shop. The fake's cost bucket reads the fixture's clock too.
class ShopifyStoreFixture : public IntegrationServiceFixture {
public:
    ShopifyStoreFixture()
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.shopifyOrigin = [origin = store.baseUrl()](const QString&) { return origin; };
        connect(std::move(endpoints));
    }

    static std::unique_ptr<QBInventoryItem> item(const QString& name, const QString& sku, qint64 quantity)
    {
        return std::make_unique<QBInventoryItem>(name, sku, quantity, Decimal(1), 0, 0);
    }

    const QString shop = QString::fromLatin1(FakeShopify::kShop);
    const QString token = QString::fromLatin1(FakeShopify::kToken);
    FakeShopify store;
};

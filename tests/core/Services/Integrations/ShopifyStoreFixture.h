#pragma once

#include "Models/QBInventoryItem.h"
#include "Platform/FixedClock.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"

#include "DeviceKeychain.h"
#include "FakeShopify.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

// An integration service that reaches one fake store at 127.0.0.1 for any
// shop, with a short time-out. Its waits are recorded and move a fixed
// clock, which the fake's cost bucket reads too, rather than passing.
class ShopifyStoreFixture : public DeviceKeychain {
public:
    static constexpr std::chrono::milliseconds kTimeout{600};

    ShopifyStoreFixture() : shortNetwork(reporter, kTimeout)
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.shopifyOrigin = [origin = store.baseUrl()](const QString&) { return origin; };
        service = std::make_unique<IntegrationService>(
            shortNetwork, keychain, session, std::move(endpoints),
            [this](std::chrono::milliseconds wait) { return recordWait(this, wait); });
    }

    static QCoro::Task<> recordWait(ShopifyStoreFixture* fixture, std::chrono::milliseconds wait)
    {
        fixture->waits.append(wait);
        fixture->clock.advance(wait.count());
        co_return;
    }

    static std::unique_ptr<QBInventoryItem> item(const QString& name, const QString& sku, qint64 quantity)
    {
        return std::make_unique<QBInventoryItem>(name, sku, quantity, Decimal(1), 0, 0);
    }

    const QString shop = QString::fromLatin1(FakeShopify::kShop);
    const QString token = QString::fromLatin1(FakeShopify::kToken);
    // 1 March 2026, 09:00 UTC.
    FixedClock clock{QDateTime::fromSecsSinceEpoch(1'772'355'600, Qt::UTC)};
    FakeShopify store;
    NetworkService shortNetwork;
    SupabaseAuthService session{{}, shortNetwork, keychain};
    QList<std::chrono::milliseconds> waits;
    std::unique_ptr<IntegrationService> service;
};

#pragma once

#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserDefaults.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Integrations/OAuth/DevCredentials.h"

#include "ShopifyStoreFixture.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <QCoroTask>

// A push run in direct mode against the fake store: the access token in the
// token store, the developer's shop and a real store file. Settings it or its tests write are removed at the end.
class ShopifyPushFixture : public ShopifyStoreFixture {
public:
    ShopifyPushFixture()
    {
        IntegrationService::directOAuthSetting().setValue(true);
        DevCredentials::shopifyShopDomainSetting().setValue(shop);
        keychain.setProviderToken(QStringLiteral("shopify"), QStringLiteral("accessToken"), token);
        service->setModelContainer(&db.container());
    }

    ~ShopifyPushFixture()
    {
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"dev.") || key.startsWith(u"direct."))
                UserDefaults::store().remove(key);
        }
    }

    // An item flagged for Shopify, saved.
    QBInventoryItem* flagged(const QString& name, const QString& sku, qint64 quantity)
    {
        QBInventoryItem* made = db.context().insert(item(name, sku, quantity));
        made->setSyncToShopify(true);
        made->setSalePrice(Decimal(12));
        save();
        return made;
    }

    void save() { EXPECT_TRUE(db.context().save().ok()); }

    // A product of one variant already in the shop; its variant.
    FakeShopify::Variant shopVariant(const QString& sku)
    {
        const qint64 productId = store.addProduct({0, sku, {}, {{0, sku, QStringLiteral("1.00"), std::nullopt, 0}}});
        for (const FakeShopify::Product& product : store.products()) {
            if (product.id == productId)
                return product.variants.constFirst();
        }
        return {};
    }
    std::optional<qint64> productOf(qint64 variantId) const
    {
        for (const FakeShopify::Product& product : store.products()) {
            for (const FakeShopify::Variant& variant : product.variants) {
                if (variant.id == variantId)
                    return product.id;
            }
        }
        return std::nullopt;
    }

    // An item flagged for Shopify whose stored ids name a product of one
    // variant already in the shop.
    QBInventoryItem* listed(const QString& name, const QString& sku, qint64 quantity)
    {
        const FakeShopify::Variant variant = shopVariant(sku);
        QBInventoryItem* made = flagged(name, sku, quantity);
        made->setShopifyProductId(productOf(variant.id));
        made->setShopifyVariantId(variant.id);
        made->setShopifyInventoryItemId(variant.inventoryItemId);
        save();
        return made;
    }

    // As the screens push an item after a save.
    SyncResult pushItem(QBInventoryItem* pushed, const QString& provider = QStringLiteral("shopify"))
    {
        return QCoro::waitFor(service->pushSingleItem(pushed, provider));
    }

    SyncResult push(SyncDirection direction = SyncDirection::Push, IntegrationService::ItemProgress progress = {})
    {
        return QCoro::waitFor(service->sync(QStringLiteral("shopify"), direction, std::move(progress)));
    }

    int requestsOf(const QString& operation) const { return store.requestsOf(operation); }

    // The items as the store file holds them, by name, read afresh.
    QBInventoryItem* stored(const QString& name)
    {
        return storedItem(db, name);
    }

    TempStore db;
    qint64 workshop = 0;
};

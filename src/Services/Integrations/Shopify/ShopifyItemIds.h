#pragma once

#include "Models/QBInventoryItem.h"
#include "Services/Integrations/Shared/ProviderFailure.h"
#include "Services/Integrations/Shopify/ShopifyReplies.h"

// The item has a Shopify variant of its own; a stored id of 0 counts as none.
inline bool hasShopifyVariant(const QBInventoryItem& item)
{
    return item.shopifyVariantId().value_or(0) != 0;
}

// The item stands for this product and variant from now on; an absent
// inventory item id replaces a stored one.
inline void takeShopifyIds(QBInventoryItem& item, qint64 productId, qint64 variantId,
                           std::optional<qint64> inventoryItemId)
{
    item.setShopifyProductId(productId);
    item.setShopifyVariantId(variantId);
    item.setShopifyInventoryItemId(inventoryItemId);
}

// The store refused a variant update because the product or the variant is
// gone: only the store's own word counts, never an endpoint's 404, which
// reaches callers as the HTTP client's failure.
inline bool shopifyVariantGone(const ProviderFailure& failure)
{
    const IntegrationHTTPError* refused = failure.providerError();
    return refused && refused->statusCode() == ShopifyReplies::kGoneStatus;
}

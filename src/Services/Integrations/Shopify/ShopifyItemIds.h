#pragma once

#include "Models/QBInventoryItem.h"

// The item has a Shopify variant of its own; a stored id of 0 counts as none.
inline bool hasShopifyVariant(const QBInventoryItem& item)
{
    return item.shopifyVariantId().value_or(0) != 0;
}

#pragma once

// The GraphQL requests of the Shopify client, each with a cost of its own
// in the store's query-cost bucket.
enum class ShopifyOperation {
    Products,
    ProductVariants,
    VariantUpdate,
    ProductCreation,
    QuantitySet,
    Locations,
    LocationLevels,
    InventoryActivation,
    ItemLevel,
};

#pragma once

#include "Platform/JsonReplyReader.h"

#include <QString>

#include <optional>

// One variant (sellable unit) of a Shopify product, as the store lists it.
// Coded under the Admin REST field names ("inventory_item_id").
struct ShopifyVariant {
    qint64 id = 0;
    // May be empty text.
    std::optional<QString> sku;
    // Decimal text exactly as the store sends it ("19.99").
    std::optional<QString> price;
    std::optional<QString> barcode;
    // The on-hand count the store reports.
    std::optional<qint64> inventoryQuantity;
    // The object that carries the variant's stock levels.
    std::optional<qint64> inventoryItemId;

    static ShopifyVariant decode(JsonReplyReader& reader);
    // The id always; each optional member only when present.
    JsonReplyReader::Json toJson() const;

    bool operator==(const ShopifyVariant&) const = default;

    // The SKU an import gives a variant the store holds none for:
    // "SHPFY-" and the variant's id. It names the item here only: the store
    // never takes it, or the next import would read it as the variant's own.
    static QString placeholderSku(qint64 variantId);
    static bool isPlaceholderSku(const QString& sku);
};

/*
 * Declares the record that marks one Shopify product as excluded from imports. The product id
 * identifies it, while title and SKU are optional.
 */
#pragma once

#include "Platform/Store/PersistentModel.h"

// A Shopify product kept out of imports.
class QBShopifyExclusion : public PersistentModel {
public:
    // These values are the keys that entity() declares and the accessors read by, so a new one
    // needs a declaration there too.
    enum Field { ShopifyProductId, ProductTitle, Sku, ExcludedAt };

    static const EntityDescriptor& entity();
    QBShopifyExclusion(const QString& shopifyProductId, const std::optional<QString>& productTitle,
                       const std::optional<QString>& sku);
    explicit QBShopifyExclusion(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    QString shopifyProductId() const { return text(ShopifyProductId); }
    // Does not look for another exclusion with the same id; a caller that wants one per product
    // checks first.
    void setShopifyProductId(const QString& id) { setValue(ShopifyProductId, id); }
    std::optional<QString> productTitle() const { return optionalText(ProductTitle); }
    void setProductTitle(const std::optional<QString>& title) { setValue(ProductTitle, optionalValue(title)); }
    std::optional<QString> sku() const { return optionalText(Sku); }
    void setSku(const std::optional<QString>& sku) { setValue(Sku, optionalValue(sku)); }
    QDateTime excludedAt() const { return time(ExcludedAt); }
    void setExcludedAt(const QDateTime& when) { setValue(ExcludedAt, when); }
};

/*
 * Stores the Shopify products that imports leave out, each with the product's id, an optional
 * title and SKU, and the time of exclusion.
 */
#include "Models/QBShopifyExclusion.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBShopifyExclusion::entity()
{
    // Neither syncable() nor change tracking is declared, unlike for the orders and tags, so the
    // record carries no sync fields.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBShopifyExclusion"),
                      [] { return std::unique_ptr<PersistentModel>(new QBShopifyExclusion(LoadTag{})); })
            .field(ShopifyProductId, QStringLiteral("shopifyProductId"), FieldKind::Text)
            .optional(ProductTitle, QStringLiteral("productTitle"), FieldKind::Text)
            .optional(Sku, QStringLiteral("sku"), FieldKind::Text)
            .field(ExcludedAt, QStringLiteral("excludedAt"), FieldKind::Time)
            .build();
    return descriptor;
}

QBShopifyExclusion::QBShopifyExclusion(const QString& shopifyProductId,
                                       const std::optional<QString>& productTitle,
                                       const std::optional<QString>& sku)
    : PersistentModel(entity(), Construction::Create)
{
    setShopifyProductId(shopifyProductId);
    setProductTitle(productTitle);
    setSku(sku);
    // The time is that of construction, not of saving.
    setExcludedAt(Clock::now());
}

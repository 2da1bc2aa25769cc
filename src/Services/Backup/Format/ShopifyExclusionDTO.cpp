#include "Services/Backup/Format/ShopifyExclusionDTO.h"

#include "Models/QBShopifyExclusion.h"

ShopifyExclusionDTO ShopifyExclusionDTO::from(const QBShopifyExclusion& exclusion)
{
    return {exclusion.shopifyProductId(), exclusion.productTitle(), exclusion.sku(), exclusion.excludedAt()};
}

std::unique_ptr<QBShopifyExclusion> ShopifyExclusionDTO::toModel() const
{
    auto exclusion = std::make_unique<QBShopifyExclusion>(shopifyProductId, productTitle, sku);
    exclusion->setExcludedAt(excludedAt);
    return exclusion;
}

#include "Services/Backup/Format/SquareExclusionDTO.h"

#include "Models/QBSquareExclusion.h"

SquareExclusionDTO SquareExclusionDTO::from(const QBSquareExclusion& exclusion)
{
    return {exclusion.squareCatalogId(), exclusion.itemName(), exclusion.sku(), exclusion.excludedAt()};
}

std::unique_ptr<QBSquareExclusion> SquareExclusionDTO::toModel() const
{
    auto exclusion = std::make_unique<QBSquareExclusion>(squareCatalogId, itemName, sku);
    exclusion->setExcludedAt(excludedAt);
    return exclusion;
}

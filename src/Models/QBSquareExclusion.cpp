/*
 * Stores the Square catalog objects that imports leave out, each under its catalog id with an
 * optional name and SKU.
 */
#include "Models/QBSquareExclusion.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

// Only the catalog id and the time are required fields; an object with no name or SKU can still be
// excluded.
const EntityDescriptor& QBSquareExclusion::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBSquareExclusion"),
                      [] { return std::unique_ptr<PersistentModel>(new QBSquareExclusion(LoadTag{})); })
            .field(SquareCatalogId, QStringLiteral("squareCatalogId"), FieldKind::Text)
            .optional(ItemName, QStringLiteral("itemName"), FieldKind::Text)
            .optional(Sku, QStringLiteral("sku"), FieldKind::Text)
            .field(ExcludedAt, QStringLiteral("excludedAt"), FieldKind::Time)
            .build();
    return descriptor;
}

QBSquareExclusion::QBSquareExclusion(const QString& squareCatalogId,
                                       const std::optional<QString>& itemName,
                                       const std::optional<QString>& sku)
    : PersistentModel(entity(), Construction::Create)
{
    setSquareCatalogId(squareCatalogId);
    setItemName(itemName);
    setSku(sku);
    // Stamped here because the constructor takes no time; a caller that needs another one uses
    // setExcludedAt afterwards.
    setExcludedAt(Clock::now());
}

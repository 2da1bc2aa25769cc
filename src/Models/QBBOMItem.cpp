#include "Models/QBBOMItem.h"

#include "Models/QBBOM.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBBOMItem::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBBOMItem"),
                              [] { return std::unique_ptr<PersistentModel>(new QBBOMItem(LoadTag{})); });
        return builder.changeTrackingFields(ServerId, true)
            .field(Quantity, QStringLiteral("quantity"), FieldKind::Decimal, FieldDefault::of(Decimal(1)))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(Bom, QStringLiteral("bom"), &QBBOM::entity)
            .link(Item, QStringLiteral("item"), &QBInventoryItem::entity)
            .syncable()
            .build();
    }();
    return descriptor;
}

QBBOMItem::QBBOMItem(const Decimal& quantity) : SyncableModel(entity(), Construction::Create)
{
    setQuantity(quantity);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

QBBOM* QBBOMItem::bom() const
{
    return link<QBBOM>(Bom);
}

void QBBOMItem::setBom(QBBOM* bom)
{
    setLinkedObject(Bom, bom);
}

QBInventoryItem* QBBOMItem::item() const
{
    return link<QBInventoryItem>(Item);
}

void QBBOMItem::setItem(QBInventoryItem* item)
{
    setLinkedObject(Item, item);
}

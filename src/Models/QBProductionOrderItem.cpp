/*
 * Stores the lines of production orders, each a quantity with one link to an inventory item and
 * one to its order. The order link is the other end of the order's item list, so a line shows up
 * in QBProductionOrder::items() through it.
 */
#include "Models/QBProductionOrderItem.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBProductionOrderItem::entity()
{
    // The field name "productionOrder" is repeated as text in the list that
    // QBProductionOrder::entity() declares; rename both together.
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBProductionOrderItem"),
                      [] { return std::unique_ptr<PersistentModel>(new QBProductionOrderItem(LoadTag{})); })
            .changeTrackingFields(ServerId, false)
            .field(Quantity, QStringLiteral("quantity"), FieldKind::Integer, FieldDefault::of(qint64(1)))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(InventoryItem, QStringLiteral("inventoryItem"), &QBInventoryItem::entity)
            .link(ProductionOrder, QStringLiteral("productionOrder"), &QBProductionOrder::entity)
            .syncable()
            .build();
    return descriptor;
}

QBProductionOrderItem::QBProductionOrderItem(qint64 quantity) : SyncableModel(entity(), Construction::Create)
{
    // No range is enforced here: a zero or negative quantity is passed on as given, and
    // QBProductionOrder::itemCount() adds it with its sign.
    setQuantity(quantity);
    stampCreationTimes();
}

QBInventoryItem* QBProductionOrderItem::inventoryItem() const
{
    return link<QBInventoryItem>(InventoryItem);
}

void QBProductionOrderItem::setInventoryItem(QBInventoryItem* item)
{
    setLinkedObject(InventoryItem, item);
}

QBProductionOrder* QBProductionOrderItem::productionOrder() const
{
    return link<QBProductionOrder>(ProductionOrder);
}

void QBProductionOrderItem::setProductionOrder(QBProductionOrder* order)
{
    setLinkedObject(ProductionOrder, order);
}

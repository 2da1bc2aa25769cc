#include "Models/QBInventoryTransaction.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

#include <limits>

namespace {

// The lowest 64-bit value is the one quantity whose magnitude does not fit.
qint64 withMagnitude(qint64 quantity)
{
    return quantity == std::numeric_limits<qint64>::min() ? -std::numeric_limits<qint64>::max() : quantity;
}

qint64 magnitude(qint64 quantity)
{
    const qint64 fitting = withMagnitude(quantity);
    return fitting < 0 ? -fitting : fitting;
}

}

const EntityDescriptor& QBInventoryTransaction::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBInventoryTransaction"), [] {
            return std::unique_ptr<PersistentModel>(new QBInventoryTransaction(LoadTag{}));
        });
        return builder.changeTrackingFields(ServerId, false)
            .field(TransactionTypeRaw, QStringLiteral("transactionTypeRaw"), FieldKind::Text)
            .field(Quantity, QStringLiteral("quantity"), FieldKind::Integer)
            .field(UnitCost, QStringLiteral("unitCost"), FieldKind::Decimal, FieldDefault::of(Decimal(0)))
            .field(TotalCost, QStringLiteral("totalCost"), FieldKind::Decimal, FieldDefault::of(Decimal(0)))
            .optional(Reference, QStringLiteral("reference"), FieldKind::Text)
            .optional(Notes, QStringLiteral("notes"), FieldKind::Text)
            .field(TransactionDate, QStringLiteral("transactionDate"), FieldKind::Time).indexed()
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(Item, QStringLiteral("item"), &QBInventoryItem::entity)
            .link(WorkOrder, QStringLiteral("workOrder"), &QBWorkOrder::entity)
            .syncable()
            .build();
    }();
    return descriptor;
}

QBInventoryTransaction::QBInventoryTransaction(InventoryTransactionType type, qint64 quantity,
                                               const Decimal& unitCost, QBInventoryItem* item)
    : SyncableModel(entity(), Construction::Create)
{
    setTransactionType(type);
    setQuantity(quantity);
    setUnitCost(unitCost);
    setTotalCost(Decimal(magnitude(quantity)) * unitCost);
    setTransactionDate(Clock::now());
    stampCreationTimes();
    setItem(item);
}

InventoryTransactionType QBInventoryTransaction::transactionType() const
{
    return kInventoryTransactionTypes.readOr(text(TransactionTypeRaw), InventoryTransactionType::Adjustment);
}

void QBInventoryTransaction::setTransactionType(InventoryTransactionType type)
{
    setTransactionTypeRaw(kInventoryTransactionTypes.raw(type));
}

void QBInventoryTransaction::setQuantity(qint64 quantity)
{
    setValue(Quantity, withMagnitude(quantity));
}

QBInventoryItem* QBInventoryTransaction::item() const
{
    return link<QBInventoryItem>(Item);
}

void QBInventoryTransaction::setItem(QBInventoryItem* item)
{
    setLinkedObject(Item, item);
}

qint64 QBInventoryTransaction::signedQuantity() const
{
    return signedQuantity(transactionType(), quantity());
}

qint64 QBInventoryTransaction::signedQuantity(InventoryTransactionType type, qint64 stored)
{
    switch (type) {
    case InventoryTransactionType::Purchase:
        return magnitude(stored);
    case InventoryTransactionType::Sale:
    case InventoryTransactionType::WorkOrderUsage:
        return -magnitude(stored);
    case InventoryTransactionType::Adjustment:
        return withMagnitude(stored);
    }
    return withMagnitude(stored);
}

QBWorkOrder* QBInventoryTransaction::workOrder() const
{
    return link<QBWorkOrder>(WorkOrder);
}

void QBInventoryTransaction::setWorkOrder(QBWorkOrder* workOrder)
{
    setLinkedObject(WorkOrder, workOrder);
}

#pragma once

#include "Models/InventoryTransactionType.h"
#include "Models/SyncableModel.h"

class QBInventoryItem;
class QBWorkOrder;

// One stock movement of one item, with its cost fixed when it was recorded.
// Recording a movement never changes the item's stock by itself: the screen
// that records it adds signedQuantity() to the item.
class QBInventoryTransaction : public SyncableModel {
public:
    enum Field {
        ServerId, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion,
        TransactionTypeRaw, Quantity, UnitCost, TotalCost, Reference, Notes, TransactionDate,
        CreatedAt, UpdatedAt, Item, WorkOrder,
    };

    static const EntityDescriptor& entity();
    // totalCost becomes unitCost times the magnitude of quantity. The item
    // gains the record in its list once both are inserted; its stock is untouched.
    QBInventoryTransaction(InventoryTransactionType type, qint64 quantity, const Decimal& unitCost,
                           QBInventoryItem* item);
    explicit QBInventoryTransaction(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString transactionTypeRaw() const { return text(TransactionTypeRaw); }
    void setTransactionTypeRaw(const QString& raw) { setValue(TransactionTypeRaw, raw); }
    // Any stored text other than the four raw values reads as an adjustment.
    InventoryTransactionType transactionType() const;
    void setTransactionType(InventoryTransactionType type);

    // As entered; its sign only matters for adjustments.
    qint64 quantity() const { return integer(Quantity); }
    // The lowest 64-bit value has no magnitude and is stored as the next one up.
    void setQuantity(qint64 quantity);
    Decimal unitCost() const { return decimal(UnitCost); }
    void setUnitCost(const Decimal& cost) { setValue(UnitCost, cost); }
    // Stored, never worked out again: a carried total stays as it came.
    Decimal totalCost() const { return decimal(TotalCost); }
    void setTotalCost(const Decimal& cost) { setValue(TotalCost, cost); }
    std::optional<QString> reference() const { return optionalText(Reference); }
    void setReference(const std::optional<QString>& reference) { setValue(Reference, optionalValue(reference)); }
    std::optional<QString> notes() const { return optionalText(Notes); }
    void setNotes(const std::optional<QString>& notes) { setValue(Notes, optionalValue(notes)); }
    // When the movement took place; cost reports select their period on it.
    QDateTime transactionDate() const { return time(TransactionDate); }
    void setTransactionDate(const QDateTime& when) { setValue(TransactionDate, when); }

    QBInventoryItem* item() const;
    void setItem(QBInventoryItem* item);
    // Only backup restore and cloud sync set it; no screen does.
    QBWorkOrder* workOrder() const;
    void setWorkOrder(QBWorkOrder* workOrder);

    // The effect on stock: purchases add, sales and work-order usage remove,
    // an adjustment keeps its own sign. Saturates instead of overflowing for
    // a stored lowest 64-bit quantity.
    qint64 signedQuantity() const;
    // The same for a movement read as plain values.
    static qint64 signedQuantity(InventoryTransactionType type, qint64 storedQuantity);
};

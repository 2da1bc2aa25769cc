#pragma once

#include "Models/SyncableModel.h"

class QBInventoryItem;
class QBProductionOrder;

// One line of a production order. Lines are never edited in place: saving an
// order soft-deletes its lines and adds new ones.
class QBProductionOrderItem : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        Quantity,
        CreatedAt,
        UpdatedAt,
        InventoryItem,
        ProductionOrder,
    };

    static const EntityDescriptor& entity();
    // The caller links the item and the order.
    explicit QBProductionOrderItem(qint64 quantity);
    explicit QBProductionOrderItem(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    qint64 quantity() const { return integer(Quantity); }
    void setQuantity(qint64 quantity) { setValue(Quantity, quantity); }
    QBInventoryItem* inventoryItem() const;
    void setInventoryItem(QBInventoryItem* item);
    QBProductionOrder* productionOrder() const;
    void setProductionOrder(QBProductionOrder* order);
};

#pragma once

#include "Models/SyncableModel.h"

class QBBOM;
class QBInventoryItem;

// One component line of a bill of materials: an item and how much of it the
// bill uses. Lines outlive the item they point to.
class QBBOMItem : public SyncableModel {
public:
    enum Field {
        ServerId, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion,
        Quantity, CreatedAt, UpdatedAt, Bom, Item,
    };

    static const EntityDescriptor& entity();
    // Fractions and amounts of 0 or less are accepted. The caller links the
    // line to its bill and component.
    explicit QBBOMItem(const Decimal& quantity);
    explicit QBBOMItem(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // Counted in the component's pieces.
    Decimal quantity() const { return decimal(Quantity); }
    void setQuantity(const Decimal& quantity) { setValue(Quantity, quantity); }

    QBBOM* bom() const;
    void setBom(QBBOM* bom);
    QBInventoryItem* item() const;
    void setItem(QBInventoryItem* item);
};

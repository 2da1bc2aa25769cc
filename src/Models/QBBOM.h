#pragma once

#include "Models/SyncableModel.h"

class QBBOMItem;
class QBInventoryItem;

// A bill of materials: what one run of making the output item uses. It
// describes a recipe only and never moves stock. Removing a bill for good
// removes its lines with it.
class QBBOM : public SyncableModel {
public:
    enum Field {
        ServerId, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion,
        Name, BomDescription, OutputQuantity, CreatedAt, UpdatedAt, OutputItem,
    };
    enum List { Items };

    static const EntityDescriptor& entity();
    // No bound is put on outputQuantity.
    QBBOM(const QString& name, qint64 outputQuantity);
    explicit QBBOM(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    const QString& name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    std::optional<QString> bomDescription() const { return optionalText(BomDescription); }
    void setBomDescription(const std::optional<QString>& text) { setValue(BomDescription, optionalValue(text)); }
    // Pieces of the output item one run makes.
    qint64 outputQuantity() const { return integer(OutputQuantity); }
    void setOutputQuantity(qint64 quantity) { setValue(OutputQuantity, quantity); }

    QBInventoryItem* outputItem() const;
    void setOutputItem(QBInventoryItem* item);
    // Includes lines marked deleted.
    QList<QBBOMItem*> items() const;

    // The cost of one run: each live line's quantity times its component's
    // cost per piece. Lines without a component add nothing; a component
    // marked deleted still counts. Not divided by outputQuantity, not rounded.
    Decimal estimatedCost() const;
};

#include "Models/QBBOM.h"

#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBBOM::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBBOM"),
                              [] { return std::unique_ptr<PersistentModel>(new QBBOM(LoadTag{})); });
        return builder.changeTrackingFields(ServerId, false)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .optional(BomDescription, QStringLiteral("bomDescription"), FieldKind::Text)
            .field(OutputQuantity, QStringLiteral("outputQuantity"), FieldKind::Integer,
                   FieldDefault::of(qint64(1)))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(OutputItem, QStringLiteral("outputItem"), &QBInventoryItem::entity)
            .list(QStringLiteral("items"), &QBBOMItem::entity, QStringLiteral("bom"), DeleteRule::Cascade)
            .syncable()
            .build();
    }();
    return descriptor;
}

QBBOM::QBBOM(const QString& name, qint64 outputQuantity) : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setOutputQuantity(outputQuantity);
    stampCreationTimes();
}

QBInventoryItem* QBBOM::outputItem() const
{
    return link<QBInventoryItem>(OutputItem);
}

void QBBOM::setOutputItem(QBInventoryItem* item)
{
    setLinkedObject(OutputItem, item);
}

QList<QBBOMItem*> QBBOM::items() const
{
    return list<QBBOMItem>(Items);
}

Decimal QBBOM::estimatedCost() const
{
    Decimal total;
    for (const QBBOMItem* line : items()) {
        if (line->syncStatus() == SyncStatus::Deleted)
            continue;
        if (const QBInventoryItem* component = line->item())
            total += line->quantity() * component->costPerPiece();
    }
    return total;
}

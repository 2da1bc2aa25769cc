#include "Models/QBBOM.h"

#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>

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

QList<QBBOMItem*> QBBOM::liveItems() const
{
    QList<QBBOMItem*> live = items();
    live.removeIf([](const QBBOMItem* line) { return line->syncStatus() == SyncStatus::Deleted; });
    return live;
}

Decimal QBBOM::estimatedCost() const
{
    PieceCosts costs;
    return costOf(items(), costs);
}

Decimal QBBOM::PieceCosts::costPerPiece(const QBInventoryItem& component)
{
    const auto known = m_costs.constFind(&component);
    if (known != m_costs.cend())
        return *known;
    return *m_costs.insert(&component, component.costPerPiece());
}

Decimal QBBOM::costOf(const QList<QBBOMItem*>& lines, PieceCosts& costs)
{
    Decimal total;
    for (const QBBOMItem* line : lines) {
        if (line->syncStatus() == SyncStatus::Deleted)
            continue;
        if (const QBInventoryItem* component = line->item())
            total += line->quantity() * costs.costPerPiece(*component);
    }
    return total;
}

Result<QBBOM::LinesByBill> QBBOM::liveLinesByBill(ModelContext& context)
{
    auto read = context.fetchLive<QBBOMItem>();
    if (!read)
        return read.error();
    QList<QBBOMItem*> lines = std::move(read).value();
    // Each line's bill and component, read in a few statements rather than
    // one per line as the rows ask for them.
    for (const int link : {QBBOMItem::Bom, QBBOMItem::Item})
        context.prefetchLinks(lines, link);
    // items() lists a bill's lines by store id.
    std::sort(lines.begin(), lines.end(), [](const QBBOMItem* a, const QBBOMItem* b) {
        return a->persistentModelID().id < b->persistentModelID().id;
    });
    LinesByBill byBill;
    for (QBBOMItem* line : std::as_const(lines)) {
        if (const QBBOM* bill = line->bom())
            byBill[bill].append(line);
    }
    return byBill;
}

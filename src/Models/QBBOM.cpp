#include "Models/QBBOM.h"

#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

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

std::optional<Decimal> QBBOM::PieceCosts::costPerPieceOf(const QBBOMItem& line)
{
    if (const auto id = optionalFrom<qint64>(line.value(QBBOMItem::Item))) {
        const auto stored = m_stored.constFind(*id);
        if (stored != m_stored.cend())
            return *stored;
    }
    if (const QBInventoryItem* component = line.item())
        return costPerPiece(*component);
    return std::nullopt;
}

void QBBOM::PieceCosts::readComponentsOf(ModelContext& context, const QList<QBBOMItem*>& lines)
{
    if (context.hasChanges())
        return;
    std::vector<qint64> ids;
    ids.reserve(size_t(lines.size()));
    for (const QBBOMItem* line : lines) {
        if (const auto id = optionalFrom<qint64>(line->value(QBBOMItem::Item)); id && !m_stored.contains(*id))
            ids.push_back(*id);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    m_stored.reserve(m_stored.size() + qsizetype(ids.size()));
    const EntityDescriptor& items = QBInventoryItem::entity();
    const QList<int> fields{QBInventoryItem::UnitCost, QBInventoryItem::UnitsPerPackage};
    ValueRows rows(items, fields);
    auto read = context.container().rows().selectFieldsByIds(items, fields, ids, [&](sqlite3_stmt* row) {
        rows.appendRow(sqlite3_column_int64(row, 0));
        for (qsizetype column = 0; column < fields.size(); ++column)
            RowCodec::readInto(row, int(column) + 1, items.field(fields.at(column)), rows, column);
    });
    // Components not read are asked for one by one, as before.
    if (!read)
        return;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        m_stored.insert(rows.id(row),
                        QBInventoryItem::costPerPiece(rows.get<Decimal>(row, 0), rows.get<qint64>(row, 1)));
    }
}

Decimal QBBOM::costOf(const QList<QBBOMItem*>& lines, PieceCosts& costs)
{
    Decimal total;
    for (const QBBOMItem* line : lines) {
        if (line->syncStatus() == SyncStatus::Deleted)
            continue;
        if (const std::optional<Decimal> cost = costs.costPerPieceOf(*line))
            total += line->quantity() * *cost;
    }
    return total;
}

Result<QBBOM::LinesByBill> QBBOM::liveLinesByBill(ModelContext& context)
{
    auto read = context.fetchLive<QBBOMItem>();
    if (!read)
        return read.error();
    QList<QBBOMItem*> lines = std::move(read).value();
    // Each line's bill, read in a few statements rather than one per line
    // as the rows ask for them.
    context.prefetchLinks(lines, QBBOMItem::Bom);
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

#include "Services/Backup/StoredItemSkuIndex.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"

namespace {

template <typename Row>
QList<const Row*> storedItemRowPointers(const std::vector<Row>& rows)
{
    QList<const Row*> pointers;
    pointers.reserve(qsizetype(rows.size()));
    for (const Row& row : rows)
        pointers.append(&row);
    return pointers;
}

}

StoredItemSkuIndex::StoredItemSkuIndex(ModelContext& context, std::vector<StoredItemRow> rows)
    : m_context(&context)
    , m_rows(std::move(rows))
    , m_bySku(storedItemRowPointers(m_rows), [](const StoredItemRow& row) { return row.sku; })
{
}

Result<StoredItemSkuIndex> StoredItemSkuIndex::read(ModelContext& context)
{
    using Item = QBInventoryItem::Field;
    auto stored = context.fetchValueRows(QBInventoryItem::entity(), {}, {Item::Sku, Item::SyncStatusRaw});
    if (!stored)
        return stored.error();
    const ValueRows& values = stored.value();
    std::vector<StoredItemRow> rows;
    rows.reserve(size_t(values.size()));
    for (qsizetype row = 0; row < values.size(); ++row) {
        // Any text other than the four raw values reads as created, as on the record.
        const SyncStatus status = syncStatusFromRaw(values.get<QString>(row, 1)).value_or(SyncStatus::Created);
        rows.push_back({values.id(row), values.get<QString>(row, 0), status});
    }
    return StoredItemSkuIndex(context, std::move(rows));
}

QBInventoryItem* StoredItemSkuIndex::find(const QString& sku) const
{
    const StoredItemRow* row = m_bySku.find(sku);
    return row ? m_context->object<QBInventoryItem>(row->id) : nullptr;
}

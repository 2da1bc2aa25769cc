#include "Services/Backup/ItemLinkNotes.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <QHash>

#include <iterator>

namespace {

struct ItemLinkField {
    const EntityDescriptor& (*entity)();
    int field;
};

// Units first: they are the ones detached before the removal.
constexpr ItemLinkField kItemLinkFields[] = {
    {&QBSerializedUnit::entity, QBSerializedUnit::InventoryItem},
    {&QBBOMItem::entity, QBBOMItem::Item},
    {&QBProductionOrderItem::entity, QBProductionOrderItem::InventoryItem},
    {&QBPrintQueueEntry::entity, QBPrintQueueEntry::InventoryItem},
    {&QBBOM::entity, QBBOM::OutputItem},
};

std::optional<QString> itemLinkText(const ValueRows& rows, qsizetype row, qsizetype column)
{
    if (rows.isAbsent(row, column))
        return std::nullopt;
    return rows.get<QString>(row, column);
}

QString itemLinkKey(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

}

Result<ItemLinkNotes> ItemLinkNotes::read(ModelContext& context)
{
    using Item = QBInventoryItem::Field;
    auto itemRows =
        context.fetchValueRows(QBInventoryItem::entity(), {}, {Item::ServerId, Item::InternalSku, Item::Sku});
    if (!itemRows)
        return itemRows.error();
    const ValueRows& items = itemRows.value();
    QHash<qint64, ItemKeys> keysOfItem;
    keysOfItem.reserve(items.size());
    for (qsizetype row = 0; row < items.size(); ++row) {
        keysOfItem.insert(items.id(row),
                          {itemLinkText(items, row, 0), itemLinkText(items, row, 1), items.get<QString>(row, 2)});
    }

    ItemLinkNotes notes;
    for (const ItemLinkField& link : kItemLinkFields) {
        const EntityDescriptor& entity = link.entity();
        auto linking = context.fetchValueRows(entity, {}, {link.field});
        if (!linking)
            return linking.error();
        const ValueRows& rows = linking.value();
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const auto item = keysOfItem.constFind(rows.get<qint64>(row, 0, 0));
            if (item != keysOfItem.cend())
                notes.m_links.push_back({&entity, link.field, rows.id(row), *item});
        }
    }
    return notes;
}

void ItemLinkNotes::detachUnits(ModelContext& context) const
{
    for (const NotedLink& link : m_links) {
        if (link.entity != &QBSerializedUnit::entity())
            break;
        if (PersistentModel* unit = context.object(*link.entity, link.recordId))
            unit->setLinkedObject(link.field, nullptr);
    }
}

void ItemLinkNotes::relink(ModelContext& context, const QList<QBInventoryItem*>& restored) const
{
    if (m_links.empty())
        return;
    const StoredRecordIndex<QBInventoryItem> byServerId(
        restored, [](const QBInventoryItem& item) { return itemLinkKey(item.serverId()); });
    const StoredRecordIndex<QBInventoryItem> byInternalSku(
        restored, [](const QBInventoryItem& item) { return itemLinkKey(item.internalSku()); });
    const StoredRecordIndex<QBInventoryItem> bySku(restored, [](const QBInventoryItem& item) { return item.sku(); });
    // An empty key names no item in particular.
    const auto find = [](const StoredRecordIndex<QBInventoryItem>& index, const QString& key) {
        return key.isEmpty() ? nullptr : index.find(key);
    };
    for (const NotedLink& link : m_links) {
        QBInventoryItem* item = find(byServerId, itemLinkKey(link.item.serverId));
        if (!item)
            item = find(byInternalSku, itemLinkKey(link.item.internalSku));
        if (!item)
            item = find(bySku, link.item.sku);
        if (!item)
            continue;
        if (PersistentModel* record = context.object(*link.entity, link.recordId))
            record->setLinkedObject(link.field, item);
    }
}

#include "Services/Backup/ItemLinkNotes.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <algorithm>

namespace {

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
    auto keys = Links::keysOf<QBInventoryItem>(
        context, {Item::ServerId, Item::InternalSku, Item::Sku}, [](const ValueRows& rows, qsizetype row) {
            return ItemKeys{itemLinkText(rows, row, 0), itemLinkText(rows, row, 1), rows.get<QString>(row, 2)};
        });
    if (!keys)
        return keys.error();
    const Result<Links> noted[] = {
        Links::note<QBSerializedUnit>(context, QBSerializedUnit::InventoryItem, keys.value()),
        Links::note<QBBOMItem>(context, QBBOMItem::Item, keys.value()),
        Links::note<QBProductionOrderItem>(context, QBProductionOrderItem::InventoryItem, keys.value()),
        Links::note<QBPrintQueueEntry>(context, QBPrintQueueEntry::InventoryItem, keys.value()),
        Links::note<QBBOM>(context, QBBOM::OutputItem, keys.value()),
    };
    ItemLinkNotes notes;
    for (const Result<Links>& links : noted) {
        if (!links)
            return links.error();
        notes.m_links.push_back(links.value());
    }
    return notes;
}

void ItemLinkNotes::detachUnits(ModelContext& context) const
{
    m_links.front().clear(context);
}

void ItemLinkNotes::relink(ModelContext& context, const QList<QBInventoryItem*>& restored) const
{
    // The restored items are indexed only when something is to be linked.
    if (std::all_of(m_links.cbegin(), m_links.cend(), [](const Links& links) { return links.isEmpty(); }))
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
    const auto restoredItem = [&](const ItemKeys& old) {
        QBInventoryItem* item = find(byServerId, itemLinkKey(old.serverId));
        if (!item)
            item = find(byInternalSku, itemLinkKey(old.internalSku));
        return item ? item : find(bySku, old.sku);
    };
    for (const Links& links : m_links)
        links.relink(context, restoredItem);
}

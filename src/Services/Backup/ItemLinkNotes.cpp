#include "Services/Backup/ItemLinkNotes.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <QSet>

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
    // The restored items are indexed only by the keys some noted link had:
    // an empty key names no item in particular.
    QSet<QString> serverIds;
    QSet<QString> internalSkus;
    QSet<QString> skus;
    const auto want = [](QSet<QString>& wanted, const QString& key) {
        if (!key.isEmpty())
            wanted.insert(key);
    };
    for (const Links& links : m_links) {
        links.forEachKey([&](const ItemKeys& old) {
            want(serverIds, itemLinkKey(old.serverId));
            want(internalSkus, itemLinkKey(old.internalSku));
            want(skus, old.sku);
        });
    }
    const StoredRecordIndex<QBInventoryItem> byServerId(
        restored, [](const QBInventoryItem& item) { return itemLinkKey(item.serverId()); }, serverIds);
    const StoredRecordIndex<QBInventoryItem> byInternalSku(
        restored, [](const QBInventoryItem& item) { return itemLinkKey(item.internalSku()); }, internalSkus);
    const StoredRecordIndex<QBInventoryItem> bySku(
        restored, [](const QBInventoryItem& item) -> const QString& { return item.sku(); }, skus);
    const auto restoredItem = [&](const ItemKeys& old) {
        QBInventoryItem* item = byServerId.find(itemLinkKey(old.serverId));
        if (!item)
            item = byInternalSku.find(itemLinkKey(old.internalSku));
        return item ? item : bySku.find(old.sku);
    };
    for (const Links& links : m_links)
        links.relink(context, restoredItem);
}

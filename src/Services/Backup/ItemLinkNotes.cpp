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
    // The units' links first: they are the ones detached before the removal.
    const Result<Links::StoredLinks> stored[] = {
        Links::readLinks<QBSerializedUnit>(context, QBSerializedUnit::InventoryItem),
        Links::readLinks<QBBOMItem>(context, QBBOMItem::Item),
        Links::readLinks<QBProductionOrderItem>(context, QBProductionOrderItem::InventoryItem),
        Links::readLinks<QBPrintQueueEntry>(context, QBPrintQueueEntry::InventoryItem),
        Links::readLinks<QBBOM>(context, QBBOM::OutputItem),
    };
    // Only the keys of the items something links to: keeping those of a
    // hundred thousand items that nothing names took most of the reading.
    QSet<qint64> linked;
    for (const Result<Links::StoredLinks>& links : stored) {
        if (!links)
            return links.error();
        Links::addTargets(links.value(), linked);
    }
    using Item = QBInventoryItem::Field;
    auto keys = Links::keysOf<QBInventoryItem>(
        context, {Item::ServerId, Item::InternalSku, Item::Sku},
        [](const ValueRows& rows, qsizetype row) {
            return ItemKeys{itemLinkText(rows, row, 0), itemLinkText(rows, row, 1), rows.get<QString>(row, 2)};
        },
        &linked);
    if (!keys)
        return keys.error();
    ItemLinkNotes notes;
    for (const Result<Links::StoredLinks>& links : stored)
        notes.m_links.push_back(Links::note(links.value(), keys.value()));
    return notes;
}

void ItemLinkNotes::detachUnits(ModelContext& context) const
{
    m_links.front().clear(context);
}

void ItemLinkNotes::relink(ModelContext& context, const QList<QBInventoryItem*>& restored) const
{
    // A key is looked up only for the links the keys before it left without
    // an item, and the restored items are indexed only by the keys looked
    // up: most links find their item by the first key they have, and
    // indexing a hundred thousand items by a key never looked up took most
    // of the relinking. An empty key names no item in particular.
    const auto keysToLookUp = [this](const auto& keyOf, const auto& alreadyFound) {
        QSet<QString> wanted;
        for (const Links& links : m_links) {
            links.forEachKey([&](const ItemKeys& old) {
                const QString& key = keyOf(old);
                if (!key.isEmpty() && !alreadyFound(old))
                    wanted.insert(key);
            });
        }
        return wanted;
    };
    const auto oldServerId = [](const ItemKeys& old) { return itemLinkKey(old.serverId); };
    const auto oldInternalSku = [](const ItemKeys& old) { return itemLinkKey(old.internalSku); };
    const auto oldSku = [](const ItemKeys& old) -> const QString& { return old.sku; };

    const StoredRecordIndex<QBInventoryItem> byServerId(
        restored, [](const QBInventoryItem& item) { return itemLinkKey(item.serverId()); },
        keysToLookUp(oldServerId, [](const ItemKeys&) { return false; }));
    const auto foundByServerId = [&](const ItemKeys& old) { return byServerId.find(oldServerId(old)); };
    const StoredRecordIndex<QBInventoryItem> byInternalSku(
        restored, [](const QBInventoryItem& item) { return itemLinkKey(item.internalSku()); },
        keysToLookUp(oldInternalSku, foundByServerId));
    const auto foundByServerIdOrInternalSku = [&](const ItemKeys& old) {
        QBInventoryItem* item = foundByServerId(old);
        return item ? item : byInternalSku.find(oldInternalSku(old));
    };
    const StoredRecordIndex<QBInventoryItem> bySku(
        restored, [](const QBInventoryItem& item) -> const QString& { return item.sku(); },
        keysToLookUp(oldSku, foundByServerIdOrInternalSku));
    const auto restoredItem = [&](const ItemKeys& old) {
        QBInventoryItem* item = foundByServerIdOrInternalSku(old);
        return item ? item : bySku.find(old.sku);
    };
    for (const Links& links : m_links)
        links.relink(context, restoredItem);
}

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

#include <type_traits>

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

// Hands `visit` each type of record that links to an item, as a type
// identity, with its link field, units first; the first failure ends it.
template <typename Visit>
Result<void> visitLinksToItems(Visit visit)
{
    Result<void> visited = visit(std::type_identity<QBSerializedUnit>(), int(QBSerializedUnit::InventoryItem));
    if (visited)
        visited = visit(std::type_identity<QBBOMItem>(), int(QBBOMItem::Item));
    if (visited)
        visited = visit(std::type_identity<QBProductionOrderItem>(), int(QBProductionOrderItem::InventoryItem));
    if (visited)
        visited = visit(std::type_identity<QBPrintQueueEntry>(), int(QBPrintQueueEntry::InventoryItem));
    if (visited)
        visited = visit(std::type_identity<QBBOM>(), int(QBBOM::OutputItem));
    return visited;
}

}

Result<ItemLinkNotes> ItemLinkNotes::read(ModelContext& context)
{
    // Only the keys of the items something links to: keeping those of a
    // hundred thousand items that nothing names took most of the reading.
    QSet<qint64> linked;
    const Result<void> targetsRead = visitLinksToItems([&](auto source, int linkField) {
        return Links::addLinkedTargets<typename decltype(source)::type>(context, linkField, linked);
    });
    if (!targetsRead)
        return targetsRead.error();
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
    const Result<void> noted = visitLinksToItems([&](auto source, int linkField) -> Result<void> {
        Result<Links> links = Links::note<typename decltype(source)::type>(context, linkField, keys.value());
        if (!links)
            return links.error();
        notes.m_links.push_back(std::move(links.value()));
        return {};
    });
    if (!noted)
        return noted.error();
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

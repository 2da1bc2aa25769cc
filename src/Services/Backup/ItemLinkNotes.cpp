/*
 * Keeps links to inventory items alive while the items are replaced under new store ids. read()
 * notes which item keys the outside records point at, noteRestored() indexes the new items that
 * bear one of those keys, and relink() joins the two. The order matters: read() and detachUnits()
 * come before the removal, noteRestored() once per restored item, relink() last.
 */
#include "Services/Backup/ItemLinkNotes.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/Format/InventoryItemDTO.h"


namespace {

std::optional<QString> itemLinkText(const ValueRows& rows, qsizetype row, qsizetype column)
{
    if (rows.isAbsent(row, column))
        return std::nullopt;
    return rows.get<QString>(row, column);
}

// An absent key and an empty one become the same empty text, which read() keeps out of the wanted
// sets, so it never matches an item.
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
    // The lists have all been read by now; the first failed one, in array order, gives the error.
    for (const Result<Links::StoredLinks>& links : stored) {
        if (!links)
            return links.error();
        Links::addTargets(links.value(), linked);
    }
    using Item = QBInventoryItem::Field;
    auto keys = Links::keysOf<QBInventoryItem>(
        context, {Item::ServerId, Item::InternalSku, Item::Sku},
        [](const ValueRows& rows, qsizetype row) {
            // Columns 0, 1 and 2 follow the order of the field list passed above; change both
            // together.
            return ItemKeys{itemLinkText(rows, row, 0), itemLinkText(rows, row, 1), rows.get<QString>(row, 2)};
        },
        &linked);
    if (!keys)
        return keys.error();
    ItemLinkNotes notes;
    for (const Result<Links::StoredLinks>& links : stored)
        notes.m_links.push_back(Links::note(links.value(), keys.value()));
    for (const Links& links : notes.m_links) {
        links.forEachKey([&notes](const ItemKeys& old) {
            for (auto [key, wanted] : {std::pair{itemLinkKey(old.serverId), &notes.m_serverIds},
                                       std::pair{itemLinkKey(old.internalSku), &notes.m_internalSkus},
                                       std::pair{old.sku, &notes.m_skus}}) {
                // Without this test, items lacking a key would match each other through the empty
                // text.
                if (!key.isEmpty())
                    wanted->insert(key);
            }
        });
    }
    return notes;
}

void ItemLinkNotes::detachUnits(ModelContext& context) const
{
    // Needs notes made by read(), which puts the units' links at the front; the other kinds are
    // left alone here.
    m_links.front().clear(context);
}

void ItemLinkNotes::noteRestored(const InventoryItemDTO& form, qint64 id)
{
    const QString serverId = itemLinkKey(form.serverId);
    const QString internalSku = itemLinkKey(form.internalSku);
    const bool byServerId = m_serverIds.contains(serverId);
    const bool byInternalSku = m_internalSkus.contains(internalSku);
    const bool bySku = m_skus.contains(form.sku);
    // An item that no noted link can ask for is dropped, so memory grows with the links and not
    // with the catalog.
    if (!byServerId && !byInternalSku && !bySku)
        return;
    // Any text other than the four raw values reads as created, as on the record.
    const SyncStatus status = syncStatusFromRaw(form.syncStatusRaw).value_or(SyncStatus::Created);
    // The indexes keep pointers to this entry. A deque leaves its elements in place when it grows
    // at the end, where a vector would move them.
    const RestoredItem& restored = m_restored.emplace_back(RestoredItem{id, status});
    if (byServerId)
        m_byServerId.add(serverId, &restored);
    if (byInternalSku)
        m_byInternalSku.add(internalSku, &restored);
    if (bySku)
        m_bySku.add(form.sku, &restored);
}

void ItemLinkNotes::relink(ModelContext& context) const
{
    // Tries the keys from the most to the least specific. An old item with no serverId, internal
    // SKU "K-7" and SKU "BOLT" takes the restored "K-7" if there is one, and otherwise the
    // restored "BOLT".
    const auto restoredItem = [&](const ItemKeys& old) -> PersistentModel* {
        const RestoredItem* found = m_byServerId.find(itemLinkKey(old.serverId));
        if (!found)
            found = m_byInternalSku.find(itemLinkKey(old.internalSku));
        if (!found)
            found = m_bySku.find(old.sku);
        return found ? context.object<QBInventoryItem>(found->id) : nullptr;
    };
    for (const Links& links : m_links)
        links.relink(context, restoredItem);
}

#include "Services/Backup/BOMRestore.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/StoredItemSkuIndex.h"

BOMRestore::BOMRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_progress(std::move(progress))
{
}

Result<void> BOMRestore::run(const BOMBackupFile& file, const RestoreLists& lists)
{
    lists.readAhead({&file.inventoryItems, &file.boms, &file.bomItems});
    RestoreProgress progress(m_progress,
                             lists.count(file.inventoryItems) + lists.count(file.boms) + lists.count(file.bomItems));
    // Lines first: removing a bill would take its lines along anyway.
    if (auto removed = m_context.removeAll<QBBOMItem>(); !removed)
        return removed;
    if (auto removed = m_context.removeAll<QBBOM>(); !removed)
        return removed;

    auto stored = StoredItemSkuIndex::read(m_context);
    if (!stored)
        return stored.error();
    RestoreMap<QBInventoryItem> items;
    items.reserve(lists.count(file.inventoryItems));
    auto matched = lists.forEach(file.inventoryItems, [&](const InventoryItemDTO& form, qsizetype) {
        if (QBInventoryItem* item = stored.value().find(form.sku))
            items.insert(form.id, item);
        progress.advance();
    });
    if (!matched)
        return matched;

    RestoreMap<QBBOM> boms;
    boms.reserve(lists.count(file.boms));
    auto made = lists.forEach(file.boms, [&](const BOMDTO& form, qsizetype) {
        boms.insert(form.id, m_context.insert(form.toModel(restoreMapLookUp(items, form.outputItemId))));
        progress.advance();
    });
    if (!made)
        return made;
    made = lists.forEach(file.bomItems, [&](const BOMItemDTO& form, qsizetype) {
        m_context.insert(form.toModel(restoreMapLookUp(boms, form.bomId), restoreMapLookUp(items, form.itemId)));
        progress.advance();
    });
    if (!made)
        return made;
    progress.finish();
    return {};
}

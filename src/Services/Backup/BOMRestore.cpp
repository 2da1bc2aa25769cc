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

Result<void> BOMRestore::run(const BOMBackupFile& file)
{
    RestoreProgress progress(m_progress, file.inventoryItems.size() + file.boms.size() + file.bomItems.size());
    // Lines first: removing a bill would take its lines along anyway.
    if (auto removed = m_context.removeAll<QBBOMItem>(); !removed)
        return removed;
    if (auto removed = m_context.removeAll<QBBOM>(); !removed)
        return removed;

    auto stored = StoredItemSkuIndex::read(m_context);
    if (!stored)
        return stored.error();
    RestoreMap<QBInventoryItem> items;
    items.reserve(file.inventoryItems.size());
    for (const InventoryItemDTO& form : file.inventoryItems) {
        if (QBInventoryItem* item = stored.value().find(form.sku))
            items.insert(form.id, item);
        progress.advance();
    }

    RestoreMap<QBBOM> boms;
    boms.reserve(file.boms.size());
    for (const BOMDTO& form : file.boms) {
        boms.insert(form.id, m_context.insert(form.toModel(restoreMapLookUp(items, form.outputItemId))));
        progress.advance();
    }
    for (const BOMItemDTO& form : file.bomItems) {
        m_context.insert(form.toModel(restoreMapLookUp(boms, form.bomId), restoreMapLookUp(items, form.itemId)));
        progress.advance();
    }
    progress.finish();
    return {};
}

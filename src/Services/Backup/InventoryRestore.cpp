#include "Services/Backup/InventoryRestore.h"

#include "Models/QBBOM.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/CatalogRestore.h"
#include "Services/Backup/Format/Json/BackupJsonReader.h"
#include "Services/Backup/ItemLinkNotes.h"
#include "Services/Backup/MovementWorkOrderNotes.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <QSet>

namespace {

using RemoveAllCatalogRecords = Result<void> (ModelContext::*)();

// Movements before the items they belong to, items before their catalog.
// Each table is filled anew, so its indexes are built once by the closing
// save rather than kept up through every row that goes and comes.
constexpr RemoveAllCatalogRecords kCatalogRemovalOrder[] = {
    &ModelContext::removeAllToRefill<QBInventoryTransaction>, &ModelContext::removeAllToRefill<QBInventoryItem>,
    &ModelContext::removeAllToRefill<QBItemType>,             &ModelContext::removeAllToRefill<QBSubcategory>,
    &ModelContext::removeAllToRefill<QBCategory>,
};

}

InventoryRestore::InventoryRestore(ModelContext& context, RestoreProgress::Report progress)
    : m_context(context)
    , m_progress(std::move(progress))
{
}

Result<void> InventoryRestore::run(const InventoryBackupFile& file, BackupPartsInFlight* inFlight)
{
    RestoreProgress progress(m_progress, RestoreProgress::recordsOf(file));

    Result<ItemLinkNotes> notes = ItemLinkNotes::read(m_context);
    if (!notes)
        return notes.error();
    const Result<MovementWorkOrderNotes> workOrders = MovementWorkOrderNotes::read(m_context);
    if (!workOrders)
        return workOrders.error();
    if (!m_context.isSavingInParts()) {
        if (auto begun = m_context.beginSaveInParts(); !begun)
            return begun;
    }
    // The units must stand free of their items in the store before the
    // items go, or the store's delete rule takes them along.
    notes.value().detachUnits(m_context);
    if (auto detached = m_context.savePart(QBSerializedUnit::entity()); !detached)
        return detached;
    if (auto removed = removeCatalog(); !removed)
        return removed;

    CatalogRestore catalog(m_context, progress);
    catalog.restoreCategories(file.categories, file.subcategories, file.itemTypes);
    if (auto arrived = BackupPartsInFlight::arrival(inFlight, file.inventoryItems.constData()); !arrived)
        return arrived;
    const QList<QBInventoryItem*> restoredItems = catalog.restoreItems(file.inventoryItems);
    if (auto arrived = BackupPartsInFlight::arrival(inFlight, file.inventoryTransactions.constData()); !arrived)
        return arrived;
    if (auto moved = restoreMovements(file, catalog.items(), workOrders.value(), progress); !moved)
        return moved;
    notes.value().relink(m_context, restoredItems);
    if (auto named = giveOutputItemsByName(catalog.items()); !named)
        return named;
    progress.finish();
    return {};
}

Result<void> InventoryRestore::removeCatalog()
{
    for (RemoveAllCatalogRecords removeAll : kCatalogRemovalOrder) {
        if (auto removed = (m_context.*removeAll)(); !removed)
            return removed;
    }
    return {};
}

// The file holds no work orders: whatever its form names, a movement comes
// back with the work order its old self had, if any.
Result<void> InventoryRestore::restoreMovements(const InventoryBackupFile& file,
                                                const RestoreMap<QBInventoryItem>& items,
                                                const MovementWorkOrderNotes& workOrders, RestoreProgress& progress)
{
    const std::vector<QBInventoryItem*> itemOf = items.valuesOf(file.inventoryTransactions, &InventoryTransactionDTO::itemId);
    const std::vector<QBWorkOrder*> workOrderOf = workOrders.workOrdersOf(m_context, file.inventoryTransactions);
    return InventoryTransactionDTO::restoreAll(
        m_context, file.inventoryTransactions,
        [&itemOf, &workOrderOf](const InventoryTransactionDTO&, qsizetype index) -> InventoryTransactionDTO::Links {
            return {itemOf[size_t(index)], workOrderOf[size_t(index)]};
        },
        progress);
}

Result<void> InventoryRestore::giveOutputItemsByName(const RestoreMap<QBInventoryItem>& items)
{
    auto boms = m_context.fetch<QBBOM>();
    if (!boms)
        return boms.error();
    QList<QBBOM*> withoutOutput;
    QSet<QString> names;
    for (QBBOM* bom : boms.value()) {
        if (!bom->outputItem()) {
            withoutOutput.append(bom);
            names.insert(bom->name());
        }
    }
    const StoredRecordIndex<QBInventoryItem> byName(
        items.values(), [](const QBInventoryItem& item) -> const QString& { return item.name(); }, names);
    for (QBBOM* bom : std::as_const(withoutOutput)) {
        if (QBInventoryItem* item = byName.find(bom->name()))
            bom->setOutputItem(item);
    }
    return {};
}

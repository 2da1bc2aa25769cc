#include "Services/Backup/InventoryRestore.h"

#include "Models/QBBOM.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Models/SyncStatus.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/CatalogRestore.h"
#include "Services/Backup/ItemLinkNotes.h"
#include "Services/Backup/MovementWorkOrderNotes.h"

#include <QSet>

#include <utility>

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

Result<void> InventoryRestore::run(const InventoryBackupFile& file, const RestoreLists& lists)
{
    lists.readAhead({&file.categories, &file.subcategories, &file.itemTypes, &file.inventoryItems,
                     &file.inventoryTransactions});
    RestoreProgress progress(m_progress, lists.records(file));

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
    // A bill of materials left without its output item may take the
    // restored item of its own name.
    Result<QSet<QString>> outputNames = namesOfBomsWithoutOutput();
    if (!outputNames)
        return outputNames.error();

    CatalogRestore catalog(m_context, lists, progress);
    if (auto made = catalog.restoreCategories(file.categories, file.subcategories, file.itemTypes); !made)
        return made;
    RestoredItemNames named(outputNames.value());
    auto itemsMade = catalog.restoreItems(file.inventoryItems, [&](const InventoryItemDTO& form, qint64 id) {
        notes.value().noteRestored(form, id);
        named.note(form, id);
    });
    if (!itemsMade)
        return itemsMade;
    if (auto moved = restoreMovements(file, lists, catalog.items(), workOrders.value(), progress); !moved)
        return moved;
    notes.value().relink(m_context);
    if (auto given = giveOutputItemsByName(named, catalog.items()); !given)
        return given;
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
Result<void> InventoryRestore::restoreMovements(const InventoryBackupFile& file, const RestoreLists& lists,
                                                const RestoreIds& items, const MovementWorkOrderNotes& workOrders,
                                                RestoreProgress& progress)
{
    return lists.forEachBatch(file.inventoryTransactions, [&](const QList<InventoryTransactionDTO>& forms, qsizetype) {
        const std::vector<qint64> itemOf = items.valuesOf(forms, &InventoryTransactionDTO::itemId);
        const std::vector<qint64> workOrderOf = workOrders.workOrdersOf(m_context, forms);
        return InventoryTransactionDTO::restoreAll(
            m_context, forms,
            [&itemOf, &workOrderOf](const InventoryTransactionDTO&, qsizetype index) -> InventoryTransactionDTO::Links {
                return {itemOf[size_t(index)], workOrderOf[size_t(index)]};
            },
            progress);
    });
}

Result<QSet<QString>> InventoryRestore::namesOfBomsWithoutOutput()
{
    auto boms = m_context.fetch<QBBOM>();
    if (!boms)
        return boms.error();
    QSet<QString> names;
    for (QBBOM* bom : boms.value()) {
        if (!bom->outputItem())
            names.insert(bom->name());
    }
    return names;
}

Result<void> InventoryRestore::giveOutputItemsByName(const RestoredItemNames& named, const RestoreIds& items)
{
    auto boms = m_context.fetch<QBBOM>();
    if (!boms)
        return boms.error();
    for (QBBOM* bom : boms.value()) {
        if (bom->outputItem())
            continue;
        if (const qint64 id = named.find(bom->name(), items))
            bom->setOutputItem(m_context.object<QBInventoryItem>(id));
    }
    return {};
}

InventoryRestore::RestoredItemNames::RestoredItemNames(QSet<QString> wanted)
    : m_wanted(std::move(wanted))
{
}

void InventoryRestore::RestoredItemNames::note(const InventoryItemDTO& form, qint64 id)
{
    if (!m_wanted.contains(form.name))
        return;
    const SyncStatus status = syncStatusFromRaw(form.syncStatusRaw).value_or(SyncStatus::Created);
    m_byName[form.name].append({form.id, id, status == SyncStatus::Deleted});
}

qint64 InventoryRestore::RestoredItemNames::find(const QString& name, const RestoreIds& items) const
{
    // Among the items the restore map holds (a backup id a later form took
    // over names that form's item), a live one before one marked deleted.
    qint64 found = 0;
    for (const Named& named : m_byName.value(name)) {
        if (items.value(named.backupId) != named.id)
            continue;
        if (!named.deleted)
            return named.id;
        if (!found)
            found = named.id;
    }
    return found;
}

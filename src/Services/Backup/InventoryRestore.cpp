#include "Services/Backup/InventoryRestore.h"

#include "Models/QBBOM.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/ItemLinkNotes.h"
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

Result<void> InventoryRestore::run(const InventoryBackupFile& file)
{
    RestoreProgress progress(m_progress, RestoreProgress::recordsOf(file));

    Result<ItemLinkNotes> notes = ItemLinkNotes::read(m_context);
    if (!notes)
        return notes.error();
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

    restoreCatalog(file, progress);
    restoreItems(file, progress);
    if (auto moved = restoreMovements(file, progress); !moved)
        return moved;
    notes.value().relink(m_context, m_restoredItems);
    if (auto named = giveOutputItemsByName(); !named)
        return named;
    progress.finish();
    return {};
}

template <typename T>
T* InventoryRestore::insert(std::unique_ptr<T> record, RestoreProgress& progress)
{
    progress.advance();
    return m_context.insert(std::move(record));
}

Result<void> InventoryRestore::removeCatalog()
{
    for (RemoveAllCatalogRecords removeAll : kCatalogRemovalOrder) {
        if (auto removed = (m_context.*removeAll)(); !removed)
            return removed;
    }
    return {};
}

void InventoryRestore::restoreCatalog(const InventoryBackupFile& file, RestoreProgress& progress)
{
    for (const CategoryDTO& form : file.categories)
        m_categories.insert(form.id, insert(form.toModel(), progress));
    for (const SubcategoryDTO& form : file.subcategories) {
        m_subcategories.insert(form.id,
                               insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId)), progress));
    }
    for (const ItemTypeDTO& form : file.itemTypes)
        insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId),
                            restoreMapLookUp(m_subcategories, form.subcategoryId)),
               progress);
}

void InventoryRestore::restoreItems(const InventoryBackupFile& file, RestoreProgress& progress)
{
    m_items.reserve(file.inventoryItems.size());
    m_restoredItems.reserve(file.inventoryItems.size());
    for (const InventoryItemDTO& form : file.inventoryItems) {
        QBInventoryItem* item = insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId),
                                                    restoreMapLookUp(m_subcategories, form.subcategoryId)),
                                       progress);
        m_items.insert(form.id, item);
        m_restoredItems.append(item);
    }
    // Every item exists by now, so a link may name one later in the file.
    for (const InventoryItemDTO& form : file.inventoryItems) {
        QBInventoryItem* linked = restoreMapLookUp(m_items, form.wholesaleLinkedItemId);
        QBInventoryItem* item = linked ? m_items.value(form.id) : nullptr;
        if (item)
            item->setWholesaleLinkedItem(linked);
    }
}

// The file holds no work orders: a movement comes back without one,
// whatever its form names. Movements are most of a catalog's records: each
// goes straight into the open transaction and is freed, once the items they
// link to are written.
Result<void> InventoryRestore::restoreMovements(const InventoryBackupFile& file, RestoreProgress& progress)
{
    if (auto written = m_context.savePart(QBInventoryTransaction::entity()); !written)
        return written;
    for (const InventoryTransactionDTO& form : file.inventoryTransactions) {
        if (auto written = m_context.insertAtOnce(form.toModel(restoreMapLookUp(m_items, form.itemId), nullptr));
            !written)
            return written.error();
        progress.advance();
    }
    return {};
}

Result<void> InventoryRestore::giveOutputItemsByName()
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
        m_items.values(), [](const QBInventoryItem& item) -> const QString& { return item.name(); }, names);
    for (QBBOM* bom : std::as_const(withoutOutput)) {
        if (QBInventoryItem* item = byName.find(bom->name()))
            bom->setOutputItem(item);
    }
    return {};
}

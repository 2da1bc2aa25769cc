#pragma once

#include "Platform/Result.h"
#include "Services/Backup/InventoryBackupFile.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/RestoreProgress.h"

#include <QList>

#include <memory>

class ModelContext;
class QBCategory;
class QBInventoryItem;
class QBSubcategory;

// Puts an inventory file in the place of the catalog: every stock movement,
// item, item type, subcategory and category is removed, then one record is
// made from each form of the file, the links rebuilt from its backup ids.
// Records outside the catalog keep their place: the serialized units,
// BOM lines, production order lines, print-queue entries and bills of
// materials that named an item name the restored item with the same
// serverId, internal SKU or SKU, and a bill of materials left without an
// output item takes the restored item of its own name. Works in the context
// given, inside its write transaction; the caller saves once or rolls back.
class InventoryRestore {
public:
    InventoryRestore(ModelContext& context, RestoreProgress::Report progress);

    Result<void> run(const InventoryBackupFile& file);

private:
    Result<void> removeCatalog();
    void restoreCatalog(const InventoryBackupFile& file, RestoreProgress& progress);
    void restoreItems(const InventoryBackupFile& file, RestoreProgress& progress);
    Result<void> restoreMovements(const InventoryBackupFile& file, RestoreProgress& progress);
    Result<void> giveOutputItemsByName();

    template <typename T>
    T* insert(std::unique_ptr<T> record, RestoreProgress& progress);

    ModelContext& m_context;
    RestoreProgress::Report m_progress;

    RestoreMap<QBCategory> m_categories;
    RestoreMap<QBSubcategory> m_subcategories;
    RestoreMap<QBInventoryItem> m_items;
    // Every item made, in file order, those no backup id reaches any more
    // included: the candidates of the links kept from before.
    QList<QBInventoryItem*> m_restoredItems;
};

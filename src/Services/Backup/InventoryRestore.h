#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/InventoryBackupFile.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/RestoreProgress.h"

class BackupPartsInFlight;
class MovementWorkOrderNotes;
class ModelContext;
class QBInventoryItem;

// Puts an inventory file in the place of the catalog: every stock movement,
// item, item type, subcategory and category is removed, then one record is
// made from each form of the file, the links rebuilt from its backup ids.
// Records outside the catalog keep their place: the serialized units,
// BOM lines, production order lines, print-queue entries and bills of
// materials that named an item name the restored item with the same
// serverId, internal SKU or SKU, and a bill of materials left without an
// output item takes the restored item of its own name. A restored stock
// movement keeps the work order of the movement it was written from. Works
// in the context given, inside its write transaction; the caller saves once
// or rolls back.
class InventoryRestore {
public:
    InventoryRestore(ModelContext& context, RestoreProgress::Report progress);

    // With `inFlight`, the file's items and movements may still be being
    // read: each list is waited for where the restore reaches it.
    Result<void> run(const InventoryBackupFile& file, BackupPartsInFlight* inFlight = nullptr);

private:
    Result<void> removeCatalog();
    Result<void> restoreMovements(const InventoryBackupFile& file, const RestoreMap<QBInventoryItem>& items,
                                  const MovementWorkOrderNotes& workOrders, RestoreProgress& progress);
    Result<void> giveOutputItemsByName(const RestoreMap<QBInventoryItem>& items);

    ModelContext& m_context;
    RestoreProgress::Report m_progress;
};

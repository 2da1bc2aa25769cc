#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/ProductionBackupFile.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/StoredRecordIndex.h"
#include "Services/Backup/RestoreProgress.h"

#include <optional>

class ModelContext;
class QBCustomer;
class QBInventoryItem;

// Puts a production file in the place of the stored production fields,
// serialized units with their field values, and production orders with
// their lines. The file's items are not restored: each stands for the stored
// item with its SKU exactly. A unit's or an order's customer is the stored
// one whose full name is its customerName exactly. A print-queue entry of a
// removed unit is given the restored unit with its old one's serverId, else
// the one the file wrote from that same unit of this store. A file without
// production orders leaves the stored orders and their lines as they are.
// Works in the caller's context, which saves once or rolls back.
class ProductionRestore {
public:
    ProductionRestore(ModelContext& context, RestoreProgress::Report progress);

    // The file's lists are read through `lists`, in the order of the restore.
    Result<void> run(const ProductionBackupFile& file, const RestoreLists& lists = RestoreLists());

private:
    Result<void> removeStoredProduction(const ProductionBackupFile& file);
    Result<RestoreMap<QBInventoryItem>> matchStoredItems(const ProductionBackupFile& file, const RestoreLists& lists);
    // The stored customer whose full name is exactly `customerName`; the
    // customers are read when a form first names one.
    Result<QBCustomer*> customerNamed(const std::optional<QString>& customerName);
    Result<void> restoreOrders(const ProductionBackupFile& file, const RestoreLists& lists,
                               const RestoreMap<QBInventoryItem>& items, RestoreProgress& progress);

    ModelContext& m_context;
    RestoreProgress::Report m_progress;
    std::optional<StoredRecordIndex<QBCustomer>> m_customersByName;
};

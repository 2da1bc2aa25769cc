#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/ProductionBackupFile.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/RestoreProgress.h"

class ModelContext;
class QBCustomer;
class QBInventoryItem;
template <typename T>
class StoredRecordIndex;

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

    Result<void> run(const ProductionBackupFile& file);

private:
    Result<void> removeStoredProduction(const ProductionBackupFile& file);
    Result<RestoreMap<QBInventoryItem>> matchStoredItems(const ProductionBackupFile& file);
    Result<QList<QBCustomer*>> storedCustomers(const ProductionBackupFile& file);
    void restoreOrders(const ProductionBackupFile& file, const StoredRecordIndex<QBCustomer>& customersByName,
                       const RestoreMap<QBInventoryItem>& items, RestoreProgress& progress);

    ModelContext& m_context;
    RestoreProgress::Report m_progress;
};

#pragma once

#include "Models/SyncStatus.h"
#include "Platform/Result.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <QString>

#include <vector>

class ModelContext;
class QBInventoryItem;

// The stored inventory items by their exact SKU, for the restores that link
// a file's forms to items already in the store: case and blanks count, and
// of several items with one SKU a live one comes before one marked deleted.
// Read as plain values, so a catalog of a hundred thousand items costs no
// record until one is found.
class StoredItemSkuIndex {
public:
    static Result<StoredItemSkuIndex> read(ModelContext& context);

    StoredItemSkuIndex(StoredItemSkuIndex&&) = default;
    StoredItemSkuIndex(const StoredItemSkuIndex&) = delete;
    StoredItemSkuIndex& operator=(const StoredItemSkuIndex&) = delete;

    // The stored item with exactly this SKU, loaded into the context; null
    // when none has it.
    QBInventoryItem* find(const QString& sku) const;

private:
    struct StoredItemRow {
        qint64 id = 0;
        QString sku;
        SyncStatus status = SyncStatus::Created;
        SyncStatus syncStatus() const { return status; }
    };

    StoredItemSkuIndex(ModelContext& context, std::vector<StoredItemRow> rows);

    ModelContext* m_context;
    // The index points into the rows, whose buffer a move hands on as it is.
    std::vector<StoredItemRow> m_rows;
    StoredRecordIndex<const StoredItemRow> m_bySku;
};

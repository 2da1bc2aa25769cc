#pragma once

#include "Models/SyncStatus.h"
#include "Platform/Result.h"
#include "Services/Backup/LinksAcrossRestore.h"
#include "Services/Backup/StoredRecordIndex.h"

#include <QSet>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

class ModelContext;
struct InventoryItemDTO;

// What records outside the catalog linked to, noted before an inventory
// restore replaces every item: for each serialized unit, BOM line,
// production order line, print-queue entry and bill of materials that had
// an item, the texts that name that item again among the restored ones.
// Removing the items would otherwise take the units with them and leave
// every other link empty for good.
class ItemLinkNotes {
public:
    // Reads the links and the keys of the items they name from the store,
    // with no record loaded.
    static Result<ItemLinkNotes> read(ModelContext& context);

    // Clears the item of every unit that has one, so that removing the
    // items leaves the units and their field values in place. The change
    // must reach the store before the items are removed.
    void detachUnits(ModelContext& context) const;
    // Hears of each restored item, in file order, keeping what a noted
    // link may look for: its store id by the keys noted links name.
    void noteRestored(const InventoryItemDTO& form, qint64 id);
    // Links each noted record to the restored item with its old item's
    // serverId, else its internal SKU, else its SKU; with none of these
    // matching, the link stays empty. Of several restored items with one
    // key, a live one is taken before one marked deleted.
    void relink(ModelContext& context) const;

private:
    struct ItemKeys {
        std::optional<QString> serverId;
        std::optional<QString> internalSku;
        QString sku;
    };
    using Links = LinksAcrossRestore<ItemKeys>;
    struct RestoredItem {
        qint64 id = 0;
        SyncStatus status = SyncStatus::Created;
        SyncStatus syncStatus() const { return status; }
    };

    // The units' links first: they are the ones detached before the removal.
    std::vector<Links> m_links;
    // The keys the noted links name; an empty key names no item in particular.
    QSet<QString> m_serverIds;
    QSet<QString> m_internalSkus;
    QSet<QString> m_skus;
    // The restored items that have one of those keys, by each kind of key.
    std::deque<RestoredItem> m_restored;
    StoredRecordIndex<const RestoredItem> m_byServerId;
    StoredRecordIndex<const RestoredItem> m_byInternalSku;
    StoredRecordIndex<const RestoredItem> m_bySku;
};

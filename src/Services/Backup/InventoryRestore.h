#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/InventoryBackupFile.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/RestoreProgress.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class MovementWorkOrderNotes;
class ModelContext;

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

    // The file's lists are read through `lists`, in the order of the restore.
    Result<void> run(const InventoryBackupFile& file, const RestoreLists& lists = RestoreLists());

private:
    // The restored items whose names bills of materials without an output
    // item bear, by name.
    class RestoredItemNames {
    public:
        explicit RestoredItemNames(QSet<QString> wanted);
        void note(const InventoryItemDTO& form, qint64 id);
        // The store id of a restored item of this name, 0 for none.
        qint64 find(const QString& name, const RestoreIds& items) const;

    private:
        struct Named {
            QString backupId;
            qint64 id = 0;
            bool deleted = false;
        };
        QSet<QString> m_wanted;
        QHash<QString, QList<Named>> m_byName;
    };

    Result<void> removeCatalog();
    Result<void> restoreMovements(const InventoryBackupFile& file, const RestoreLists& lists, const RestoreIds& items,
                                  const MovementWorkOrderNotes& workOrders, RestoreProgress& progress);
    Result<QSet<QString>> namesOfBomsWithoutOutput();
    Result<void> giveOutputItemsByName(const RestoredItemNames& named, const RestoreIds& items);

    ModelContext& m_context;
    RestoreProgress::Report m_progress;
};

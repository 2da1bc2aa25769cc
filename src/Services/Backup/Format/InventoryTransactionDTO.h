#pragma once

#include "Platform/Decimal.h"
#include "Platform/Result.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ModelContext;
class QBInventoryItem;
class QBInventoryTransaction;
class QBWorkOrder;
class RestoreProgress;

// A stock movement in a backup file. Its total is carried as stored, never
// worked out again; its updatedAt is not carried.
struct InventoryTransactionDTO {
    QString id;
    std::optional<QString> serverId;
    QString transactionTypeRaw;
    qint64 quantity = 0;
    Decimal unitCost;
    Decimal totalCost;
    std::optional<QString> reference;
    std::optional<QString> notes;
    QDateTime transactionDate;
    QDateTime createdAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> itemId;
    std::optional<QString> workOrderId;
    // For a movement booked against a work order, its key in the store that
    // wrote the file: an inventory file carries no work orders, and a restore
    // into that store gives the movement its work order again by it.
    std::optional<QString> storeIdentifier;

    static InventoryTransactionDTO from(const QBInventoryTransaction& transaction, const QString& id,
                                        const std::optional<QString>& itemId,
                                        const std::optional<QString>& workOrderId);
    // A new movement of `item` for `workOrder` (either may be null), not
    // inserted. A type text other than the four kinds restores as an
    // adjustment; updatedAt is the time of the restore.
    std::unique_ptr<QBInventoryTransaction> toModel(QBInventoryItem* item, QBWorkOrder* workOrder) const;
    // toModel()'s values but the links, over a movement made before, every
    // field written again; updatedAt `restoredAt`.
    void fill(QBInventoryTransaction& movement, const QDateTime& restoredAt) const;

    // The item and the work order a form's movement links to, by their
    // store ids (0 for none).
    struct Links {
        qint64 item = 0;
        qint64 workOrder = 0;
    };
    // Stock movements are most of a shop's records: the movement of each
    // form, with the links `linksOf` finds for the form at its place in
    // `forms`, goes straight into the context's open save in parts, several
    // to a statement, and no record is kept. What they link to is written
    // first. Advances `progress` by one for each form.
    static Result<void> restoreAll(ModelContext& context, const QList<InventoryTransactionDTO>& forms,
                                   const std::function<Links(const InventoryTransactionDTO&, qsizetype)>& linksOf,
                                   RestoreProgress& progress);

    friend bool operator==(const InventoryTransactionDTO&, const InventoryTransactionDTO&) = default;

    static const BackupLayout<InventoryTransactionDTO>& layout()
    {
        static const BackupLayout<InventoryTransactionDTO> members{
            backupMember<&InventoryTransactionDTO::id>("id"),
            backupMember<&InventoryTransactionDTO::serverId>("serverId"),
            backupMember<&InventoryTransactionDTO::transactionTypeRaw>("transactionTypeRaw"),
            backupMember<&InventoryTransactionDTO::quantity>("quantity"),
            backupMember<&InventoryTransactionDTO::unitCost>("unitCost"),
            backupMember<&InventoryTransactionDTO::totalCost>("totalCost"),
            backupMember<&InventoryTransactionDTO::reference>("reference"),
            backupMember<&InventoryTransactionDTO::notes>("notes"),
            backupMember<&InventoryTransactionDTO::transactionDate>("transactionDate"),
            backupMember<&InventoryTransactionDTO::createdAt>("createdAt"),
            backupMember<&InventoryTransactionDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&InventoryTransactionDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&InventoryTransactionDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&InventoryTransactionDTO::syncVersion>("syncVersion"),
            backupMember<&InventoryTransactionDTO::itemId>("itemId"),
            backupMember<&InventoryTransactionDTO::workOrderId>("workOrderId"),
            backupMember<&InventoryTransactionDTO::storeIdentifier>("storeIdentifier"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(InventoryTransactionDTO, Q_RELOCATABLE_TYPE);

/*
 * Carries a stock movement between its stored record and its backup form. On the way out, from()
 * takes the backup ids of the item and work order from its caller; on the way back, toModel()
 * takes the records those links lead to, so neither looks a link up itself.
 */
#include "Services/Backup/InventoryTransactionDTO.h"

#include "Models/QBInventoryTransaction.h"
#include "Services/Backup/BackupSyncFields.h"

InventoryTransactionDTO InventoryTransactionDTO::from(const QBInventoryTransaction& transaction, const QString& id,
                                                      const std::optional<QString>& itemId,
                                                      const std::optional<QString>& workOrderId)
{
    InventoryTransactionDTO form;
    form.id = id;
    form.transactionTypeRaw = transaction.transactionTypeRaw();
    form.quantity = transaction.quantity();
    form.unitCost = transaction.unitCost();
    form.totalCost = transaction.totalCost();
    form.reference = transaction.reference();
    form.notes = transaction.notes();
    form.transactionDate = transaction.transactionDate();
    form.createdAt = transaction.createdAt();
    BackupSyncFields::copy(form, transaction);
    form.itemId = itemId;
    form.workOrderId = workOrderId;
    return form;
}

std::unique_ptr<QBInventoryTransaction> InventoryTransactionDTO::toModel(QBInventoryItem* item,
                                                                         QBWorkOrder* workOrder) const
{
    // Text that names no known type reads as an adjustment, so an odd value does not stop the
    // restore.
    const InventoryTransactionType type =
        kInventoryTransactionTypes.readOr(transactionTypeRaw, InventoryTransactionType::Adjustment);
    auto transaction = std::make_unique<QBInventoryTransaction>(type, quantity, unitCost, item);
    // Set after construction, so the file's own total stands rather than one worked out from
    // quantity and unit cost.
    transaction->setTotalCost(totalCost);
    transaction->setReference(reference);
    transaction->setNotes(notes);
    transaction->setTransactionDate(transactionDate);
    transaction->setCreatedAt(createdAt);
    BackupSyncFields::apply(*this, *transaction);
    transaction->setWorkOrder(workOrder);
    return transaction;
}

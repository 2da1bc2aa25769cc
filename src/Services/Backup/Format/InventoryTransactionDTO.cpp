#include "Services/Backup/Format/InventoryTransactionDTO.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/Format/BackupStoreKey.h"
#include "Services/Backup/Format/BackupSyncFields.h"
#include "Services/Backup/RestoreProgress.h"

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
    if (transaction.workOrder())
        form.storeIdentifier = backupStoreKey(transaction);
    return form;
}

std::unique_ptr<QBInventoryTransaction> InventoryTransactionDTO::toModel(QBInventoryItem* item,
                                                                         QBWorkOrder* workOrder) const
{
    auto transaction = std::make_unique<QBInventoryTransaction>(InventoryTransactionType::Adjustment, 0, Decimal(0),
                                                                nullptr);
    fill(*transaction, transaction->updatedAt());
    transaction->setItem(item);
    transaction->setWorkOrder(workOrder);
    return transaction;
}

void InventoryTransactionDTO::fill(QBInventoryTransaction& movement, const QDateTime& restoredAt) const
{
    movement.setTransactionType(
        kInventoryTransactionTypes.readOr(transactionTypeRaw, InventoryTransactionType::Adjustment));
    movement.setQuantity(quantity);
    movement.setUnitCost(unitCost);
    movement.setTotalCost(totalCost);
    movement.setReference(reference);
    movement.setNotes(notes);
    movement.setTransactionDate(transactionDate);
    movement.setCreatedAt(createdAt);
    movement.setUpdatedAt(restoredAt);
    BackupSyncFields::apply(*this, movement);
}

Result<void> InventoryTransactionDTO::restoreAll(ModelContext& context, const QList<InventoryTransactionDTO>& forms,
                                                 const std::function<Links(const InventoryTransactionDTO&, qsizetype)>& linksOf,
                                                 RestoreProgress& progress)
{
    if (auto written = context.savePart(QBInventoryTransaction::entity()); !written)
        return written;
    const QDateTime restoredAt = Clock::now();
    return context.insertAtOnce<QBInventoryTransaction>(
        forms.size(), [&](QBInventoryTransaction& movement, ModelContext::RowLinks& links, qsizetype index) {
            const InventoryTransactionDTO& form = forms.at(index);
            const Links linked = linksOf(form, index);
            form.fill(movement, restoredAt);
            links.setStored(QBInventoryTransaction::Item, linked.item);
            links.setStored(QBInventoryTransaction::WorkOrder, linked.workOrder);
            progress.advance();
        });
}

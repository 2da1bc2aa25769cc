#include "Services/Backup/Format/PrintQueueEntryDTO.h"

#include "Models/QBPrintQueueEntry.h"
#include "Services/Backup/Format/BackupSyncFields.h"

PrintQueueEntryDTO PrintQueueEntryDTO::from(const QBPrintQueueEntry& entry, const QString& id,
                                            const std::optional<QString>& serializedUnitId,
                                            const std::optional<QString>& labelDesignId,
                                            const std::optional<QString>& inventoryItemId)
{
    PrintQueueEntryDTO form;
    form.id = id;
    form.statusRaw = entry.statusRaw();
    form.resolvedFieldsData = entry.resolvedFieldsData();
    form.printerName = entry.printerName();
    form.printedAt = entry.printedAt();
    form.createdAt = entry.createdAt();
    form.updatedAt = entry.updatedAt();
    BackupSyncFields::copy(form, entry);
    form.serializedUnitId = serializedUnitId;
    form.labelDesignId = labelDesignId;
    form.inventoryItemId = inventoryItemId;
    return form;
}

std::unique_ptr<QBPrintQueueEntry> PrintQueueEntryDTO::toModel(QBSerializedUnit* unit, QBLabelDesign* design,
                                                               QBInventoryItem* item) const
{
    auto entry = std::make_unique<QBPrintQueueEntry>();
    entry->setStatusRaw(statusRaw);
    entry->setResolvedFieldsData(resolvedFieldsData);
    entry->setPrinterName(printerName);
    entry->setPrintedAt(printedAt);
    entry->setCreatedAt(createdAt);
    entry->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *entry);
    entry->setSerializedUnit(unit);
    entry->setLabelDesign(design);
    entry->setInventoryItem(item);
    return entry;
}

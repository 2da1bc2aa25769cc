#include "Services/Backup/Format/SerializedUnitDTO.h"

#include "Models/QBSerializedUnit.h"
#include "Services/Backup/Format/BackupStoreKey.h"
#include "Services/Backup/Format/BackupSyncFields.h"

SerializedUnitDTO SerializedUnitDTO::from(const QBSerializedUnit& unit, const QString& id,
                                          const std::optional<QString>& inventoryItemId,
                                          const std::optional<QString>& customerId)
{
    SerializedUnitDTO form;
    form.id = id;
    form.serialNumber = unit.serialNumber();
    form.statusRaw = unit.statusRaw();
    form.notes = unit.notes();
    form.manufacturedDate = unit.manufacturedDate();
    form.revision = unit.revision();
    form.itemColor = unit.itemColor();
    form.dealerName = unit.dealerName();
    form.customerName = unit.customerName();
    form.createdAt = unit.createdAt();
    form.updatedAt = unit.updatedAt();
    BackupSyncFields::copy(form, unit);
    form.syncSnapshot = unit.syncSnapshot();
    form.inventoryItemId = inventoryItemId;
    form.customerId = customerId;
    form.storeIdentifier = backupStoreKey(unit);
    return form;
}

std::unique_ptr<QBSerializedUnit> SerializedUnitDTO::toModel(QBInventoryItem* item, QBCustomer* customer) const
{
    auto unit = std::make_unique<QBSerializedUnit>(serialNumber, item);
    unit->setStatusRaw(statusRaw);
    unit->setNotes(notes);
    unit->setManufacturedDate(manufacturedDate);
    unit->setRevision(revision);
    unit->setItemColor(itemColor);
    unit->setDealerName(dealerName);
    unit->setCustomerName(customerName);
    unit->setCreatedAt(createdAt);
    unit->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *unit);
    unit->setSyncSnapshot(syncSnapshot);
    unit->setCustomer(customer);
    return unit;
}

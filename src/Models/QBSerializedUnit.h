#pragma once

#include "Models/SerializedUnitStatus.h"
#include "Models/SyncableModel.h"

class QBCustomer;
class QBInventoryItem;
class QBPrintQueueEntry;
class QBProductionFieldValue;

// One physical, serial-numbered unit of a manufactured item. Two units may
// share a serial number; nothing here prevents it.
class QBSerializedUnit : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        SyncSnapshot,
        SerialNumber,
        StatusRaw,
        Notes,
        ManufacturedDate,
        Revision,
        ItemColor,
        DealerName,
        CustomerName,
        CreatedAt,
        UpdatedAt,
        InventoryItem,
        Customer,
    };
    enum List { FieldValues, PrintQueueEntries };

    static const EntityDescriptor& entity();
    // The serial number is kept as entered, leading zeros included.
    QBSerializedUnit(const QString& serialNumber, QBInventoryItem* inventoryItem);
    explicit QBSerializedUnit(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString serialNumber() const { return text(SerialNumber); }
    void setSerialNumber(const QString& serial) { setValue(SerialNumber, serial); }
    QString statusRaw() const { return text(StatusRaw); }
    void setStatusRaw(const QString& raw) { setValue(StatusRaw, raw); }
    // Any stored text other than the six raw values reads as available.
    SerializedUnitStatus status() const;
    // Does not stamp: callers call markModified() after the change.
    void setStatus(SerializedUnitStatus status);
    std::optional<QString> notes() const { return optionalText(Notes); }
    void setNotes(const std::optional<QString>& notes) { setValue(Notes, optionalValue(notes)); }
    std::optional<QDateTime> manufacturedDate() const { return optionalTime(ManufacturedDate); }
    void setManufacturedDate(const std::optional<QDateTime>& date)
    {
        setValue(ManufacturedDate, optionalValue(date));
    }
    std::optional<QString> revision() const { return optionalText(Revision); }
    void setRevision(const std::optional<QString>& revision) { setValue(Revision, optionalValue(revision)); }
    // Free text: the unit's colour, not a badge colour.
    std::optional<QString> itemColor() const { return optionalText(ItemColor); }
    void setItemColor(const std::optional<QString>& color) { setValue(ItemColor, optionalValue(color)); }
    std::optional<QString> dealerName() const { return optionalText(DealerName); }
    void setDealerName(const std::optional<QString>& name) { setValue(DealerName, optionalValue(name)); }
    // Kept beside the customer link, and kept when that link is cleared.
    std::optional<QString> customerName() const { return optionalText(CustomerName); }
    void setCustomerName(const std::optional<QString>& name) { setValue(CustomerName, optionalValue(name)); }

    QBInventoryItem* inventoryItem() const;
    void setInventoryItem(QBInventoryItem* item);
    QBCustomer* customer() const;
    void setCustomer(QBCustomer* customer);

    QList<QBProductionFieldValue*> fieldValues() const;
    QList<QBPrintQueueEntry*> printQueueEntries() const;
};

#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCustomer;
class QBInventoryItem;
class QBSerializedUnit;

// A serialized unit in a backup file. Its customer name travels apart from
// the customer link; `inventoryItemId` and `customerId` are backup ids (a
// production file names customers it does not hold).
struct SerializedUnitDTO {
    QString id;
    std::optional<QString> serverId;
    QString serialNumber;
    QString statusRaw;
    std::optional<QString> notes;
    std::optional<QDateTime> manufacturedDate;
    std::optional<QString> revision;
    std::optional<QString> itemColor;
    std::optional<QString> dealerName;
    std::optional<QString> customerName;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> syncSnapshot;
    std::optional<QString> inventoryItemId;
    std::optional<QString> customerId;
    // The unit's key in the store that wrote the file, by which a restore
    // into that store gives print-queue entries their unit again.
    std::optional<QString> storeIdentifier;

    static SerializedUnitDTO from(const QBSerializedUnit& unit, const QString& id,
                                  const std::optional<QString>& inventoryItemId, const std::optional<QString>& customerId);
    // A new unit of `item` for `customer` (either may be null), not inserted;
    // the status text is kept as stored.
    std::unique_ptr<QBSerializedUnit> toModel(QBInventoryItem* item, QBCustomer* customer) const;

    friend bool operator==(const SerializedUnitDTO&, const SerializedUnitDTO&) = default;

    static const BackupLayout<SerializedUnitDTO>& layout()
    {
        static const BackupLayout<SerializedUnitDTO> members{
            backupMember<&SerializedUnitDTO::id>("id"),
            backupMember<&SerializedUnitDTO::serverId>("serverId"),
            backupMember<&SerializedUnitDTO::serialNumber>("serialNumber"),
            backupMember<&SerializedUnitDTO::statusRaw>("statusRaw"),
            backupMember<&SerializedUnitDTO::notes>("notes"),
            backupMember<&SerializedUnitDTO::manufacturedDate>("manufacturedDate"),
            backupMember<&SerializedUnitDTO::revision>("revision"),
            backupMember<&SerializedUnitDTO::itemColor>("itemColor"),
            backupMember<&SerializedUnitDTO::dealerName>("dealerName"),
            backupMember<&SerializedUnitDTO::customerName>("customerName"),
            backupMember<&SerializedUnitDTO::createdAt>("createdAt"),
            backupMember<&SerializedUnitDTO::updatedAt>("updatedAt"),
            backupMember<&SerializedUnitDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&SerializedUnitDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&SerializedUnitDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&SerializedUnitDTO::syncVersion>("syncVersion"),
            backupMember<&SerializedUnitDTO::syncSnapshot>("syncSnapshot"),
            backupMember<&SerializedUnitDTO::inventoryItemId>("inventoryItemId"),
            backupMember<&SerializedUnitDTO::customerId>("customerId"),
            backupMember<&SerializedUnitDTO::storeIdentifier>("storeIdentifier"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(SerializedUnitDTO, Q_RELOCATABLE_TYPE);

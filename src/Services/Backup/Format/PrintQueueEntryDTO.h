#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBInventoryItem;
class QBLabelDesign;
class QBPrintQueueEntry;
class QBSerializedUnit;

// A label in the print queue, pending, printed or skipped, in a backup file.
// Its placeholder values travel as the bytes it stores, never decoded.
struct PrintQueueEntryDTO {
    QString id;
    std::optional<QString> serverId;
    QString statusRaw;
    std::optional<QByteArray> resolvedFieldsData;
    std::optional<QString> printerName;
    std::optional<QDateTime> printedAt;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> serializedUnitId;
    std::optional<QString> labelDesignId;
    std::optional<QString> inventoryItemId;

    static PrintQueueEntryDTO from(const QBPrintQueueEntry& entry, const QString& id,
                                   const std::optional<QString>& serializedUnitId,
                                   const std::optional<QString>& labelDesignId,
                                   const std::optional<QString>& inventoryItemId);
    // A new entry for the given unit, design and item (each may be null), not
    // inserted; the status text is kept as stored.
    std::unique_ptr<QBPrintQueueEntry> toModel(QBSerializedUnit* unit, QBLabelDesign* design,
                                               QBInventoryItem* item) const;

    friend bool operator==(const PrintQueueEntryDTO&, const PrintQueueEntryDTO&) = default;

    static const BackupLayout<PrintQueueEntryDTO>& layout()
    {
        static const BackupLayout<PrintQueueEntryDTO> members{
            backupMember<&PrintQueueEntryDTO::id>("id"),
            backupMember<&PrintQueueEntryDTO::serverId>("serverId"),
            backupMember<&PrintQueueEntryDTO::statusRaw>("statusRaw"),
            backupMember<&PrintQueueEntryDTO::resolvedFieldsData>("resolvedFieldsData"),
            backupMember<&PrintQueueEntryDTO::printerName>("printerName"),
            backupMember<&PrintQueueEntryDTO::printedAt>("printedAt"),
            backupMember<&PrintQueueEntryDTO::createdAt>("createdAt"),
            backupMember<&PrintQueueEntryDTO::updatedAt>("updatedAt"),
            backupMember<&PrintQueueEntryDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&PrintQueueEntryDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&PrintQueueEntryDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&PrintQueueEntryDTO::syncVersion>("syncVersion"),
            backupMember<&PrintQueueEntryDTO::serializedUnitId>("serializedUnitId"),
            backupMember<&PrintQueueEntryDTO::labelDesignId>("labelDesignId"),
            backupMember<&PrintQueueEntryDTO::inventoryItemId>("inventoryItemId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(PrintQueueEntryDTO, Q_RELOCATABLE_TYPE);

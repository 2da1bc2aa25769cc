#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBLabelTemplate;
class QBPrinterAssignment;

// The printer of one label size in a backup file; the printer name is kept
// as stored, print-server names included.
struct PrinterAssignmentDTO {
    QString id;
    std::optional<QString> serverId;
    QString printerName;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> templateId;

    static PrinterAssignmentDTO from(const QBPrinterAssignment& assignment, const QString& id,
                                     const std::optional<QString>& templateId);
    // A new assignment to `size` (may be null), not inserted.
    std::unique_ptr<QBPrinterAssignment> toModel(QBLabelTemplate* size) const;

    friend bool operator==(const PrinterAssignmentDTO&, const PrinterAssignmentDTO&) = default;

    static const BackupLayout<PrinterAssignmentDTO>& layout()
    {
        static const BackupLayout<PrinterAssignmentDTO> members{
            backupMember<&PrinterAssignmentDTO::id>("id"),
            backupMember<&PrinterAssignmentDTO::serverId>("serverId"),
            backupMember<&PrinterAssignmentDTO::printerName>("printerName"),
            backupMember<&PrinterAssignmentDTO::createdAt>("createdAt"),
            backupMember<&PrinterAssignmentDTO::updatedAt>("updatedAt"),
            backupMember<&PrinterAssignmentDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&PrinterAssignmentDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&PrinterAssignmentDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&PrinterAssignmentDTO::syncVersion>("syncVersion"),
            backupMember<&PrinterAssignmentDTO::templateId>("templateId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(PrinterAssignmentDTO, Q_RELOCATABLE_TYPE);

#pragma once

#include "Platform/Decimal.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBBOM;
class QBInventoryItem;

// A bill of materials in a backup file; its lines name it by `id`.
struct BOMDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    std::optional<QString> bomDescription;
    qint64 outputQuantity = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> outputItemId;

    static BOMDTO from(const QBBOM& bom, const QString& id, const std::optional<QString>& outputItemId);
    // A new bill making `outputItem` (none for null), not inserted; its lines
    // join it as they are restored.
    std::unique_ptr<QBBOM> toModel(QBInventoryItem* outputItem) const;

    friend bool operator==(const BOMDTO&, const BOMDTO&) = default;

    static const BackupLayout<BOMDTO>& layout()
    {
        static const BackupLayout<BOMDTO> members{
            backupMember<&BOMDTO::id>("id"),
            backupMember<&BOMDTO::serverId>("serverId"),
            backupMember<&BOMDTO::name>("name"),
            backupMember<&BOMDTO::bomDescription>("bomDescription"),
            backupMember<&BOMDTO::outputQuantity>("outputQuantity"),
            backupMember<&BOMDTO::createdAt>("createdAt"),
            backupMember<&BOMDTO::updatedAt>("updatedAt"),
            backupMember<&BOMDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&BOMDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&BOMDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&BOMDTO::syncVersion>("syncVersion"),
            backupMember<&BOMDTO::outputItemId>("outputItemId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(BOMDTO, Q_RELOCATABLE_TYPE);

#pragma once

#include "Platform/Decimal.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBBOM;
class QBBOMItem;
class QBInventoryItem;

// One line of a bill of materials in a backup file. Its quantity is a
// decimal, so fractions of a component survive.
struct BOMItemDTO {
    QString id;
    std::optional<QString> serverId;
    Decimal quantity;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> bomId;
    std::optional<QString> itemId;

    static BOMItemDTO from(const QBBOMItem& line, const QString& id, const std::optional<QString>& bomId,
                           const std::optional<QString>& itemId);
    // A new line of `bom` using `item` (either may be null), not inserted.
    std::unique_ptr<QBBOMItem> toModel(QBBOM* bom, QBInventoryItem* item) const;

    friend bool operator==(const BOMItemDTO&, const BOMItemDTO&) = default;

    static const BackupLayout<BOMItemDTO>& layout()
    {
        static const BackupLayout<BOMItemDTO> members{
            backupMember<&BOMItemDTO::id>("id"),
            backupMember<&BOMItemDTO::serverId>("serverId"),
            backupMember<&BOMItemDTO::quantity>("quantity"),
            backupMember<&BOMItemDTO::createdAt>("createdAt"),
            backupMember<&BOMItemDTO::updatedAt>("updatedAt"),
            backupMember<&BOMItemDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&BOMItemDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&BOMItemDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&BOMItemDTO::syncVersion>("syncVersion"),
            backupMember<&BOMItemDTO::bomId>("bomId"),
            backupMember<&BOMItemDTO::itemId>("itemId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(BOMItemDTO, Q_RELOCATABLE_TYPE);

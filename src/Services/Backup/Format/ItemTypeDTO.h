#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCategory;
class QBItemType;
class QBSubcategory;

// An item type in a backup file, with the backup ids of its category and
// subcategory. Nothing in the file links to an item type.
struct ItemTypeDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> categoryId;
    std::optional<QString> subcategoryId;

    static ItemTypeDTO from(const QBItemType& itemType, const QString& id, const std::optional<QString>& categoryId,
                            const std::optional<QString>& subcategoryId);
    // A new item type under the given parents (either may be null), not
    // inserted; nothing checks that the subcategory belongs to the category.
    std::unique_ptr<QBItemType> toModel(QBCategory* category, QBSubcategory* subcategory) const;

    friend bool operator==(const ItemTypeDTO&, const ItemTypeDTO&) = default;

    static const BackupLayout<ItemTypeDTO>& layout()
    {
        static const BackupLayout<ItemTypeDTO> members{
            backupMember<&ItemTypeDTO::id>("id"),
            backupMember<&ItemTypeDTO::serverId>("serverId"),
            backupMember<&ItemTypeDTO::name>("name"),
            backupMember<&ItemTypeDTO::createdAt>("createdAt"),
            backupMember<&ItemTypeDTO::updatedAt>("updatedAt"),
            backupMember<&ItemTypeDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&ItemTypeDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&ItemTypeDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&ItemTypeDTO::syncVersion>("syncVersion"),
            backupMember<&ItemTypeDTO::categoryId>("categoryId"),
            backupMember<&ItemTypeDTO::subcategoryId>("subcategoryId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ItemTypeDTO, Q_RELOCATABLE_TYPE);

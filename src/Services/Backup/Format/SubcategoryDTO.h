#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCategory;
class QBSubcategory;

// A subcategory in a backup file; `categoryId` is the backup id of its category.
struct SubcategoryDTO {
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

    static SubcategoryDTO from(const QBSubcategory& subcategory, const QString& id,
                               const std::optional<QString>& categoryId);
    // A new subcategory under `category` (none for null), not inserted.
    std::unique_ptr<QBSubcategory> toModel(QBCategory* category) const;

    friend bool operator==(const SubcategoryDTO&, const SubcategoryDTO&) = default;

    static const BackupLayout<SubcategoryDTO>& layout()
    {
        static const BackupLayout<SubcategoryDTO> members{
            backupMember<&SubcategoryDTO::id>("id"),
            backupMember<&SubcategoryDTO::serverId>("serverId"),
            backupMember<&SubcategoryDTO::name>("name"),
            backupMember<&SubcategoryDTO::createdAt>("createdAt"),
            backupMember<&SubcategoryDTO::updatedAt>("updatedAt"),
            backupMember<&SubcategoryDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&SubcategoryDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&SubcategoryDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&SubcategoryDTO::syncVersion>("syncVersion"),
            backupMember<&SubcategoryDTO::categoryId>("categoryId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(SubcategoryDTO, Q_RELOCATABLE_TYPE);

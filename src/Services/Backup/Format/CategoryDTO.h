#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCategory;

// A category in a backup file. Subcategories, item types and items name it
// by `id`, the backup id this file gave it.
struct CategoryDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;

    static CategoryDTO from(const QBCategory& category, const QString& id);
    // A new category, not inserted; its lists fill as its children are restored.
    std::unique_ptr<QBCategory> toModel() const;

    friend bool operator==(const CategoryDTO&, const CategoryDTO&) = default;

    static const BackupLayout<CategoryDTO>& layout()
    {
        static const BackupLayout<CategoryDTO> members{
            backupMember<&CategoryDTO::id>("id"),
            backupMember<&CategoryDTO::serverId>("serverId"),
            backupMember<&CategoryDTO::name>("name"),
            backupMember<&CategoryDTO::createdAt>("createdAt"),
            backupMember<&CategoryDTO::updatedAt>("updatedAt"),
            backupMember<&CategoryDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&CategoryDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&CategoryDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&CategoryDTO::syncVersion>("syncVersion"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(CategoryDTO, Q_RELOCATABLE_TYPE);

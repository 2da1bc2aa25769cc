#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBComponentField;

// A component field in a backup file. It has no backup id: nothing links to
// it, and a restore makes one new field per entry.
struct ComponentFieldDTO {
    QString name;
    qint64 sortOrder = 0;
    bool isDefault = false;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QString> serverId;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;

    static ComponentFieldDTO from(const QBComponentField& field);
    std::unique_ptr<QBComponentField> toModel() const;

    friend bool operator==(const ComponentFieldDTO&, const ComponentFieldDTO&) = default;

    static const BackupLayout<ComponentFieldDTO>& layout()
    {
        static const BackupLayout<ComponentFieldDTO> members{
            backupMember<&ComponentFieldDTO::name>("name"),
            backupMember<&ComponentFieldDTO::sortOrder>("sortOrder"),
            backupMember<&ComponentFieldDTO::isDefault>("isDefault"),
            backupMember<&ComponentFieldDTO::createdAt>("createdAt"),
            backupMember<&ComponentFieldDTO::updatedAt>("updatedAt"),
            backupMember<&ComponentFieldDTO::serverId>("serverId"),
            backupMember<&ComponentFieldDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&ComponentFieldDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&ComponentFieldDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&ComponentFieldDTO::syncVersion>("syncVersion"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ComponentFieldDTO, Q_RELOCATABLE_TYPE);

#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class QBProgressTag;

// A progress tag in a backup file. Work orders and templates name it by its
// own `tagId`, which travels unchanged; nothing names it by `id`. Its
// updatedAt is not carried.
struct ProgressTagDTO {
    QString id;
    std::optional<QString> serverId;
    QUuid tagId;
    QString name;
    QString colorHex;
    QDateTime createdAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    // The identity of the built-in it was seeded as; none in files of earlier versions.
    std::optional<QString> builtInId;

    static ProgressTagDTO from(const QBProgressTag& tag, const QString& id);
    // A new tag with the carried tagId, not inserted; updatedAt is the time of
    // the restore.
    std::unique_ptr<QBProgressTag> toModel() const;

    friend bool operator==(const ProgressTagDTO&, const ProgressTagDTO&) = default;

    static const BackupLayout<ProgressTagDTO>& layout()
    {
        static const BackupLayout<ProgressTagDTO> members{
            backupMember<&ProgressTagDTO::id>("id"),
            backupMember<&ProgressTagDTO::serverId>("serverId"),
            backupMember<&ProgressTagDTO::tagId>("tagId"),
            backupMember<&ProgressTagDTO::name>("name"),
            backupMember<&ProgressTagDTO::colorHex>("colorHex"),
            backupMember<&ProgressTagDTO::createdAt>("createdAt"),
            backupMember<&ProgressTagDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&ProgressTagDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&ProgressTagDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&ProgressTagDTO::syncVersion>("syncVersion"),
            backupMember<&ProgressTagDTO::builtInId>("builtInId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ProgressTagDTO, Q_RELOCATABLE_TYPE);

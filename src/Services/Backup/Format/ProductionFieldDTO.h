#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBProductionField;

// A production field in a backup file. Its updatedAt is not carried.
struct ProductionFieldDTO {
    QString id;
    std::optional<QString> serverId;
    QString name;
    QString fieldTypeRaw;
    qint64 sortOrder = 0;
    QDateTime createdAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;

    static ProductionFieldDTO from(const QBProductionField& field, const QString& id);
    // A new field, not inserted. A type text other than the three kinds
    // restores as a text field; updatedAt is the time of the restore.
    std::unique_ptr<QBProductionField> toModel() const;

    friend bool operator==(const ProductionFieldDTO&, const ProductionFieldDTO&) = default;

    static const BackupLayout<ProductionFieldDTO>& layout()
    {
        static const BackupLayout<ProductionFieldDTO> members{
            backupMember<&ProductionFieldDTO::id>("id"),
            backupMember<&ProductionFieldDTO::serverId>("serverId"),
            backupMember<&ProductionFieldDTO::name>("name"),
            backupMember<&ProductionFieldDTO::fieldTypeRaw>("fieldTypeRaw"),
            backupMember<&ProductionFieldDTO::sortOrder>("sortOrder"),
            backupMember<&ProductionFieldDTO::createdAt>("createdAt"),
            backupMember<&ProductionFieldDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&ProductionFieldDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&ProductionFieldDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&ProductionFieldDTO::syncVersion>("syncVersion"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ProductionFieldDTO, Q_RELOCATABLE_TYPE);

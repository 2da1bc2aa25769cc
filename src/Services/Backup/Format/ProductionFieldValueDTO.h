#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBProductionField;
class QBProductionFieldValue;
class QBSerializedUnit;

// The value of one production field on one unit, in a backup file.
struct ProductionFieldValueDTO {
    QString id;
    std::optional<QString> serverId;
    std::optional<QString> value;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> serializedUnitId;
    std::optional<QString> fieldId;

    static ProductionFieldValueDTO from(const QBProductionFieldValue& value, const QString& id,
                                        const std::optional<QString>& serializedUnitId,
                                        const std::optional<QString>& fieldId);
    // A new value on `unit` for `field` (either may be null), not inserted.
    std::unique_ptr<QBProductionFieldValue> toModel(QBSerializedUnit* unit, QBProductionField* field) const;

    friend bool operator==(const ProductionFieldValueDTO&, const ProductionFieldValueDTO&) = default;

    static const BackupLayout<ProductionFieldValueDTO>& layout()
    {
        static const BackupLayout<ProductionFieldValueDTO> members{
            backupMember<&ProductionFieldValueDTO::id>("id"),
            backupMember<&ProductionFieldValueDTO::serverId>("serverId"),
            backupMember<&ProductionFieldValueDTO::value>("value"),
            backupMember<&ProductionFieldValueDTO::createdAt>("createdAt"),
            backupMember<&ProductionFieldValueDTO::updatedAt>("updatedAt"),
            backupMember<&ProductionFieldValueDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&ProductionFieldValueDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&ProductionFieldValueDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&ProductionFieldValueDTO::syncVersion>("syncVersion"),
            backupMember<&ProductionFieldValueDTO::serializedUnitId>("serializedUnitId"),
            backupMember<&ProductionFieldValueDTO::fieldId>("fieldId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ProductionFieldValueDTO, Q_RELOCATABLE_TYPE);

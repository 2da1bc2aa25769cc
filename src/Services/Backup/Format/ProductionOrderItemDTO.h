#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBProductionOrderItem;

// One line of a production order in a backup file.
struct ProductionOrderItemDTO {
    QString id;
    std::optional<QString> serverId;
    qint64 quantity = 0;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> inventoryItemId;
    std::optional<QString> productionOrderId;

    static ProductionOrderItemDTO from(const QBProductionOrderItem& line, const QString& id,
                                       const std::optional<QString>& inventoryItemId,
                                       const std::optional<QString>& productionOrderId);
    // A new line with no item and no order, not inserted: the restore links both.
    std::unique_ptr<QBProductionOrderItem> toModel() const;

    friend bool operator==(const ProductionOrderItemDTO&, const ProductionOrderItemDTO&) = default;

    static const BackupLayout<ProductionOrderItemDTO>& layout()
    {
        static const BackupLayout<ProductionOrderItemDTO> members{
            backupMember<&ProductionOrderItemDTO::id>("id"),
            backupMember<&ProductionOrderItemDTO::serverId>("serverId"),
            backupMember<&ProductionOrderItemDTO::quantity>("quantity"),
            backupMember<&ProductionOrderItemDTO::createdAt>("createdAt"),
            backupMember<&ProductionOrderItemDTO::updatedAt>("updatedAt"),
            backupMember<&ProductionOrderItemDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&ProductionOrderItemDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&ProductionOrderItemDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&ProductionOrderItemDTO::syncVersion>("syncVersion"),
            backupMember<&ProductionOrderItemDTO::inventoryItemId>("inventoryItemId"),
            backupMember<&ProductionOrderItemDTO::productionOrderId>("productionOrderId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ProductionOrderItemDTO, Q_RELOCATABLE_TYPE);

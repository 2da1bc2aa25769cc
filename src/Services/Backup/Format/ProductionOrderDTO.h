#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCustomer;
class QBProductionOrder;

// A production order in a backup file. Its status is a progress tag's name,
// text and no link; its customer name travels apart from the customer link.
struct ProductionOrderDTO {
    QString id;
    std::optional<QString> serverId;
    QString orderNumber;
    QString orderTypeRaw;
    QString statusRaw;
    std::optional<QString> customerName;
    std::optional<QString> notes;
    QDateTime dateSubmitted;
    std::optional<QDateTime> dateOrdered;
    std::optional<QDateTime> dateDue;
    bool isTBD = false;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> customerId;

    static ProductionOrderDTO from(const QBProductionOrder& order, const QString& id,
                                   const std::optional<QString>& customerId);
    // A new order for `customer` (may be null), not inserted; number, type and
    // status as stored.
    std::unique_ptr<QBProductionOrder> toModel(QBCustomer* customer) const;

    friend bool operator==(const ProductionOrderDTO&, const ProductionOrderDTO&) = default;

    static const BackupLayout<ProductionOrderDTO>& layout()
    {
        static const BackupLayout<ProductionOrderDTO> members{
            backupMember<&ProductionOrderDTO::id>("id"),
            backupMember<&ProductionOrderDTO::serverId>("serverId"),
            backupMember<&ProductionOrderDTO::orderNumber>("orderNumber"),
            backupMember<&ProductionOrderDTO::orderTypeRaw>("orderTypeRaw"),
            backupMember<&ProductionOrderDTO::statusRaw>("statusRaw"),
            backupMember<&ProductionOrderDTO::customerName>("customerName"),
            backupMember<&ProductionOrderDTO::notes>("notes"),
            backupMember<&ProductionOrderDTO::dateSubmitted>("dateSubmitted"),
            backupMember<&ProductionOrderDTO::dateOrdered>("dateOrdered"),
            backupMember<&ProductionOrderDTO::dateDue>("dateDue"),
            backupMember<&ProductionOrderDTO::isTBD>("isTBD"),
            backupMember<&ProductionOrderDTO::createdAt>("createdAt"),
            backupMember<&ProductionOrderDTO::updatedAt>("updatedAt"),
            backupMember<&ProductionOrderDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&ProductionOrderDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&ProductionOrderDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&ProductionOrderDTO::syncVersion>("syncVersion"),
            backupMember<&ProductionOrderDTO::customerId>("customerId"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ProductionOrderDTO, Q_RELOCATABLE_TYPE);

#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCustomer;
class QBWorkOrder;
class QBWorkOrderTemplate;

// A work order in a backup file. Its customer copy travels apart from the
// customer link; the signature, checklist, custom-field values and tag list
// travel as the bytes it stores, never decoded, the tags named by their own
// tagId. `customerId` and `templateId` are backup ids of the same file.
struct WorkOrderDTO {
    QString id;
    std::optional<QString> serverId;
    QString title;
    std::optional<QString> workOrderDescription;
    QString statusRaw;
    qint64 quantity = 0;
    std::optional<QString> notes;
    std::optional<QString> headerText;
    std::optional<QDateTime> dueDate;
    std::optional<QDateTime> dateRequested;
    std::optional<QDateTime> emailSentAt;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QString> customerName;
    std::optional<QString> customerEmail;
    std::optional<QString> customerPhone;
    std::optional<QString> customerCompany;
    std::optional<QString> customerAddress;
    std::optional<QByteArray> signatureData;
    std::optional<QByteArray> checklistStatusData;
    std::optional<QByteArray> customFieldValuesData;
    std::optional<QByteArray> tagIdsData;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> syncSnapshot;
    std::optional<QString> customerId;
    std::optional<QString> templateId;
    // The number the writing store gave it; a file without one leaves the
    // restoring store to give one.
    std::optional<qint64> localNumber;
    // The mark of the machine that gave that number; none for a number given
    // before marks.
    std::optional<QString> localNumberMark;
    // The work order's key in the store that wrote the file, by which a
    // restore into that store links stock movements to it again.
    std::optional<QString> storeIdentifier;

    static WorkOrderDTO from(const QBWorkOrder& workOrder, const QString& id, const std::optional<QString>& customerId,
                             const std::optional<QString>& templateId);
    // A new work order linked to `customer` and `source` (either may be null),
    // not inserted; the status text is kept as stored.
    std::unique_ptr<QBWorkOrder> toModel(QBCustomer* customer, QBWorkOrderTemplate* source) const;

    friend bool operator==(const WorkOrderDTO&, const WorkOrderDTO&) = default;

    static const BackupLayout<WorkOrderDTO>& layout()
    {
        static const BackupLayout<WorkOrderDTO> members{
            backupMember<&WorkOrderDTO::id>("id"),
            backupMember<&WorkOrderDTO::serverId>("serverId"),
            backupMember<&WorkOrderDTO::title>("title"),
            backupMember<&WorkOrderDTO::workOrderDescription>("workOrderDescription"),
            backupMember<&WorkOrderDTO::statusRaw>("statusRaw"),
            backupMember<&WorkOrderDTO::quantity>("quantity"),
            backupMember<&WorkOrderDTO::notes>("notes"),
            backupMember<&WorkOrderDTO::headerText>("headerText"),
            backupMember<&WorkOrderDTO::dueDate>("dueDate"),
            backupMember<&WorkOrderDTO::dateRequested>("dateRequested"),
            backupMember<&WorkOrderDTO::emailSentAt>("emailSentAt"),
            backupMember<&WorkOrderDTO::createdAt>("createdAt"),
            backupMember<&WorkOrderDTO::updatedAt>("updatedAt"),
            backupMember<&WorkOrderDTO::customerName>("customerName"),
            backupMember<&WorkOrderDTO::customerEmail>("customerEmail"),
            backupMember<&WorkOrderDTO::customerPhone>("customerPhone"),
            backupMember<&WorkOrderDTO::customerCompany>("customerCompany"),
            backupMember<&WorkOrderDTO::customerAddress>("customerAddress"),
            backupMember<&WorkOrderDTO::signatureData>("signatureData"),
            backupMember<&WorkOrderDTO::checklistStatusData>("checklistStatusData"),
            backupMember<&WorkOrderDTO::customFieldValuesData>("customFieldValuesData"),
            backupMember<&WorkOrderDTO::tagIdsData>("tagIdsData"),
            backupMember<&WorkOrderDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&WorkOrderDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&WorkOrderDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&WorkOrderDTO::syncVersion>("syncVersion"),
            backupMember<&WorkOrderDTO::syncSnapshot>("syncSnapshot"),
            backupMember<&WorkOrderDTO::customerId>("customerId"),
            backupMember<&WorkOrderDTO::templateId>("templateId"),
            backupMember<&WorkOrderDTO::storeIdentifier>("storeIdentifier"),
            backupMember<&WorkOrderDTO::localNumber>("localNumber"),
            backupMember<&WorkOrderDTO::localNumberMark>("localNumberMark"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(WorkOrderDTO, Q_RELOCATABLE_TYPE);

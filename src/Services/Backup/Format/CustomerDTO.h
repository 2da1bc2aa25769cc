#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBCustomer;

// A customer in a backup file. Work orders, serialized units and production
// orders name it by `id`, the backup id this file gave it.
struct CustomerDTO {
    QString id;
    std::optional<QString> serverId;
    QString firstName;
    QString lastName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> company;
    std::optional<QString> address;
    std::optional<QString> notes;
    QDateTime createdAt;
    QDateTime updatedAt;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    std::optional<QString> syncSnapshot;

    static CustomerDTO from(const QBCustomer& customer, const QString& id);
    // A new customer, not inserted; its lists fill as the records naming it
    // are restored.
    std::unique_ptr<QBCustomer> toModel() const;

    friend bool operator==(const CustomerDTO&, const CustomerDTO&) = default;

    static const BackupLayout<CustomerDTO>& layout()
    {
        static const BackupLayout<CustomerDTO> members{
            backupMember<&CustomerDTO::id>("id"),
            backupMember<&CustomerDTO::serverId>("serverId"),
            backupMember<&CustomerDTO::firstName>("firstName"),
            backupMember<&CustomerDTO::lastName>("lastName"),
            backupMember<&CustomerDTO::email>("email"),
            backupMember<&CustomerDTO::phone>("phone"),
            backupMember<&CustomerDTO::company>("company"),
            backupMember<&CustomerDTO::address>("address"),
            backupMember<&CustomerDTO::notes>("notes"),
            backupMember<&CustomerDTO::createdAt>("createdAt"),
            backupMember<&CustomerDTO::updatedAt>("updatedAt"),
            backupMember<&CustomerDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&CustomerDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&CustomerDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&CustomerDTO::syncVersion>("syncVersion"),
            backupMember<&CustomerDTO::syncSnapshot>("syncSnapshot"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(CustomerDTO, Q_RELOCATABLE_TYPE);

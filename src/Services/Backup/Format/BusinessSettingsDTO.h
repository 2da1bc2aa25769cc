#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBBusinessSettings;

// The business profile in a backup file. The e-mail API key is a secret and
// never enters a backup: a restored profile has none.
struct BusinessSettingsDTO {
    QString businessName;
    std::optional<QString> dbaName;
    std::optional<bool> useDBA;
    std::optional<QString> address;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> website;
    std::optional<QByteArray> logoData;
    QString currencyCode;
    std::optional<QString> senderEmail;
    std::optional<QString> serverId;
    QString syncStatusRaw;
    QDateTime lastModifiedLocally;
    std::optional<QDateTime> lastSyncedAt;
    qint64 syncVersion = 0;
    QDateTime createdAt;
    QDateTime updatedAt;

    // useDBA is always set here, as the profile always has the flag.
    static BusinessSettingsDTO from(const QBBusinessSettings& settings);
    // A profile without useDBA restores it as false.
    std::unique_ptr<QBBusinessSettings> toModel() const;

    friend bool operator==(const BusinessSettingsDTO&, const BusinessSettingsDTO&) = default;

    static const BackupLayout<BusinessSettingsDTO>& layout()
    {
        static const BackupLayout<BusinessSettingsDTO> members{
            backupMember<&BusinessSettingsDTO::businessName>("businessName"),
            backupMember<&BusinessSettingsDTO::dbaName>("dbaName"),
            backupMember<&BusinessSettingsDTO::useDBA>("useDBA"),
            backupMember<&BusinessSettingsDTO::address>("address"),
            backupMember<&BusinessSettingsDTO::phone>("phone"),
            backupMember<&BusinessSettingsDTO::email>("email"),
            backupMember<&BusinessSettingsDTO::website>("website"),
            backupMember<&BusinessSettingsDTO::logoData>("logoData"),
            backupMember<&BusinessSettingsDTO::currencyCode>("currencyCode"),
            backupMember<&BusinessSettingsDTO::senderEmail>("senderEmail"),
            backupMember<&BusinessSettingsDTO::serverId>("serverId"),
            backupMember<&BusinessSettingsDTO::syncStatusRaw>("syncStatusRaw"),
            backupMember<&BusinessSettingsDTO::lastModifiedLocally>("lastModifiedLocally"),
            backupMember<&BusinessSettingsDTO::lastSyncedAt>("lastSyncedAt"),
            backupMember<&BusinessSettingsDTO::syncVersion>("syncVersion"),
            backupMember<&BusinessSettingsDTO::createdAt>("createdAt"),
            backupMember<&BusinessSettingsDTO::updatedAt>("updatedAt"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(BusinessSettingsDTO, Q_RELOCATABLE_TYPE);

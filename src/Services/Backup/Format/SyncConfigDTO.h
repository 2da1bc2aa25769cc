/*
 * Carries the sync settings of one integration between the model and a backup file. from() fills
 * the form from a QBSyncConfig, toModel() makes a new model out of it, and layout() ties each
 * field to its name in the file. The struct is a plain value: the methods share nothing but its
 * fields.
 */
#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBSyncConfig;

// The settings of one integration in a backup file. They hold no tokens, so
// a restored configuration may say it is connected on a machine that has
// no token for it.
struct SyncConfigDTO {
    QString integrationName;
    bool isConnected = false;
    bool isEnabled = false;
    // An optional without a value is not the same as an empty string: operator== tells the two
    // apart, so code that fills these fields must not swap one for the other.
    std::optional<QString> sheetId;
    std::optional<QString> sheetName;
    std::optional<QString> squareLocationId;
    std::optional<QString> squareMerchantId;
    std::optional<QString> shopifyShopDomain;
    std::optional<QString> shopifyLocationId;
    bool autoSyncEnabled = false;
    qint64 autoSyncFrequencyMinutes = 0;
    std::optional<QDateTime> lastAutoSyncAt;
    bool autoApplyGoogleChanges = false;
    bool syncName = false;
    bool syncDescription = false;
    bool syncPrice = false;
    bool syncQuantity = false;
    std::optional<QDateTime> lastPushAt;
    std::optional<QDateTime> lastPullAt;

    static SyncConfigDTO from(const QBSyncConfig& config);
    // Every setting from the file; none keeps the default of a new configuration.
    std::unique_ptr<QBSyncConfig> toModel() const;

    // Compares the fields in the order they are declared, so a field added above takes part
    // without a change here.
    friend bool operator==(const SyncConfigDTO&, const SyncConfigDTO&) = default;

    static const BackupLayout<SyncConfigDTO>& layout()
    {
        // Built on the first call and shared by later ones. A new field needs its own entry here
        // as well, since nothing ties this table to the declarations above; a changed string
        // changes the name used in the file.
        static const BackupLayout<SyncConfigDTO> members{
            backupMember<&SyncConfigDTO::integrationName>("integrationName"),
            backupMember<&SyncConfigDTO::isConnected>("isConnected"),
            backupMember<&SyncConfigDTO::isEnabled>("isEnabled"),
            backupMember<&SyncConfigDTO::sheetId>("sheetId"),
            backupMember<&SyncConfigDTO::sheetName>("sheetName"),
            backupMember<&SyncConfigDTO::squareLocationId>("squareLocationId"),
            backupMember<&SyncConfigDTO::squareMerchantId>("squareMerchantId"),
            backupMember<&SyncConfigDTO::shopifyShopDomain>("shopifyShopDomain"),
            backupMember<&SyncConfigDTO::shopifyLocationId>("shopifyLocationId"),
            backupMember<&SyncConfigDTO::autoSyncEnabled>("autoSyncEnabled"),
            backupMember<&SyncConfigDTO::autoSyncFrequencyMinutes>("autoSyncFrequencyMinutes"),
            backupMember<&SyncConfigDTO::lastAutoSyncAt>("lastAutoSyncAt"),
            backupMember<&SyncConfigDTO::autoApplyGoogleChanges>("autoApplyGoogleChanges"),
            backupMember<&SyncConfigDTO::syncName>("syncName"),
            backupMember<&SyncConfigDTO::syncDescription>("syncDescription"),
            backupMember<&SyncConfigDTO::syncPrice>("syncPrice"),
            backupMember<&SyncConfigDTO::syncQuantity>("syncQuantity"),
            backupMember<&SyncConfigDTO::lastPushAt>("lastPushAt"),
            backupMember<&SyncConfigDTO::lastPullAt>("lastPullAt"),
        };
        return members;
    }
};

// Lets QList move forms as raw bytes when it grows, which holds only as long as no member points
// into the form itself.
Q_DECLARE_TYPEINFO(SyncConfigDTO, Q_RELOCATABLE_TYPE);

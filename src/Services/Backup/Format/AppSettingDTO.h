#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBAppSetting;

// An application setting in a backup file; no id, no sync fields.
struct AppSettingDTO {
    QString key;
    QString value;
    QDateTime updatedAt;

    static AppSettingDTO from(const QBAppSetting& setting);
    // A new setting keeping the file's updatedAt, not inserted.
    std::unique_ptr<QBAppSetting> toModel() const;

    friend bool operator==(const AppSettingDTO&, const AppSettingDTO&) = default;

    static const BackupLayout<AppSettingDTO>& layout()
    {
        static const BackupLayout<AppSettingDTO> members{
            backupMember<&AppSettingDTO::key>("key"),
            backupMember<&AppSettingDTO::value>("value"),
            backupMember<&AppSettingDTO::updatedAt>("updatedAt"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(AppSettingDTO, Q_RELOCATABLE_TYPE);

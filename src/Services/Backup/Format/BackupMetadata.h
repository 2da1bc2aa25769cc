#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QMap>
#include <QString>

// The head of every backup file. Nothing in it is checked on reading: the
// file carries no format version, and the counts only inform.
struct BackupMetadata {
    // The writing application's version, "1.0" when it has none.
    QString appVersion;
    // When the writer built the file, after converting every record.
    QDateTime backupDate;
    // Records per counted array, under the array's member name.
    QMap<QString, qint64> modelCounts;

    friend bool operator==(const BackupMetadata&, const BackupMetadata&) = default;

    static const BackupLayout<BackupMetadata>& layout()
    {
        static const BackupLayout<BackupMetadata> members{
            backupMember<&BackupMetadata::appVersion>("appVersion"),
            backupMember<&BackupMetadata::backupDate>("backupDate"),
            backupMember<&BackupMetadata::modelCounts>("modelCounts"),
        };
        return members;
    }
};

#pragma once

#include "Services/Backup/Format/BackupMetadata.h"
#include "Services/Backup/Format/CustomerDTO.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QList>
#include <QMap>
#include <QString>

// A customer backup.
struct CustomerBackupFile {
    BackupMetadata metadata;
    QList<CustomerDTO> customers;

    // What the writer puts into metadata.modelCounts: the records of each
    // counted array under its member name.
    QMap<QString, qint64> modelCounts() const
    {
        QMap<QString, qint64> counts{
            {QStringLiteral("customers"), customers.size()},
        };
        return counts;
    }

    friend bool operator==(const CustomerBackupFile&, const CustomerBackupFile&) = default;

    static const BackupLayout<CustomerBackupFile>& layout()
    {
        static const BackupLayout<CustomerBackupFile> members{
            backupMember<&CustomerBackupFile::metadata>("metadata"),
            backupMember<&CustomerBackupFile::customers>("customers"),
        };
        return members;
    }
};

/*
 * Passes the reading of a scope's records to BackupWriters::write; buildBackup then encodes the
 * finished file to bytes in memory, or returns the read's error without encoding anything.
 */
#include "Services/Backup/BackupService.h"

#include "Services/Backup/BackupWriters.h"

Result<AnyBackupFile> BackupService::readBackup(BackupScope scope, ModelContainer& container,
                                                const QString& appVersion, const BackupProgress& progress)
{
    return BackupWriters::write(scope, container, appVersion, progress);
}

Result<QByteArray> BackupService::buildBackup(BackupScope scope, ModelContainer& container,
                                              const QString& appVersion)
{
    const Result<AnyBackupFile> file = readBackup(scope, container, appVersion);
    if (!file)
        return file.error();
    return AnyBackupFiles::encode(file.value());
}

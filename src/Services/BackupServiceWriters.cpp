#include "Services/BackupService.h"

#include <QCoreApplication>

static Error backupWritersNotAvailable()
{
    return Error{QCoreApplication::translate("BackupService", "Writing backups is not available yet.")};
}

Result<AnyBackupFile> BackupService::readBackup(BackupScope scope, ModelContainer& container,
                                                const QString& appVersion, const BackupProgress& progress)
{
    Q_UNUSED(scope);
    Q_UNUSED(container);
    Q_UNUSED(appVersion);
    Q_UNUSED(progress);
    return backupWritersNotAvailable();
}

Result<QByteArray> BackupService::buildBackup(BackupScope scope, ModelContainer& container,
                                              const QString& appVersion)
{
    Q_UNUSED(scope);
    Q_UNUSED(container);
    Q_UNUSED(appVersion);
    return backupWritersNotAvailable();
}

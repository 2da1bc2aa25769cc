#include "Services/BackupService.h"

#include <QCoreApplication>

QCoro::Task<Result<void>> BackupService::exportBackup(QString folder, ModelContainer& container, BackupScope scope,
                                                      BackupProgress progress)
{
    Q_UNUSED(folder);
    Q_UNUSED(container);
    Q_UNUSED(scope);
    Q_UNUSED(progress);
    co_return Error{QCoreApplication::translate("BackupService", "Exporting backups is not available yet.")};
}

QList<BackupFileEntry> BackupService::listBackups(BackupScope scope)
{
    Q_UNUSED(scope);
    return {};
}

QList<BackupFileEntry> BackupService::listLegacyBackups()
{
    return {};
}

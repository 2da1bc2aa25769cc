#include "Services/BackupService.h"

#include <QCoreApplication>

QCoro::Task<Result<void>> BackupService::importBackup(QString file, ModelContainer& container, BackupScope scope,
                                                      BackupProgress progress)
{
    Q_UNUSED(file);
    Q_UNUSED(container);
    Q_UNUSED(scope);
    Q_UNUSED(progress);
    co_return Error{QCoreApplication::translate("BackupService", "Restoring backups is not available yet.")};
}

Result<void> BackupService::deleteAllData(ModelContainer& container)
{
    Q_UNUSED(container);
    return Error{QCoreApplication::translate("BackupService", "Deleting all data is not available yet.")};
}

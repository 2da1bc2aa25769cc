#include "Services/BackupService.h"

BackupService& BackupService::shared()
{
    static BackupService instance;
    return instance;
}

void BackupService::startAutoBackupTimer()
{
    // No backup scope can be scheduled until the backup settings exist.
}

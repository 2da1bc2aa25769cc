/*
 * Defines the backup code's log category once, under the name logging rules match.
 */
#include "Services/Backup/BackupLogger.h"

Q_LOGGING_CATEGORY(backupLogger, "com.marrowindgear.quenbridge.BackupService")

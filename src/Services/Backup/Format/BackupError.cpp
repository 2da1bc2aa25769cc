#include "Services/Backup/Format/BackupError.h"

#include <QCoreApplication>

Error BackupError::invalidFile(const QString& message)
{
    return Error{QCoreApplication::translate("BackupError", "Invalid backup file: %1").arg(message), InvalidFile};
}

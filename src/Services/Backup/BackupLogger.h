#pragma once

#include <QLoggingCategory>

// The one log of the backup code. Its error lines are written at critical
// level (qCCritical), so they show whatever the logging rules filter.
Q_DECLARE_LOGGING_CATEGORY(backupLogger)

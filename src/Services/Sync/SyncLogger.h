#pragma once

#include <QLoggingCategory>

// The cloud sync service's one log channel, on both its push and pull
// sides: "com.marrowindgear.quenbridge.APISyncService".
Q_DECLARE_LOGGING_CATEGORY(syncLogger)

#include "Services/Sync/SyncLogger.h"

Q_LOGGING_CATEGORY(syncLogger, "com.marrowindgear.quenbridge.APISyncService")

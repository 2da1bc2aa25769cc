#include "Views/Shared/LiveQuery.h"

Q_LOGGING_CATEGORY(lcLiveQuery, "com.marrowindgear.quenbridge.LiveQuery")

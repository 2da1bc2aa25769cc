#include "Views/Shared/LiveInNameOrder.h"

Q_LOGGING_CATEGORY(lcLiveInNameOrder, "com.marrowindgear.quenbridge.LiveInNameOrder")

#include "Services/Integrations/IntegrationLogger.h"

Q_LOGGING_CATEGORY(integrationLogger, "com.marrowindgear.quenbridge.IntegrationService")

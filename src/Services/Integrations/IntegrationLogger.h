#pragma once

#include <QLoggingCategory>

// The integration service's one log channel, its OAuth listener's
// included: "com.marrowindgear.quenbridge.IntegrationService".
Q_DECLARE_LOGGING_CATEGORY(integrationLogger)

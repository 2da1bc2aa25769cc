/*
 * Looks each text up in the IntegrationService translation context at the time of the call, so a
 * language switched in between shows in the next text asked for.
 */
#include "Services/Integrations/Shared/ProviderTexts.h"

#include <QCoreApplication>

namespace ProviderTexts {

QString notConnected()
{
    return QCoreApplication::translate("IntegrationService", "Not connected");
}

QString noAccessToken()
{
    return QCoreApplication::translate("IntegrationService", "Not connected — no access token");
}

QString containerUnavailable()
{
    return QCoreApplication::translate("IntegrationService", "Model container not available");
}

QString syncAlreadyInProgress()
{
    return QCoreApplication::translate("IntegrationService", "Sync already in progress");
}

}

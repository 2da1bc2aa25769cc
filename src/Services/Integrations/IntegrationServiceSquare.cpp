#include "Services/Integrations/IntegrationService.h"

QCoro::Task<ProviderResult<QList<LocationDTO>>> IntegrationService::fetchSquareLocations(QString, QString)
{
    // The Square API client comes with the Square catalog sync.
    co_return IntegrationHTTPError::httpError(0, QStringLiteral("Square is not available yet"));
}

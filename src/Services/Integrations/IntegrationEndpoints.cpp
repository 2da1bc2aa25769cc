#include "Services/Integrations/IntegrationEndpoints.h"

IntegrationEndpoints IntegrationEndpoints::standard()
{
    IntegrationEndpoints endpoints;
    endpoints.shopifyOrigin = [](const QString& shop) -> QString { return QStringLiteral("https://") + shop; };
    endpoints.googleAuthorizeURL = QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth");
    endpoints.googleTokenURL = QStringLiteral("https://oauth2.googleapis.com/token");
    endpoints.googleSheetsURL = QStringLiteral("https://sheets.googleapis.com");
    endpoints.squareProductionURL = QStringLiteral("https://connect.squareup.com");
    endpoints.squareSandboxURL = QStringLiteral("https://connect.squareupsandbox.com");
    endpoints.googleCallbackPort = 19875;
    endpoints.squareCallbackPort = 19876;
    endpoints.shopifyCallbackPort = 19877;
    endpoints.callbackWait = std::chrono::seconds(120);
    return endpoints;
}

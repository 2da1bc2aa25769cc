#include "Views/Navigation/SyncStatusSources.h"

#include "Services/APISyncService.h"
#include "Services/ConnectivityService.h"
#include "Services/IntegrationService.h"

SyncStatusSources SyncStatusSources::live()
{
    return {
        [](QStringView provider) {
            const IntegrationService& service = IntegrationService::shared();
            if (provider == u"google")
                return service.googleConnected();
            if (provider == u"square")
                return service.squareConnected();
            return provider == u"shopify" && service.shopifyConnected();
        },
        [] { return ConnectivityService::shared().isConnected(); },
        &APISyncService::isEnabled,
    };
}

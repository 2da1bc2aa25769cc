/*
 * Binds each source to a shared service through callables that look the service up when called, so
 * the bar reads the current state on each recompute.
 */
#include "Views/Navigation/SyncStatusSources.h"

#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/ConnectivityService.h"

SyncStatusSources SyncStatusSources::live()
{
    // Matched to the struct's fields by position: several fields share the type bool(), so a
    // swapped pair would still compile.
    return {
        [](QStringView provider) {
            const IntegrationService& service = IntegrationService::shared();
            if (provider == u"google")
                return service.googleConnected();
            if (provider == u"square")
                return service.squareConnected();
            // An unknown provider counts as not connected.
            return provider == u"shopify" && service.shopifyConnected();
        },
        [] { return ConnectivityService::shared().isConnected(); },
        &APISyncService::isEnabled,
        [] { return SupabaseAuthService::shared().canProvideToken(); },
        [] { return APISyncService::shared().pendingConflicts().size(); },
    };
}

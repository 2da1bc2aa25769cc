/*
 * Joins two injected yes-or-no checks into one answer; live() binds them to the shared service and
 * the cloud-sync switch.
 */
#include "Views/Navigation/IntegrationPresence.h"

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/APISyncService.h"

IntegrationPresence IntegrationPresence::live()
{
    return IntegrationPresence(
        [] {
            const IntegrationService& service = IntegrationService::shared();
            return service.googleConnected() || service.squareConnected() || service.shopifyConnected();
        },
        &APISyncService::isEnabled);
}

IntegrationPresence::IntegrationPresence(Check anyProviderConnected, Check cloudSyncEnabled)
    : m_anyProviderConnected(std::move(anyProviderConnected))
    , m_cloudSyncEnabled(std::move(cloudSyncEnabled))
{
}

bool IntegrationPresence::hasAnyIntegrationConnected() const
{
    // A true from the first check skips the second. Both need a target, since calling an empty
    // std::function throws.
    return m_anyProviderConnected() || m_cloudSyncEnabled();
}

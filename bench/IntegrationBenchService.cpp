/*
 * Builds the service over the struct's own network, keychain and session, which are declared
 * before it and so outlive it.
 */
#include "IntegrationBenchService.h"

IntegrationBenchService::IntegrationBenchService(IntegrationEndpoints endpoints, ModelContainer& container)
{
    service = std::make_unique<IntegrationService>(network, keychain, session, std::move(endpoints),
                                                   ProviderRequestPolicy::realSleeper());
    service->setModelContainer(&container);
    IntegrationService::directOAuthSetting().setValue(true);
}

#pragma once

#include <functional>

// Whether any integration is in use, which decides if the sidebar shows its
// sync status bar: a provider is connected or cloud sync is switched on.
// Both are asked afresh on every call.
class IntegrationPresence {
public:
    using Check = std::function<bool()>;

    // The shared integration service's flags and the cloud-sync switch.
    static IntegrationPresence live();

    IntegrationPresence(Check anyProviderConnected, Check cloudSyncEnabled);

    bool hasAnyIntegrationConnected() const;

private:
    Check m_anyProviderConnected;
    Check m_cloudSyncEnabled;
};

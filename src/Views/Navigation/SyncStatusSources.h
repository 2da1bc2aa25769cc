#pragma once

#include <QStringView>

#include <functional>

// What the sync status bar reads besides the sync manager: the providers'
// connection flags, the network, the cloud-sync switch and the sign-in. Each is asked
// afresh whenever the bar is recomputed; tests hand it fakes.
struct SyncStatusSources {
    // "google", "square" or "shopify".
    std::function<bool(QStringView provider)> providerConnected;
    std::function<bool()> isOnline;
    std::function<bool()> cloudSyncEnabled;
    // Someone is signed in to the backend, which cloud sync needs.
    std::function<bool()> isSignedIn = [] { return true; };

    // The shared integration service, connectivity monitor and cloud-sync switch.
    static SyncStatusSources live();
};

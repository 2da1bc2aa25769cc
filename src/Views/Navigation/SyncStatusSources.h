#pragma once

#include <QStringView>

#include <functional>

// What the sync status bar reads besides the sync manager: the providers'
// connection flags, the network and the cloud-sync switch. Each is asked
// afresh whenever the bar is recomputed; tests hand it fakes.
struct SyncStatusSources {
    // "google", "square" or "shopify".
    std::function<bool(QStringView provider)> providerConnected;
    std::function<bool()> isOnline;
    std::function<bool()> cloudSyncEnabled;

    // The shared integration service, connectivity monitor and cloud-sync switch.
    static SyncStatusSources live();
};

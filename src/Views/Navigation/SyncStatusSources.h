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
    // How many cloud-sync conflicts wait for the user; none when empty.
    std::function<qsizetype()> pendingConflicts = {};

    // The shared integration service, connectivity monitor, cloud-sync
    // switch and cloud sync service.
    static SyncStatusSources live();
};

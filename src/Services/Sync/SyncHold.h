#pragma once

#include <QPointer>

#include <functional>

class SyncManager;

// One run's share of the sync manager's busy state. SyncManager::isSyncing()
// is true while any hold lives, so a run that ends while another still goes
// cannot make the manager look idle. Every run, push or preview load takes
// one from SyncManager::takeHold() for its whole length:
//
//     SyncHold hold = manager.takeHold();
//     manager.setSyncProgress(0);
//     manager.setCurrentOperation(QStringLiteral("Square sync..."));
//     SyncResult result = co_await ...;
//     hold.release([](SyncManager& idle) {
//         idle.setSyncProgress(1.0);
//         idle.setCurrentOperation(std::nullopt);
//     });
//
// Move-only. A hold destroyed without release() (a run torn down early) ends
// its share all the same but puts nothing at rest. A default-constructed or
// moved-from hold holds nothing.
class SyncHold {
public:
    // Puts the progress fields at rest once the manager is idle.
    using AtRest = std::function<void(SyncManager& idle)>;

    SyncHold() = default;
    ~SyncHold();
    SyncHold(SyncHold&& other) noexcept;
    SyncHold& operator=(SyncHold&& other) noexcept;
    SyncHold(const SyncHold&) = delete;
    SyncHold& operator=(const SyncHold&) = delete;

    bool isHeld() const;

    // Ends the hold. When it was the last one, `atRest` runs first and then
    // isSyncing() turns false; while another run still holds the manager the
    // progress, step text and item belong to that run, so `atRest` does not
    // run. Returns whether it was the last. A second call does nothing.
    bool release(const AtRest& atRest = {});

private:
    friend class SyncManager;
    explicit SyncHold(SyncManager& manager);

    // The manager may go first (a test's own); the hold then ends with it.
    QPointer<SyncManager> m_manager;
    bool m_held = false;
};

#pragma once

#include "Platform/UserDefaults.h"

#include <QObject>

// Cloud sync with the maker's backend.
class APISyncService : public QObject {
    Q_OBJECT

public:
    // Posted on NotificationCenter after a sync in which newer server versions
    // replaced local edits; userInfo "count" holds how many (an integer, 1 or more).
    static constexpr const char* kSyncConflictDetected = "syncConflictDetected";

    static APISyncService& shared();

    // The cloud-sync switch ("cloudSync.enabled", off when absent). Read where
    // needed; nothing announces a change of it.
    static bool isEnabled();
    static const Setting<bool>& enabledSetting();

private:
    APISyncService() = default;
};

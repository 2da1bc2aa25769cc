#pragma once

#include "Platform/UserDefaults.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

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

    // The base address of the maker's backend, read anew on every use: the
    // text stored under "cloudSync.serverURL" exactly as stored (no screen
    // writes it; an empty text is an empty address), else the address this
    // build was made with. Callers append a path such as "/api/v1/errors".
    static QString serverURL();
    static const Setting<QString>& serverURLSetting();

    // The bearer token for backend calls: the signed-in user's access token,
    // refreshed when it has expired, else none. Never a failure: a failed
    // refresh is none too, and each caller decides what none means.
    QCoro::Task<std::optional<QString>> getAuthToken();

private:
    APISyncService() = default;
};

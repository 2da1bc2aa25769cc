#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Whether the machine has a usable network path, and the hooks to run when
// the path comes back after a loss. Starts as connected: until the first
// report arrives every reader sees true.
class ConnectivityService : public QObject {
    Q_OBJECT

public:
    static ConnectivityService& shared();

    bool isConnected() const { return m_isConnected; }
    // Hooks are never removed; they run in the order they were appended.
    void appendReconnectHook(std::function<void()> hook);
    // Starts following the system's reachability reports; once per process.
    void start();
    // A reachability report: usable or not.
    void applyPathUpdate(bool satisfied);

Q_SIGNALS:
    void isConnectedChanged(bool connected);

private:
    ConnectivityService() = default;

    bool m_isConnected = true;
    bool m_started = false;
    std::vector<std::function<void()>> m_onReconnect;
};

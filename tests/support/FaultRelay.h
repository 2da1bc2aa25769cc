#pragma once

#include "SyncFaultScript.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A TCP relay on 127.0.0.1 in front of a test peer, for the faults the peer
// cannot make itself: cpp-httplib writes its status line before a body can
// fail, so a connection closed before any reply, or closed after the server
// applied the request, is made here. One request per connection; every
// request draws its fault from the script.
class FaultRelay {
public:
    FaultRelay(int targetPort, SyncFaultScript& script);
    ~FaultRelay();
    FaultRelay(const FaultRelay&) = delete;
    FaultRelay& operator=(const FaultRelay&) = delete;

    // "http://127.0.0.1:<port>".
    QString baseUrl() const;

private:
    void acceptLoop();
    void serve(int client);

    SyncFaultScript& m_script;
    int m_targetPort;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};

#pragma once

#include "Platform/DiscoveryBackend.h"

#include <memory>

// Browses with the Avahi client library on its own polling thread; each
// service found is resolved to an IPv4 address, then reached with a TCP
// connection (given up after 10 s) whose peer is what gets reported.
// Without a running avahi-daemon it reports failed().
class AvahiDiscoveryBackend : public DiscoveryBackend {
    Q_OBJECT

public:
    AvahiDiscoveryBackend();
    ~AvahiDiscoveryBackend() override;

    void browse(const QString& serviceType) override;

private:
    struct State;
    void connectTo(const QString& serviceName, const QString& address, int port);

    std::unique_ptr<State> m_state;
};

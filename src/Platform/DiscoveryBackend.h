#pragma once

#include <QObject>
#include <QString>

#include <memory>

// DNS-SD browsing for one service type, with each service found resolved to
// the address and port a connection reached. Everything it reports arrives
// on the main thread. The print-server client is its one user.
class DiscoveryBackend : public QObject {
    Q_OBJECT

public:
    // How the reached address is written.
    enum class HostKind { HostName, IPv4, IPv6, Other };

    // The desktop's mDNS daemon (Avahi).
    static std::unique_ptr<DiscoveryBackend> makeDefault();

    // Starts browsing, replacing a browse already running.
    virtual void browse(const QString& serviceType) = 0;

Q_SIGNALS:
    // Browsing runs.
    void ready();
    // Browsing stopped for good: no daemon, or it went away.
    void failed();
    // A service of that type was reached at this address and port. The
    // address is as the network gave it, an interface suffix ("%eth0") included.
    void resolved(const QString& serviceName, DiscoveryBackend::HostKind kind, const QString& address, int port);
};

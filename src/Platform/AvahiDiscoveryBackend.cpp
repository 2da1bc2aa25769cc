/*
 * Finds network services through Avahi and reports those that accept a TCP connection. browse()
 * starts a client on Avahi's own polling thread; once the daemon runs, a browser is created, and
 * each new service is resolved to an IPv4 address. That address is posted to the backend's thread,
 * where connectTo() opens a short trial connection and emits resolved() if it succeeds. State is
 * shared with the polling thread, which must be stopped before State is changed or destroyed.
 */
#include "Platform/AvahiDiscoveryBackend.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/thread-watch.h>

#include <chrono>
#include <functional>

namespace {

// How long a trial connection may take before it is dropped.
constexpr std::chrono::seconds kConnectionLimit{10};

}

// Lives on the polling thread's side: Avahi calls back there, and every
// report crosses to the main thread through the backend's QPointer.
struct AvahiDiscoveryBackend::State {
    QPointer<AvahiDiscoveryBackend> owner;
    AvahiThreadedPoll* poll = nullptr;
    AvahiClient* client = nullptr;
    AvahiServiceBrowser* browser = nullptr;
    QByteArray serviceType;

    // Queued even when called on the backend's own thread, as happens when clientChanged() runs
    // inside browse(); signals therefore come after browse() has returned to the event loop. The
    // pointer is checked again on delivery because the backend may be gone by then.
    void post(std::function<void(AvahiDiscoveryBackend&)> report)
    {
        QPointer<AvahiDiscoveryBackend> target = owner;
        QMetaObject::invokeMethod(
            target.data(),
            [target, report = std::move(report)] {
                if (target)
                    report(*target);
            },
            Qt::QueuedConnection);
    }

    // The order matters: stopping the thread first means no callback runs while the client is
    // freed, and the poll goes last because the client uses it. Freeing the client also frees its
    // browser and resolvers, so `browser` is only cleared. Cleared pointers make a second call do
    // nothing. Must not be called from the polling thread, which it waits for.
    void stop()
    {
        if (poll)
            avahi_threaded_poll_stop(poll);
        if (client)
            avahi_client_free(client);
        if (poll)
            avahi_threaded_poll_free(poll);
        poll = nullptr;
        client = nullptr;
        browser = nullptr;
    }

    static void clientChanged(AvahiClient* client, AvahiClientState state, void* context)
    {
        auto* self = static_cast<State*>(context);
        // The running state can be reported more than once; the browser check keeps it to a single
        // browser.
        if (state == AVAHI_CLIENT_FAILURE)
            self->post([](AvahiDiscoveryBackend& backend) { Q_EMIT backend.failed(); });
        else if (state == AVAHI_CLIENT_S_RUNNING && !self->browser)
            self->startBrowser(client);
    }

    // Takes the client as an argument because `client` is not assigned yet when this runs inside
    // avahi_client_new().
    void startBrowser(AvahiClient* running)
    {
        browser = avahi_service_browser_new(running, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, serviceType.constData(),
                                            nullptr, AvahiLookupFlags(0), &State::browseEvent, this);
        if (browser)
            post([](AvahiDiscoveryBackend& backend) { Q_EMIT backend.ready(); });
        else
            post([](AvahiDiscoveryBackend& backend) { Q_EMIT backend.failed(); });
    }

    static void browseEvent(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                            AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                            AvahiLookupResultFlags, void* context)
    {
        auto* self = static_cast<State*>(context);
        if (event == AVAHI_BROWSER_FAILURE) {
            self->post([](AvahiDiscoveryBackend& backend) { Q_EMIT backend.failed(); });
            return;
        }
        // Removals and end-of-list events are ignored, so a service that goes away is not
        // reported. Browsing covers all interfaces, so one service seen on two of them is resolved
        // twice.
        if (event != AVAHI_BROWSER_NEW)
            return;
        // Freed by the resolve callback.
        avahi_service_resolver_new(self->client, interface, protocol, name, type, domain, AVAHI_PROTO_INET,
                                   AvahiLookupFlags(0), &State::resolveEvent, self);
    }

    static void resolveEvent(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                             const char* name, const char*, const char*, const char*, const AvahiAddress* address,
                             uint16_t port, AvahiStringList*, AvahiLookupResultFlags, void* context)
    {
        auto* self = static_cast<State*>(context);
        if (event == AVAHI_RESOLVER_FOUND && address) {
            char text[AVAHI_ADDRESS_STR_MAX] = {};
            avahi_address_snprint(text, sizeof text, address);
            // Copied into strings because Avahi's name and the local buffer are gone by the time
            // the posted report runs.
            const QString serviceName = QString::fromUtf8(name);
            const QString addressText = QString::fromLatin1(text);
            self->post([serviceName, addressText, port](AvahiDiscoveryBackend& backend) {
                backend.connectTo(serviceName, addressText, port);
            });
        }
        // Reached on success and failure alike, since each resolver is used for one answer.
        avahi_service_resolver_free(resolver);
    }
};

AvahiDiscoveryBackend::AvahiDiscoveryBackend()
    : m_state(std::make_unique<State>())
{
    m_state->owner = this;
}

AvahiDiscoveryBackend::~AvahiDiscoveryBackend()
{
    // The polling thread holds a raw pointer to State, so it must end before m_state is destroyed.
    m_state->stop();
}

void AvahiDiscoveryBackend::browse(const QString& serviceType)
{
    // A new search replaces the running one; the service type is written only after the old thread
    // has stopped.
    m_state->stop();
    m_state->serviceType = serviceType.toUtf8();
    m_state->poll = avahi_threaded_poll_new();
    if (!m_state->poll) {
        // Deferred to the event loop, so failed() is not emitted while the caller is still inside
        // browse().
        QTimer::singleShot(0, this, [this] { Q_EMIT failed(); });
        return;
    }
    int error = 0;
    // The client calls clientChanged() before it returns, on this thread,
    // when the daemon is already running.
    m_state->client = avahi_client_new(avahi_threaded_poll_get(m_state->poll), AvahiClientFlags(0),
                                       &State::clientChanged, m_state.get(), &error);
    // The thread starts only after the client exists and is stored, so browseEvent() finds
    // `client` set and creating the client needs no lock.
    if (!m_state->client || avahi_threaded_poll_start(m_state->poll) < 0) {
        m_state->stop();
        QTimer::singleShot(0, this, [this] { Q_EMIT failed(); });
    }
}

// Makes a trial connection to one resolved address. A service that refuses or does not answer in
// time is dropped without a signal.
void AvahiDiscoveryBackend::connectTo(const QString& serviceName, const QString& address, int port)
{
    auto* socket = new QTcpSocket(this);
    // Owned by the socket, so the limit disappears with it once the trial ends.
    auto* limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::connected, this, [this, socket, serviceName] {
        const QHostAddress peer = socket->peerAddress();
        const bool v4 = peer.protocol() == QAbstractSocket::IPv4Protocol;
        const HostKind kind = v4 ? HostKind::IPv4 : peer.protocol() == QAbstractSocket::IPv6Protocol ? HostKind::IPv6
                                                                                                   : HostKind::Other;
        // Emitted before abort(), which clears the peer address and port. The connection carries
        // no data; it only shows that the service can be reached.
        Q_EMIT resolved(serviceName, kind, peer.toString(), socket->peerPort());
        socket->abort();
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::errorOccurred, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    limit->start(kConnectionLimit);
    socket->connectToHost(QHostAddress(address), quint16(port));
}

#include "FaultRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <optional>

namespace {

// One HTTP message as it came: its head through the blank line, then as
// many body bytes as its Content-Length names. None when the connection
// ended first.
std::optional<QByteArray> readMessage(int socket)
{
    QByteArray message;
    qsizetype headEnd = -1;
    qsizetype wanted = -1;
    char buffer[65536];
    while (wanted < 0 || message.size() < wanted) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            if (wanted < 0)
                return std::nullopt;
            return message;
        }
        message.append(buffer, got);
        if (headEnd < 0 && (headEnd = message.indexOf("\r\n\r\n")) >= 0) {
            qsizetype length = 0;
            for (const QByteArray& line : message.left(headEnd).split('\n')) {
                const qsizetype colon = line.indexOf(':');
                if (colon > 0 && line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0)
                    length = line.mid(colon + 1).trimmed().toLongLong();
            }
            wanted = headEnd + 4 + length;
        }
    }
    return message;
}

bool sendAll(int socket, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t put = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (put <= 0)
            return false;
        sent += put;
    }
    return true;
}

// A connection that goes quiet ends the relay's wait for it, so the
// relay's end never waits on a client that sent nothing.
void limitWaits(int socket)
{
    timeval limit{10, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

int connectTo(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    limitWaits(socket);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

}

FaultRelay::FaultRelay(int targetPort, SyncFaultScript& script) : m_script(script), m_targetPort(targetPort)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listener, 64);
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

FaultRelay::~FaultRelay()
{
    m_stopping = true;
    m_acceptor.join();
    ::close(m_listener);
    const std::lock_guard lock(m_mutex);
    for (std::thread& connection : m_connections)
        connection.join();
}

QString FaultRelay::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FaultRelay::acceptLoop()
{
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        limitWaits(client);
        const std::lock_guard lock(m_mutex);
        m_connections.emplace_back([this, client] { serve(client); });
    }
}

void FaultRelay::serve(int client)
{
    const std::optional<QByteArray> request = readMessage(client);
    if (!request) {
        ::close(client);
        return;
    }
    const SyncFaultScript::Fault fault = m_script.draw();
    if (fault == SyncFaultScript::Fault::CloseBeforeReply) {
        ::close(client);
        return;
    }
    const int server = connectTo(m_targetPort);
    std::optional<QByteArray> reply;
    if (server >= 0 && sendAll(server, *request))
        reply = readMessage(server);
    if (server >= 0)
        ::close(server);
    if (reply && fault != SyncFaultScript::Fault::CloseAfterApplying)
        sendAll(client, *reply);
    ::close(client);
}

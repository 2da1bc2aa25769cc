#include "Platform/HttpSend.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>

// Requests of 33 KB, the size of a push's chunk, posted one after another
// over one kept-alive loopback connection to a peer that reads each whole
// and answers it in one write, as most servers do, and that acknowledges
// what it receives when its kernel sees fit. A body written in pieces
// behind Nagle's algorithm waits for that acknowledgement between its
// pieces, about 40 ms a request; sent at once, a request costs the two
// sides' work alone, the time each iteration reports.
namespace {

constexpr qsizetype kBodyBytes = 33 * 1024;

// The peer: one connection at a time, each request read to the end of its
// body, then "200" with a short body in a single write.
class OneWritePeer {
public:
    OneWritePeer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 4) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~OneWritePeer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }
    quint16 port() const { return m_port; }

private:
    void serve()
    {
        for (;;) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                return;
            while (answerOne(connection)) {
            }
            ::close(connection);
        }
    }

    static bool answerOne(int connection)
    {
        std::string received;
        char buffer[64 * 1024];
        size_t headEnd = std::string::npos;
        size_t bodyBytes = 0;
        while (headEnd == std::string::npos || received.size() < headEnd + 4 + bodyBytes) {
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                return false;
            received.append(buffer, size_t(count));
            if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
                const size_t field = received.find("Content-Length: ");
                bodyBytes = field < headEnd ? std::stoul(received.substr(field + 16)) : 0;
            }
        }
        static const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"ok\":true}";
        return ::send(connection, answer.data(), answer.size(), 0) == ssize_t(answer.size());
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
};

QCoro::Task<bool> post(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(
        HttpSend::start(network, request, QByteArrayLiteral("POST"), body, HttpSend::Repeat::Safe));
    co_await qCoro(reply.get(), &QNetworkReply::finished);
    co_return reply->error() == QNetworkReply::NoError;
}

void BM_PostChunkSizedBodies(benchmark::State& state)
{
    const OneWritePeer peer;
    QNetworkAccessManager network;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/api/v1/sync").arg(peer.port()));
    const QByteArray body(kBodyBytes, 'x');
    // The connection is opened before the measure.
    if (!QCoro::waitFor(post(network, url, body)))
        std::abort();
    for (auto _ : state) {
        if (!QCoro::waitFor(post(network, url, body))) {
            state.SkipWithError("a request failed");
            break;
        }
    }
}
BENCHMARK(BM_PostChunkSizedBodies)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

}

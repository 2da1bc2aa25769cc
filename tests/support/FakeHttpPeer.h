#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace httplib {
class Server;
class DataSink;
}

// A peer for tests: HTTP on 127.0.0.1 at a port of the system's choosing,
// on its own threads. Every route answers as scripted, or as a handler
// computes from the request (404 with no body otherwise), and every request
// is recorded with all its header fields and its query. The backend, the hosted sign-in, the e-mail API and the print
// servers of the tests are instances of it.
class FakeHttpPeer {
public:
    using Fields = QList<std::pair<QByteArray, QByteArray>>;

    struct Request {
        QString method;
        QString path;
        QString contentType;
        QByteArray body;
        // The query as sent, without "?"; empty when there was none.
        QString query;
        // In the order received.
        Fields headers;
        // The path and query exactly as sent, escapes kept.
        QString target;

        // Every value of the field (names compare without regard to case).
        QList<QByteArray> headerValues(QByteArrayView name) const;
    };
    // The requests so far, copied out under the peer's lock. Taken from the
    // copy requests() returns, one request comes by value, so a reference
    // bound to `peer.requests().first()` holds its own copy rather than a
    // part of a list gone at the end of the statement.
    class RequestLog : public QList<Request> {
    public:
        RequestLog(QList<Request> requests) : QList<Request>(std::move(requests)) {}

        const Request& first() const& { return QList<Request>::first(); }
        Request first() const&& { return QList<Request>::first(); }
        const Request& last() const& { return QList<Request>::last(); }
        Request last() const&& { return QList<Request>::last(); }
        const Request& at(qsizetype i) const& { return QList<Request>::at(i); }
        Request at(qsizetype i) const&& { return QList<Request>::at(i); }
        const Request& operator[](qsizetype i) const& { return QList<Request>::at(i); }
        Request operator[](qsizetype i) const&& { return QList<Request>::at(i); }
    };
    struct Answer {
        int status = 200;
        // Any bytes, UTF-8 or not.
        QByteArray body;
        std::chrono::milliseconds delay{0};
        // When above 0, the body is this many bytes of a JSON text that
        // never ends, made piece by piece as it is sent and announced by its
        // length unless `chunked`.
        qint64 streamedBytes = 0;
        bool chunked = false;
        // A JSON body, whole or made piece by piece, goes out gzip-compressed
        // to a client that takes it (Qt does), a streamed one compressed as
        // cpp-httplib chooses; other types go out as they are.
        const char* contentType = "application/json";
        // Extra fields of the answer ("Retry-After", "Location").
        Fields headers{};
        // The answer waits until release() (or the peer's end).
        bool held = false;
        // Nothing is answered: the connection closes once the request has
        // been read and taken, as when a server carried a write out and then
        // failed, or a proxy dropped the connection before the reply.
        bool dropped = false;
        // When set, the body is made piece by piece as it is sent, chunked,
        // each call giving the next piece, until one comes empty; `body` is
        // not sent.
        std::function<QByteArray()> nextPiece{};
        // When 0 or more, `body` is announced whole by its length but the
        // connection closes after this many of its bytes: a reply cut off.
        qint64 cutAfter = -1;
    };

    // Computes the answer to a request from it and the fake's own state; runs
    // on the peer's threads, several at once.
    using Handler = std::function<Answer(const Request&)>;

    FakeHttpPeer();
    virtual ~FakeHttpPeer();
    FakeHttpPeer(const FakeHttpPeer&) = delete;
    FakeHttpPeer& operator=(const FakeHttpPeer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>", to which tests append a path.
    QString baseUrl() const;
    // `method` as sent ("GET", "POST", …); `path` such as "/api/v1/health",
    // or with a query ("/auth/v1/token?grant_type=password") for an answer
    // to that query alone, which comes before the path's own.
    void answer(const QString& method, const QString& path, Answer answer);
    // Drops the answer scripted for `method` and `path`, leaving the request to a handler.
    void forgetAnswer(const QString& method, const QString& path);
    // Every `method` request whose path starts with `pathPrefix` ("/admin/")
    // goes to `handler`, the longest prefix first; an answer scripted for
    // the exact path comes before any handler.
    void route(const QString& method, const QString& pathPrefix, Handler handler);
    RequestLog requests() const;
    // "GET /api/v1/health" for each request so far.
    QStringList requestLines() const;
    // Requests waiting in a held answer.
    int heldCount() const;
    // Lets every held answer go.
    void release();
    // From now on a request carrying "Bearer <token>" is refused with 401,
    // whatever its route, as a server refuses a token it has revoked.
    void revokeBearer(const QByteArray& token);
    // The bytes of streamed bodies written to the network so far.
    qint64 streamedBytesSent() const { return m_streamedBytesSent; }

private:
    Answer answerFor(const Request& request) const;
    bool isRevoked(const Fields& headers) const;
    void record(Request request);
    void waitForRelease();
    bool streamPiece(qint64 offset, qint64 end, httplib::DataSink& sink);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    quint64 m_releaseGeneration = 0;
    int m_held = 0;
    bool m_stopping = false;
    std::map<std::pair<QString, QString>, Answer> m_answers;
    std::map<std::pair<QString, QString>, Handler> m_routes;
    QList<Request> m_requests;
    QList<QByteArray> m_revokedAuthorizations;
    std::atomic<qint64> m_streamedBytesSent{0};
};

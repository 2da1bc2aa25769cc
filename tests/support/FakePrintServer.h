#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace httplib {
class Server;
class DataSink;
}

// Where the application keeps its print servers; tests seed it to point at a fake.
inline const QString kStoredServersKey = QStringLiteral("printServer.servers");

// A print server for tests: HTTP on 127.0.0.1 at a port of the system's
// choosing, on its own thread. Every route answers as scripted (a full,
// healthy server by default) and every request is recorded.
class FakePrintServer {
public:
    struct Request {
        QString method;
        QString path;
        QString contentType;
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        std::chrono::milliseconds delay{0};
        // When above 0, the body is this many bytes of a JSON text that
        // never ends, made piece by piece as it is sent and announced by its
        // length unless `chunked`.
        qint64 streamedBytes = 0;
        bool chunked = false;
        // A chunked JSON body goes out gzip-compressed to a client that
        // takes it (Qt does); other types go out as they are.
        const char* contentType = "application/json";
    };

    FakePrintServer();
    ~FakePrintServer();
    FakePrintServer(const FakePrintServer&) = delete;
    FakePrintServer& operator=(const FakePrintServer&) = delete;

    int port() const { return m_port; }
    // method "GET" or "POST", path such as "/api/v1/health".
    void answer(const QString& method, const QString& path, Answer answer);
    QList<Request> requests() const;
    // The bytes of streamed bodies written to the network so far.
    qint64 streamedBytesSent() const { return m_streamedBytesSent; }
    // "GET /api/v1/health" for each request so far.
    QStringList requestLines() const;

    static QByteArray healthyBody();
    static QByteArray printersBody();

private:
    Answer answerFor(const QString& method, const QString& path) const;
    void record(Request request);
    bool streamPiece(qint64 offset, qint64 end, httplib::DataSink& sink);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::pair<QString, QString>, Answer> m_answers;
    QList<Request> m_requests;
    std::atomic<qint64> m_streamedBytesSent{0};
};

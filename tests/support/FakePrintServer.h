#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace httplib {
class Server;
}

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
    };

    FakePrintServer();
    ~FakePrintServer();
    FakePrintServer(const FakePrintServer&) = delete;
    FakePrintServer& operator=(const FakePrintServer&) = delete;

    int port() const { return m_port; }
    // method "GET" or "POST", path such as "/api/v1/health".
    void answer(const QString& method, const QString& path, Answer answer);
    QList<Request> requests() const;
    // "GET /api/v1/health" for each request so far.
    QStringList requestLines() const;

    static QByteArray healthyBody();
    static QByteArray printersBody();

private:
    Answer answerFor(const QString& method, const QString& path) const;
    void record(Request request);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::pair<QString, QString>, Answer> m_answers;
    QList<Request> m_requests;
};

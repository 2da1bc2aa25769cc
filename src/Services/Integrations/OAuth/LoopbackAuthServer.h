#pragma once

#include "Services/Integrations/OAuth/OAuthError.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <variant>

class QTcpSocket;

// The one-shot listener on 127.0.0.1 that receives a provider's OAuth
// redirect from the user's browser (RFC 8252's loopback redirect). It runs
// in the main thread's event loop and serves connections side by side, so
// a local client that connects and says nothing holds up no one: each
// connection is read up to its blank line or 4096 bytes, and is judged on
// what came within five seconds.
//
// Binding comes before the wait, so a caller opens the browser only once
// something listens. The wait ends once: with the first redirect (a GET
// whose query names "code" or "error") that carries the attempt's state,
// at the time limit, or when stop() is called. A redirect with another
// state gets a failure page (any web page could send one) or, when it is
// that of an attempt a newer Connect replaced, a page pointing to the
// newest window; every other request gets 404; the wait goes on after
// each. The redirect is answered only once the caller has judged it
// (answer()), so the browser's page says what came of it.
class LoopbackAuthServer : public QObject {
    Q_OBJECT

public:
    struct Callback {
        // The redirect's query parameters that carry a value, decoded.
        QMap<QString, QString> params;
        // The port the listener was bound to.
        quint16 actualPort = 0;
    };
    // Ended from outside: the attempt was replaced and reports nothing.
    struct Stopped {};
    using Outcome = std::variant<Callback, OAuthError, Stopped>;

    static constexpr qsizetype kMaxRequestBytes = 4096;
    static constexpr std::chrono::milliseconds kRequestWait{5000};

    // The answers, byte for byte; none carries a length, the connection
    // closes after it. The pages are in the interface language; `reason`
    // goes in as text, never as markup.
    static const QByteArray& notFoundAnswer();
    static QByteArray successAnswer();
    static QByteArray failureAnswer(const QString& reason);
    static QByteArray replacedAnswer();

    explicit LoopbackAuthServer(QObject* parent = nullptr);
    ~LoopbackAuthServer() override;

    // Binds to 127.0.0.1 at `port` (0: any free one) and listens. Fails with
    // "Could not bind to port <port>" when the port is taken or refused,
    // "Could not create socket" when the system has none to give, and
    // "Could not listen" otherwise. At most once per listener.
    std::optional<OAuthError> listen(quint16 port);
    // The state of the attempt this listener serves, and those of the
    // attempts it replaced. Without one, any redirect ends the wait.
    void expectState(const QString& state, const QStringList& replaced);
    // The port bound; 0 before listen() succeeded.
    quint16 actualPort() const { return m_actualPort; }

    // Waits for the outcome, at most `timeout` from this call:
    // "OAuth callback timed out" after that. Call after a successful listen().
    QCoro::Task<Outcome> waitForCallback(std::chrono::milliseconds timeout);
    // Answers the redirect the wait ended with: the success page, or the
    // failure page with `failure`. Nothing when no redirect waits for it.
    void answer(const std::optional<QString>& failure);
    // Ends the wait with Stopped unless it has an outcome already, and
    // closes every socket but the redirect's. Safe to call any number of times.
    void stop();

Q_SIGNALS:
    // The outcome is there; sent from the event loop, never inside a call
    // of this listener.
    void finished();

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void judge(QTcpSocket* socket);
    void complete(Outcome outcome);
    // What a redirect that is not this attempt's is answered; none for the
    // attempt's own.
    std::optional<QByteArray> strayAnswer(const QMap<QString, QString>& params) const;
    void closeAll();

    QTcpServer m_server;
    // The bytes of each connection not judged yet.
    QHash<QTcpSocket*, QByteArray> m_pending;
    // The redirect's connection, until answer().
    QPointer<QTcpSocket> m_redirect;
    QTimer m_timeout;
    quint16 m_actualPort = 0;
    std::optional<QString> m_state;
    QStringList m_replacedStates;
    std::optional<Outcome> m_outcome;
};

/*
 * Receives one OAuth redirect on a loopback port and hands it to a waiting coroutine. A caller
 * uses listen(), then waitForCallback(), and answer() once it has judged the redirect;
 * expectState() has to come before the redirect does for its state to be checked. Each connection
 * passes from accept() through readFrom() to judge(), with its bytes in m_pending until it is
 * judged. The redirect, the time limit and stop() all meet in complete(), which keeps the first
 * outcome and lets finished() wake the waiter.
 */
#include "Services/Integrations/OAuth/LoopbackAuthServer.h"

#include "Platform/ConstantTime.h"
#include "Services/Integrations/IntegrationLogger.h"
#include "Services/Integrations/OAuth/LoopbackRequest.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QTcpSocket>

namespace {

// A page the browser shows in the interface language, UTF-8; the texts go in
// escaped, so a provider's error text is never read as markup.
QByteArray loopbackPage(const QString& heading, const QString& detail)
{
    const QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Quenbridge</title>"
                                        "</head><body style=\"background:#0A0A0A;color:#F59E0B;font-family:monospace;"
                                        "text-align:center;padding-top:80px\">\n<h2>")
        + heading.toHtmlEscaped() + QStringLiteral("</h2><p>") + detail.toHtmlEscaped()
        + QStringLiteral("</p>\n</body></html>");
    return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n\r\n")
        + page.toUtf8();
}

}

const QByteArray& LoopbackAuthServer::notFoundAnswer()
{
    static const QByteArray answer = QByteArrayLiteral("HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n");
    return answer;
}

QByteArray LoopbackAuthServer::successAnswer()
{
    return loopbackPage(tr("Connected — you can close this window"), tr("Quenbridge has the connection."));
}

QByteArray LoopbackAuthServer::failureAnswer(const QString& reason)
{
    // `reason` is put in unescaped, as loopbackPage() escapes the whole heading; escaping it here
    // as well would show entities to the reader.
    return loopbackPage(tr("Authorization failed: %1").arg(reason),
                        tr("Nothing was connected. You can close this window and try again from Quenbridge."));
}

QByteArray LoopbackAuthServer::replacedAnswer()
{
    return loopbackPage(tr("This window was replaced by a newer one"),
                        tr("Nothing was connected here. Finish the connection in the newest window Quenbridge "
                           "opened."));
}

void LoopbackAuthServer::expectState(const QString& state, const QStringList& replaced)
{
    m_state = state;
    m_replacedStates = replaced;
}

LoopbackAuthServer::LoopbackAuthServer(QObject* parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this,
            [this] { complete(OAuthError::serverFailed(tr("OAuth callback timed out"))); });
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackAuthServer::accept);
}

LoopbackAuthServer::~LoopbackAuthServer()
{
    closeAll();
}

std::optional<OAuthError> LoopbackAuthServer::listen(quint16 port)
{
    if (m_server.listen(QHostAddress::LocalHost, port)) {
        // With `port` 0 the system picks one, so the port is read back from the server.
        m_actualPort = m_server.serverPort();
        return std::nullopt;
    }
    switch (m_server.serverError()) {
    case QAbstractSocket::AddressInUseError:
    case QAbstractSocket::SocketAccessError:
        return OAuthError::serverFailed(tr("Could not bind to port %1").arg(port));
    case QAbstractSocket::SocketResourceError:
        return OAuthError::serverFailed(tr("Could not create socket"));
    default:
        return OAuthError::serverFailed(tr("Could not listen"));
    }
}

QCoro::Task<LoopbackAuthServer::Outcome> LoopbackAuthServer::waitForCallback(std::chrono::milliseconds timeout)
{
    // An outcome may be there before the wait starts, and its finished() already sent; waiting for
    // the signal then would not end.
    if (!m_outcome) {
        m_timeout.start(timeout);
        co_await qCoro(this, &LoopbackAuthServer::finished);
    }
    co_return *m_outcome;
}

void LoopbackAuthServer::stop()
{
    complete(Stopped{});
}

void LoopbackAuthServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Passes ownership from the server to this listener, which frees the socket at the latest
        // when it is destroyed, unless answer() releases it first.
        socket->setParent(this);
        m_pending.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A peer that closes before its blank line is judged on what it sent.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            judge(socket);
            socket->deleteLater();
        });
        QTimer::singleShot(kRequestWait, socket, [this, socket] { judge(socket); });
        // Bytes that arrived before readyRead was connected would send no signal here, so they are
        // read at once.
        readFrom(socket);
    }
}

void LoopbackAuthServer::readFrom(QTcpSocket* socket)
{
    const auto pending = m_pending.find(socket);
    if (pending == m_pending.end())
        return;
    // Reads at most what is left of the limit: with 4000 bytes held, 96 more.
    pending->append(socket->read(kMaxRequestBytes - pending->size()));
    if (pending->size() >= kMaxRequestBytes || pending->contains("\r\n\r\n"))
        judge(socket);
}

void LoopbackAuthServer::judge(QTcpSocket* socket)
{
    const auto pending = m_pending.find(socket);
    if (pending == m_pending.end())
        return;
    const QByteArray bytes = *pending;
    // Taken out first, so that the timer, a late read or the disconnected signal that closing sets
    // off finds nothing and a connection is judged only once.
    m_pending.erase(pending);
    if (bytes.size() >= kMaxRequestBytes)
        qCWarning(integrationLogger) << "A request to the OAuth listener filled its 4096 bytes and may be cut short";
    const LoopbackRequest request = bytes.isEmpty() ? LoopbackRequest{LoopbackRequest::Verdict::Drop, {}}
                                                    : LoopbackRequest::parse(bytes);
    // The redirect waits for its answer until the caller has judged it;
    // the first one ends the wait, so no other can come to take its place.
    std::optional<QByteArray> reply;
    if (request.verdict == LoopbackRequest::Verdict::Redirect && !m_outcome) {
        reply = strayAnswer(request.params);
        if (!reply) {
            // The socket has left m_pending by now, so closeAll() inside complete() does not abort
            // it and answer() can still write to it.
            m_redirect = socket;
            complete(Callback{request.params, m_actualPort});
            return;
        }
    } else if (request.verdict == LoopbackRequest::Verdict::NotFound) {
        reply = notFoundAnswer();
    }
    if (reply && socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(*reply);
        socket->flush();
    }
    socket->disconnectFromHost();
}

std::optional<QByteArray> LoopbackAuthServer::strayAnswer(const QMap<QString, QString>& params) const
{
    if (!m_state)
        return std::nullopt;
    const QByteArray state = params.value(QStringLiteral("state")).toUtf8();
    // Both tests are needed: a redirect without a state never matches, whatever state is expected.
    if (params.contains(QStringLiteral("state")) && equalInConstantTime(state, m_state->toUtf8()))
        return std::nullopt;
    for (const QString& replaced : m_replacedStates) {
        if (params.contains(QStringLiteral("state")) && equalInConstantTime(state, replaced.toUtf8()))
            return replacedAnswer();
    }
    return failureAnswer(tr("the request did not come from the connection Quenbridge is waiting for"));
}

void LoopbackAuthServer::answer(const std::optional<QString>& failure)
{
    // Cleared before use, so a second call does nothing; the pointer is null too if the browser's
    // side has closed and the socket was deleted.
    QTcpSocket* socket = m_redirect;
    m_redirect.clear();
    if (!socket)
        return;
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->write(failure ? failureAnswer(*failure) : successAnswer());
        socket->flush();
    }
    // It outlives this listener, which its caller may drop right away, until
    // the page has gone out.
    socket->setParent(nullptr);
    // The handler from accept() goes away with this listener, so the socket gets one of its own to
    // delete it.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    // An already closed socket sends no further disconnected signal and would leak without this.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void LoopbackAuthServer::complete(Outcome outcome)
{
    // Runs even when an outcome exists, so stop() after a redirect still closes what is left,
    // while the earlier outcome stands.
    closeAll();
    if (m_outcome)
        return;
    m_outcome = std::move(outcome);
    m_timeout.stop();
    // From the event loop: the waiting attempt may end and release this
    // listener, which must not happen inside its own handlers.
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(); });
}

void LoopbackAuthServer::closeAll()
{
    m_server.close();
    // Connections not judged yet go unanswered; answered ones finish sending.
    const QList<QTcpSocket*> unjudged = m_pending.keys();
    // Emptied before the aborts: abort() sends disconnected, whose handler calls judge(), and that
    // must find nothing left to judge.
    m_pending.clear();
    for (QTcpSocket* socket : unjudged) {
        socket->abort();
        socket->deleteLater();
    }
}

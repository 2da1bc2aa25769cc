#include "LoopbackBrowser.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

LoopbackBrowser::LoopbackBrowser() = default;

LoopbackBrowser::~LoopbackBrowser() = default;

bool LoopbackBrowser::open(const QUrl& page)
{
    opened.append(page);
    const std::optional<QString> redirect = consent ? consent(page) : std::nullopt;
    if (redirect) {
        const QUrl back(queryItem(page, QStringLiteral("redirect_uri")));
        const quint16 port = quint16(back.port());
        followOnceEarlierVisitsEnd(port, redirectRequest(port, *redirect));
    }
    return true;
}

std::shared_ptr<LoopbackBrowser::Visit> LoopbackBrowser::send(quint16 port, const QByteArray& bytes)
{
    auto visit = std::make_shared<Visit>();
    visit->sent = bytes;
    auto socket = std::make_unique<QTcpSocket>();
    QTcpSocket* raw = socket.get();
    QObject::connect(raw, &QTcpSocket::connected, raw, [raw, bytes] {
        if (!bytes.isEmpty())
            raw->write(bytes);
    });
    QObject::connect(raw, &QTcpSocket::readyRead, raw, [raw, visit] { visit->answer += raw->readAll(); });
    const auto ended = [raw, visit] {
        visit->answer += raw->readAll();
        visit->closed = true;
    };
    QObject::connect(raw, &QTcpSocket::disconnected, raw, ended);
    // Refused, or reset before closing.
    QObject::connect(raw, &QTcpSocket::errorOccurred, raw, ended);
    raw->connectToHost(QHostAddress::LocalHost, port);
    m_sockets.push_back(std::move(socket));
    m_visits.append(visit);
    return visit;
}

void LoopbackBrowser::followOnceEarlierVisitsEnd(quint16 port, const QByteArray& request)
{
    // Visits that send something end with their answer; silent ones never do.
    QList<std::shared_ptr<Visit>> earlier = m_visits;
    earlier.removeIf([](const std::shared_ptr<Visit>& visit) { return visit->sent.isEmpty(); });
    auto* poll = new QTimer(m_owner.get());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, port, request, earlier] {
        for (const std::shared_ptr<Visit>& visit : earlier) {
            if (!visit->closed)
                return;
        }
        poll->stop();
        poll->deleteLater();
        send(port, request);
    });
    poll->start();
}

QString LoopbackBrowser::queryItem(const QUrl& page, const QString& name)
{
    return QUrlQuery(page).queryItemValue(name, QUrl::FullyDecoded);
}

QByteArray LoopbackBrowser::redirectRequest(quint16 port, const QString& query)
{
    return "GET /?" + query.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
           + "\r\nAccept: text/html\r\nUser-Agent: Mozilla/5.0\r\n\r\n";
}

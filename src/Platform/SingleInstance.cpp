#include "Platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcInstance, "com.marrowindgear.quenbridge.SingleInstance")

namespace {

constexpr int kConnectTimeoutMs = 1000;
// A URL handed over is one short line; anything longer is not ours.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
// sun_path holds 108 bytes with its terminating zero.
constexpr qsizetype kMaxSocketPathBytes = 100;

}

QString SingleInstance::defaultServerName()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString name = QStringLiteral("quenbridge-")
        + QString::fromLatin1(
            QCryptographicHash::hash(dataFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    // Not the temporary folder: a second launch with another TMPDIR would
    // miss the first and open the same store. The user's runtime folder is
    // private and the same for every launch of one session; without one,
    // the data folder itself is.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = dataFolder;
        QDir().mkpath(folder);
    }
    const QString path = QDir(folder).filePath(name);
    // A socket path must fit sockaddr_un; a name alone Qt places itself.
    return path.toUtf8().size() < kMaxSocketPathBytes ? path : name;
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomePrimaryOrForward(const QList<QUrl>& urls)
{
    if (forward(urls))
        return false;
    // Nobody answered: a socket file left by a crashed instance must go first.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcInstance) << "Cannot receive URLs from later launches:" << m_server->errorString();
        return true;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

bool SingleInstance::forward(const QList<QUrl>& urls)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    for (const QUrl& url : urls)
        socket.write(url.toEncoded() + '\n');
    socket.flush();
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        Q_EMIT handOverReceived();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QUrl url = QUrl::fromEncoded(socket->readLine().trimmed(), QUrl::StrictMode);
                if (url.isValid() && !url.isRelative())
                    Q_EMIT urlReceived(url);
            }
            if (socket->bytesAvailable() > kMaxMessageBytes)
                socket->abort();
        });
    }
}

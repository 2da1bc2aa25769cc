#include "Services/Printing/PrintServerService.h"

#include "Platform/DiscoveryBackend.h"
#include "Platform/HttpSend.h"
#include "Platform/UserDefaults.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <vector>

Q_LOGGING_CATEGORY(lcPrintServer, "MRW.Quenbridge.PrintServer")

using namespace std::chrono_literals;
using PrintServerWire::Json;

struct PrintServerService::Exchange {
    // The HTTP status and whole body of an answer; none when `failure` says
    // why no whole answer came.
    std::optional<int> status;
    QByteArray body;
    std::optional<PrintServerError> failure;
};

namespace {

const QString kStoredServersKey = QStringLiteral("printServer.servers");
const QString kServiceType = QStringLiteral("_quenbridge-print._tcp");
constexpr std::chrono::seconds kDefaultTimeout = 5s;
constexpr std::chrono::seconds kHealthTimeout = 5s;
constexpr std::chrono::seconds kPrintersTimeout = 120s;
constexpr std::chrono::seconds kPrintTimeout = 15s;
// No answer of a print server comes near this; a larger one is refused
// unread rather than held in memory.
constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
// What Qt may hold of a reply before it is read; reading goes on as it arrives.
constexpr qint64 kReplyReadBufferBytes = 256 * 1024;
// The most of a body a debug line shows.
constexpr qsizetype kLoggedBodyBytes = 4096;

// The request address, built part by part so that a host holding "/", "?",
// "@" or a space cannot send the request elsewhere; none when the host is no
// host name or address literal, or the port no TCP port.
std::optional<QUrl> requestUrl(const PrintServerConfig& server, const QString& path)
{
    if (server.port < 0 || server.port > 65535)
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(server.host, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    url.setPort(int(server.port));
    url.setPath(path, QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

// The start of a body as text for the log, when it is UTF-8 that far: a
// character cut at the end is left out, not counted as an error.
std::optional<QString> loggedBodyText(const QByteArray& body)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(QByteArrayView(body).first(std::min(body.size(), kLoggedBodyBytes)));
    if (decoder.hasError())
        return std::nullopt;
    if (body.size() > kLoggedBodyBytes)
        text += QStringLiteral("… (%1 bytes)").arg(body.size());
    return text;
}

QString discoveredHostText(DiscoveryBackend::HostKind kind, const QString& address)
{
    switch (kind) {
    case DiscoveryBackend::HostKind::IPv4: {
        const QString beforeZone = address.section(u'%', 0, 0);
        return beforeZone.isEmpty() ? address : beforeZone;
    }
    case DiscoveryBackend::HostKind::IPv6:
        return u'[' + address + u']';
    case DiscoveryBackend::HostKind::HostName:
    case DiscoveryBackend::HostKind::Other:
        break;
    }
    return address;
}

template <typename T>
PrintServerResult<std::optional<T>> decodeReply(const QByteArray& body, bool nullIsAbsent)
{
    const std::optional<Json> document = PrintServerWire::parse(body);
    if (!document)
        return PrintServerError::of(PrintServerError::Kind::Decoding, QStringLiteral("not JSON"));
    if (document->is_null() && nullIsAbsent)
        return std::optional<T>();
    std::optional<T> value = T::decode(*document);
    if (!value)
        return PrintServerError::of(PrintServerError::Kind::Decoding,
                                    QStringLiteral("a field is missing or of the wrong type"));
    return value;
}

}

PrintServerService& PrintServerService::shared()
{
    static PrintServerService service(DiscoveryBackend::makeDefault());
    return service;
}

PrintServerService::PrintServerService(std::unique_ptr<DiscoveryBackend> discovery,
                                       std::chrono::milliseconds retryInterval,
                                       std::chrono::milliseconds longestTimeout, QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_discovery(std::move(discovery))
    , m_longestTimeout(longestTimeout)
{
    m_network->setTransferTimeout(transferTimeout(kDefaultTimeout));
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(retryInterval);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { retryOffline(m_retryGeneration); });
    if (m_discovery) {
        connect(m_discovery.get(), &DiscoveryBackend::ready, this, [this] { setIsDiscovering(true); });
        connect(m_discovery.get(), &DiscoveryBackend::failed, this, [this] { setIsDiscovering(false); });
        connect(m_discovery.get(), &DiscoveryBackend::resolved, this,
                [this](const QString& name, DiscoveryBackend::HostKind kind, const QString& address, int port) {
                    const QString host = discoveredHostText(kind, address);
                    qCCritical(lcPrintServer, "Discovered %s at %s:%ld", qUtf8Printable(name), qUtf8Printable(host),
                               long(port));
                    addDiscovered(name, host, port);
                });
    }
}

PrintServerService::~PrintServerService() = default;

void PrintServerService::start()
{
    loadServers();
    startDiscovery();
    refreshAllServers();
    startRetryLoop();
}

QString PrintServerService::canonicalId(const QString& serverId, const QString& printerName)
{
    return QStringLiteral("server:") + serverId + u':' + printerName;
}

std::optional<std::pair<QString, QString>> PrintServerService::parseCanonicalId(const QString& identifier)
{
    // Two pieces are cut at colons, empty ones dropped; the rest after the
    // second is the printer name, colons and all.
    QStringList pieces;
    qsizetype position = 0;
    while (pieces.size() < 2) {
        const qsizetype colon = identifier.indexOf(u':', position);
        if (colon < 0)
            break;
        if (colon > position)
            pieces.append(identifier.mid(position, colon - position));
        position = colon + 1;
    }
    if (pieces.size() < 2)
        return std::nullopt;
    const QString rest = identifier.mid(position);
    if (rest.isEmpty() || pieces.first() != u"server")
        return std::nullopt;
    return std::pair{pieces.at(1), rest};
}

void PrintServerService::setServers(QList<PrintServerConfig> servers)
{
    if (servers == m_servers)
        return;
    m_servers = std::move(servers);
    Q_EMIT serversChanged();
}

void PrintServerService::setIsDiscovering(bool discovering)
{
    if (discovering == m_isDiscovering)
        return;
    m_isDiscovering = discovering;
    Q_EMIT isDiscoveringChanged();
}

void PrintServerService::loadServers()
{
    const QByteArray stored = UserDefaults::store().value(kStoredServersKey).toString().toUtf8();
    const std::optional<Json> document = PrintServerWire::parse(stored);
    if (!document || !document->is_array())
        return;
    QList<PrintServerConfig> servers;
    for (const Json& element : *document) {
        std::optional<PrintServerConfig> server = PrintServerConfig::fromStored(element);
        if (!server)
            return;
        servers.append(std::move(*server));
    }
    setServers(std::move(servers));
}

void PrintServerService::saveServers() const
{
    Json list = Json::array();
    for (const PrintServerConfig& server : m_servers) {
        if (!server.isDiscovered)
            list.push_back(server.toStored());
    }
    UserDefaults::store().setValue(kStoredServersKey, QString::fromStdString(list.dump()));
}

void PrintServerService::addKept(PrintServerConfig server)
{
    server.isDiscovered = false;
    m_servers.append(server);
    Q_EMIT serversChanged();
    saveServers();
    refreshServer(server);
}

void PrintServerService::addServer(const PrintServerConfig& server)
{
    const bool kept = std::any_of(m_servers.cbegin(), m_servers.cend(),
                                  [&](const PrintServerConfig& entry) { return entry.id == server.id; });
    if (!kept)
        addKept(server);
}

void PrintServerService::adoptDiscovered(const PrintServerConfig& server)
{
    const bool kept = std::any_of(m_servers.cbegin(), m_servers.cend(), [&](const PrintServerConfig& entry) {
        return entry.host == server.host && entry.port == server.port;
    });
    if (!kept)
        addKept(server);
}

void PrintServerService::removeServer(const PrintServerConfig& server)
{
    if (m_servers.removeIf([&](const PrintServerConfig& entry) { return entry.id == server.id; }) > 0)
        Q_EMIT serversChanged();
    m_printersByServer.remove(server.id);
    Q_EMIT printersByServerChanged();
    m_serverHealth.remove(server.id);
    Q_EMIT serverHealthChanged();
    saveServers();
}

QCoro::Task<bool> PrintServerService::refreshServer(PrintServerConfig server)
{
    QPointer<PrintServerService> self(this);
    qCInfo(lcPrintServer, "Health check: %s/api/v1/health", qUtf8Printable(server.baseURL()));
    const auto health =
        co_await get<PrintServerHealth>(server, QStringLiteral("/api/v1/health"), kHealthTimeout, false);
    if (!self)
        co_return false;
    if (!health) {
        qCInfo(lcPrintServer, "Health FAILED for %s: %s", qUtf8Printable(server.baseURL()),
               qUtf8Printable(health.error().description()));
        m_serverHealth.remove(server.id);
        Q_EMIT serverHealthChanged();
        co_return false;
    }
    const PrintServerHealth& answer = *health.value();
    qCInfo(lcPrintServer, "Health OK: %s, %ld printers, v%s", qUtf8Printable(answer.status), long(answer.printers),
           qUtf8Printable(answer.version));
    m_serverHealth.insert(server.id, answer);
    Q_EMIT serverHealthChanged();

    const auto printers =
        co_await get<PrintersListResponse>(server, QStringLiteral("/api/v1/printers"), kPrintersTimeout, true);
    if (!self)
        co_return true;
    if (printers && printers.value()) {
        m_printersByServer.insert(server.id, printers.value()->printers);
        Q_EMIT printersByServerChanged();
    }
    co_return true;
}

QCoro::Task<> PrintServerService::refreshAllServers()
{
    std::vector<QCoro::Task<bool>> refreshes;
    for (const PrintServerConfig& server : QList(m_servers))
        refreshes.push_back(refreshServer(server));
    for (QCoro::Task<bool>& refresh : refreshes)
        co_await refresh;
}

void PrintServerService::startRetryLoop()
{
    ++m_retryGeneration;
    m_retryTimer.start();
}

QCoro::Task<> PrintServerService::retryOffline(quint64 generation)
{
    QList<PrintServerConfig> offline;
    for (const PrintServerConfig& server : std::as_const(m_servers)) {
        if (!m_serverHealth.contains(server.id))
            offline.append(server);
    }
    if (!offline.isEmpty()) {
        qCInfo(lcPrintServer, "Retrying %ld offline server(s)...", long(offline.size()));
        QPointer<PrintServerService> self(this);
        std::vector<QCoro::Task<bool>> refreshes;
        for (const PrintServerConfig& server : offline)
            refreshes.push_back(refreshServer(server));
        for (QCoro::Task<bool>& refresh : refreshes)
            co_await refresh;
        if (!self)
            co_return;
    }
    // A newer loop replaced this one while it waited.
    if (generation == m_retryGeneration)
        m_retryTimer.start();
}

QList<PrintServerService::ServerPrinter> PrintServerService::allServerPrinters() const
{
    QList<ServerPrinter> printers;
    for (const PrintServerConfig& server : m_servers) {
        for (const PrintServerPrinter& printer : m_printersByServer.value(server.id))
            printers.append({canonicalId(server.id, printer.name),
                             u'[' + server.displayName + QStringLiteral("] ") + printer.displayName, printer,
                             server.id});
    }
    return printers;
}

void PrintServerService::startDiscovery()
{
    setIsDiscovering(true);
    if (m_discovery)
        m_discovery->browse(kServiceType);
}

void PrintServerService::addDiscovered(const QString& name, const QString& host, int port)
{
    const bool known = std::any_of(m_discoveredServers.cbegin(), m_discoveredServers.cend(),
                                   [&](const PrintServerConfig& entry) { return entry.host == host && entry.port == port; });
    if (known)
        return;
    m_discoveredServers.append(PrintServerConfig::make(name, host, port, true));
    Q_EMIT discoveredServersChanged();
}

QCoro::Task<PrintServerResult<PrintBatchResponse>>
PrintServerService::submitBatch(QString serverId, QString printerName, QList<Label> labels, QString jobName)
{
    const auto server = std::find_if(m_servers.cbegin(), m_servers.cend(),
                                     [&](const PrintServerConfig& entry) { return entry.id == serverId; });
    if (server == m_servers.cend())
        co_return PrintServerError::of(PrintServerError::Kind::ServerNotFound);
    Json labelList = Json::array();
    for (const Label& label : labels)
        labelList.push_back(
            {{"html", label.html.toStdString()}, {"width_points", label.widthPoints}, {"height_points", label.heightPoints}});
    const Json body = {{"printer_name", printerName.toStdString()}, {"labels", labelList}, {"job_name", jobName.toStdString()}};
    const auto reply = co_await post<PrintBatchResponse>(*server, QStringLiteral("/api/v1/print/batch"), body);
    if (!reply)
        co_return reply.error();
    co_return *reply.value();
}

QCoro::Task<PrintServerResult<PrintJobResponse>>
PrintServerService::submitLabel(QString serverId, std::optional<QString> printerName, QString html,
                                double widthPoints, double heightPoints, QString jobName, std::optional<QString>,
                                bool)
{
    const auto server = std::find_if(m_servers.cbegin(), m_servers.cend(),
                                     [&](const PrintServerConfig& entry) { return entry.id == serverId; });
    if (server == m_servers.cend())
        co_return PrintServerError::of(PrintServerError::Kind::ServerNotFound);
    Json body = {{"html", html.toStdString()},
                 {"width_points", widthPoints},
                 {"height_points", heightPoints},
                 {"job_name", jobName.toStdString()}};
    if (printerName)
        body["printer_name"] = printerName->toStdString();
    const auto reply = co_await post<PrintJobResponse>(*server, QStringLiteral("/api/v1/print/label"), body);
    if (!reply)
        co_return reply.error();
    co_return *reply.value();
}

QCoro::Task<bool> PrintServerService::testConnection(QString host, qint64 port)
{
    const PrintServerConfig probe = PrintServerConfig::make(QStringLiteral("test"), host, port, false);
    const auto health = co_await get<PrintServerHealth>(probe, QStringLiteral("/api/v1/health"), kHealthTimeout, true);
    co_return health && health.value().has_value();
}

template <typename T>
QCoro::Task<PrintServerResult<std::optional<T>>> PrintServerService::get(PrintServerConfig server, QString path,
                                                                           std::chrono::seconds timeout,
                                                                           bool nullIsAbsent)
{
    const QString urlText = server.baseURL() + path;
    const std::optional<QUrl> url = requestUrl(server, path);
    if (!url) {
        qCDebug(lcPrintServer, "Bad URL: %s", qUtf8Printable(urlText));
        co_return PrintServerError::of(PrintServerError::Kind::BadResponse);
    }
    qCDebug(lcPrintServer, "GET %s", qUtf8Printable(url->toString()));
    QNetworkRequest request(*url);
    request.setTransferTimeout(transferTimeout(timeout));
    const Exchange exchange = co_await send(request, "GET", {});
    if (exchange.failure)
        co_return *exchange.failure;
    qCDebug(lcPrintServer, "Response %ld (%ld bytes)", long(*exchange.status), long(exchange.body.size()));
    // The text is made only for a reader of the debug log.
    if (lcPrintServer().isDebugEnabled()) {
        if (const std::optional<QString> text = loggedBodyText(exchange.body))
            qCDebug(lcPrintServer, "Body: %s", qUtf8Printable(*text));
    }
    if (std::optional<PrintServerError> rejected = checkResponse(exchange))
        co_return *rejected;
    co_return decodeReply<T>(exchange.body, nullIsAbsent);
}

template <typename T>
QCoro::Task<PrintServerResult<std::optional<T>>> PrintServerService::post(PrintServerConfig server, QString path,
                                                                            Json body)
{
    const std::optional<QUrl> url = requestUrl(server, path);
    if (!url)
        co_return PrintServerError::of(PrintServerError::Kind::BadResponse);
    QNetworkRequest request(*url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(transferTimeout(kPrintTimeout));
    std::string json;
    try {
        json = body.dump();
    } catch (const Json::exception& error) {
        co_return PrintServerError::of(PrintServerError::Kind::Encoding, QString::fromUtf8(error.what()));
    }
    const Exchange exchange = co_await send(request, "POST", QByteArray::fromStdString(json));
    if (exchange.failure)
        co_return *exchange.failure;
    if (std::optional<PrintServerError> rejected = checkResponse(exchange))
        co_return *rejected;
    co_return decodeReply<T>(exchange.body, false);
}

QCoro::Task<PrintServerService::Exchange> PrintServerService::send(QNetworkRequest request, QByteArray verb,
                                                                    QByteArray body)
{
    // Bodies come as they are: the limit below then counts what is read, and
    // a small compressed reply cannot unpack into a flood.
    request.setRawHeader("Accept-Encoding", "identity");
    // A print job goes out once: a server that printed it and then lost the
    // connection would otherwise get it again and print every label twice.
    QNetworkReply* reply = verb == "GET"
        ? m_network->get(request)
        : HttpSend::start(*m_network, request, verb, body, HttpSend::Repeat::Never);
    // The body is taken as it arrives, so that Qt holds little of it, and a
    // reply that announces or reaches more than the limit is cut off there.
    // The abort is queued: aborting finishes the reply, which must not
    // happen inside its own signal.
    reply->setReadBufferSize(kReplyReadBufferBytes);
    auto received = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    const auto refuse = [reply, tooLarge] {
        if (*tooLarge)
            return;
        *tooLarge = true;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuse] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxReplyBytes)
            refuse();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, received, tooLarge, refuse] {
        if (*tooLarge)
            return;
        received->append(reply->readAll());
        if (received->size() > kMaxReplyBytes)
            refuse();
    });
    co_await qCoro(reply, &QNetworkReply::finished);
    reply->deleteLater();
    Exchange exchange;
    if (*tooLarge) {
        qCDebug(lcPrintServer, "Reply refused: larger than %ld bytes", long(kMaxReplyBytes));
        exchange.failure = PrintServerError::of(PrintServerError::Kind::BadResponse);
        co_return exchange;
    }
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::OperationCanceledError) {
        // Nothing else cancels a request than its transfer time-out.
        exchange.failure = PrintServerError::of(PrintServerError::Kind::TimedOut);
    } else if (HttpSend::replyLost(*reply)) {
        exchange.failure = PrintServerError::of(PrintServerError::Kind::ReplyLost);
    } else if (const bool networkFailed = error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError;
               networkFailed || !status.isValid()) {
        exchange.failure = PrintServerError::of(PrintServerError::Kind::Transport, reply->errorString());
    } else {
        // Qt reports a 409 as an error too; an HTTP status means the server
        // answered. A success whose body Qt could not take whole (a broken
        // chunk) is no answer to decode.
        exchange.status = status.toInt();
        exchange.body = std::move(*received);
        exchange.body.append(reply->readAll());
        const bool success = *exchange.status >= 200 && *exchange.status <= 299;
        if (exchange.body.size() > kMaxReplyBytes || (success && error != QNetworkReply::NoError))
            exchange.failure = PrintServerError::of(PrintServerError::Kind::BadResponse);
    }
    co_return exchange;
}

int PrintServerService::transferTimeout(std::chrono::milliseconds timeout) const
{
    return int(std::min(timeout, m_longestTimeout).count());
}

std::optional<PrintServerError> PrintServerService::checkResponse(const Exchange& exchange)
{
    const int status = exchange.status.value_or(0);
    if (status >= 200 && status <= 299)
        return std::nullopt;
    if (status == 409) {
        if (const std::optional<Json> document = PrintServerWire::parse(exchange.body)) {
            if (std::optional<SizeMismatchError> mismatch = SizeMismatchError::decode(*document))
                return PrintServerError::sizeMismatch(std::move(*mismatch));
        }
    }
    return PrintServerError::of(PrintServerError::Kind::BadResponse);
}

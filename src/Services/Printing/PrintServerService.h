#pragma once

#include "Services/Printing/PrintServerConfig.h"
#include "Services/Printing/PrintServerError.h"
#include "Services/Printing/PrintServerPrinter.h"
#include "Services/Printing/PrintServerReplies.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class DiscoveryBackend;
class QNetworkAccessManager;
class QNetworkRequest;

// The client of the shop's label print servers on the local network: the
// servers the user keeps (stored in "printServer.servers"), those found by
// DNS-SD this run, each server's last health answer and printer list, the
// retry of offline servers, and the print requests. One per process,
// main thread only; screens watch its change signals.
class PrintServerService : public QObject {
    Q_OBJECT

public:
    // One label of a batch.
    struct Label {
        QString html;
        double widthPoints = 0;
        double heightPoints = 0;
    };
    // A printer of a kept server, as printer pickers offer it.
    struct ServerPrinter {
        QString canonicalId;
        QString displayName;
        PrintServerPrinter printer;
        QString serverId;
    };

    static constexpr std::chrono::seconds kRetryInterval{30};

    static PrintServerService& shared();

    // The application has one, shared(); tests make their own with a fake
    // discovery, a short retry interval and, to see time-outs quickly, a cap
    // on every request's time-out.
    explicit PrintServerService(std::unique_ptr<DiscoveryBackend> discovery,
                                std::chrono::milliseconds retryInterval = kRetryInterval,
                                std::chrono::milliseconds longestTimeout = std::chrono::milliseconds::max(),
                                QObject* parent = nullptr);
    ~PrintServerService() override;

    // Loads the kept servers, (re)starts discovery, refreshes every server
    // in the background and (re)starts the retry loop. Safe to call again.
    void start();

    const QList<PrintServerConfig>& servers() const { return m_servers; }
    const QList<PrintServerConfig>& discoveredServers() const { return m_discoveredServers; }
    const QHash<QString, QList<PrintServerPrinter>>& printersByServer() const { return m_printersByServer; }
    // A server with an entry is online.
    const QHash<QString, PrintServerHealth>& serverHealth() const { return m_serverHealth; }
    bool isDiscovering() const { return m_isDiscovering; }

    // "server:<id>:<printer name>", how the rest of the application names a
    // printer on a print server.
    static QString canonicalId(const QString& serverId, const QString& printerName);
    // The server id and printer name of such a text; none for any other.
    static std::optional<std::pair<QString, QString>> parseCanonicalId(const QString& identifier);

    // Adds a server entered by hand unless its id is kept; saves; refreshes it.
    void addServer(const PrintServerConfig& server);
    // Adopts a discovered server unless one with its host and port is kept.
    void adoptDiscovered(const PrintServerConfig& server);
    void removeServer(const PrintServerConfig& server);
    // Every kept server at once; returns when all have answered or failed.
    QCoro::Task<> refreshAllServers();
    // Health, then printers; true when the health check succeeded.
    QCoro::Task<bool> refreshServer(PrintServerConfig server);
    QList<ServerPrinter> allServerPrinters() const;
    void startDiscovery();

    QCoro::Task<PrintServerResult<PrintBatchResponse>> submitBatch(QString serverId, QString printerName,
                                                                   QList<Label> labels, QString jobName);
    // `role` and `autoMatch` are accepted for the protocol's sake; no caller
    // sets them and they add nothing to the request.
    QCoro::Task<PrintServerResult<PrintJobResponse>> submitLabel(QString serverId, std::optional<QString> printerName,
                                                                 QString html, double widthPoints,
                                                                 double heightPoints, QString jobName,
                                                                 std::optional<QString> role = std::nullopt,
                                                                 bool autoMatch = false);
    // Whether a health answer comes back from that address within 5 s.
    QCoro::Task<bool> testConnection(QString host, qint64 port);

Q_SIGNALS:
    void serversChanged();
    void discoveredServersChanged();
    void printersByServerChanged();
    void serverHealthChanged();
    void isDiscoveringChanged();

private:
    struct Exchange;

    void setServers(QList<PrintServerConfig> servers);
    void setIsDiscovering(bool discovering);
    void loadServers();
    void saveServers() const;
    void addKept(PrintServerConfig server);
    void startRetryLoop();
    QCoro::Task<> retryOffline(quint64 generation);
    void addDiscovered(const QString& name, const QString& host, int port);

    // The request layer: a reply decoded by `decode`, or why not.
    // A bare null body is the absent reply where `nullIsAbsent`.
    template <typename T>
    QCoro::Task<PrintServerResult<std::optional<T>>> get(PrintServerConfig server, QString path,
                                                         std::chrono::seconds timeout, bool nullIsAbsent);
    template <typename T>
    QCoro::Task<PrintServerResult<std::optional<T>>> post(PrintServerConfig server, QString path,
                                                          PrintServerWire::Json body);
    QCoro::Task<Exchange> send(QNetworkRequest request, QByteArray verb, QByteArray body);
    // Qt's transfer time-out, in milliseconds, for a request's own time-out.
    int transferTimeout(std::chrono::milliseconds timeout) const;
    static std::optional<PrintServerError> checkResponse(const Exchange& exchange);

    QNetworkAccessManager* m_network;
    std::unique_ptr<DiscoveryBackend> m_discovery;
    std::chrono::milliseconds m_longestTimeout;
    QList<PrintServerConfig> m_servers;
    QList<PrintServerConfig> m_discoveredServers;
    QHash<QString, QList<PrintServerPrinter>> m_printersByServer;
    QHash<QString, PrintServerHealth> m_serverHealth;
    bool m_isDiscovering = false;
    QTimer m_retryTimer;
    quint64 m_retryGeneration = 0;
};

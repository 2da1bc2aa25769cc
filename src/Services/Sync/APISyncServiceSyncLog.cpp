#include "Services/Sync/APISyncService.h"

#include "Services/Account/AuthorizedCall.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/NetworkService.h"
#include "Services/Sync/SyncLogger.h"

#include <QUrl>
#include <QUrlQuery>

QString APISyncService::syncLogQuery(int page, int perPage, const std::optional<QString>& integration,
                                     const std::optional<QString>& deviceType)
{
    // Each value percent-encoded, so "&" or "=" in a filter stays inside it.
    QUrlQuery query;
    const auto add = [&query](const char* key, const QString& value) {
        query.addQueryItem(QString::fromLatin1(key), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add("page", QString::number(page));
    add("per_page", QString::number(perPage));
    if (integration)
        add("integration", *integration);
    if (deviceType)
        add("device_type", *deviceType);
    return query.query(QUrl::FullyEncoded);
}

bool APISyncService::hasSession() const
{
    return m_session.canProvideToken();
}

QCoro::Task<NetworkResult<SyncLogResponseDTO>> APISyncService::fetchSyncLog(int page, int perPage,
                                                                            std::optional<QString> integration,
                                                                            std::optional<QString> deviceType)
{
    const QString address =
        serverURL() + QLatin1String(kSyncLogPath) + u'?' + syncLogQuery(page, perPage, integration, deviceType);
    AuthorizedCall::Send<NetworkResult<SyncLogResponseDTO>> fetch = [this, address](QString token) {
        return m_network.request<SyncLogResponseDTO>(address, QStringLiteral("GET"), {}, std::nullopt,
                                                     std::move(token), std::nullopt, true);
    };
    co_return co_await AuthorizedCall::send(m_session, bearer(), std::move(fetch));
}

QCoro::Task<> APISyncService::reportSyncLog(SyncLogReportDTO report)
{
    const QString address = serverURL() + QLatin1String(kSyncLogPath);
    const QByteArray body = report.encoded();
    // Unreported by the HTTP client, so a failing report never raises another.
    AuthorizedCall::Send<NetworkResult<RawReply>> post = [this, address, body](QString token) {
        return m_network.rawRequest(address, QStringLiteral("POST"), {}, body, std::move(token));
    };
    const NetworkResult<RawReply> reply = co_await AuthorizedCall::send(m_session, bearer(), std::move(post));
    // Any answer of the backend ends the report, whatever its status, and so
    // does an address that yields no URL; only a report that could not be
    // sent is worth a line.
    if (!reply && !reply.failure().networkError())
        qCCritical(syncLogger, "Sync log report failed: %s", qUtf8Printable(reply.failure().description()));
}

#include "Services/ErrorReportingService.h"

#include "Platform/Clock.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/NetworkService.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Wire/DeviceInfoDTO.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <nlohmann/json.hpp>

// Log lines name a report's context, never its message.
Q_LOGGING_CATEGORY(lcErrorReporting, "com.marrowindgear.quenbridge.ErrorReporting")

namespace {

constexpr qint64 kReportWindowMs = 60'000;

}

ErrorReportingService& ErrorReportingService::shared()
{
    static ErrorReportingService service;
    return service;
}

ErrorReportingService::ErrorReportingService(AccessTokenSource accessToken, AuthorizedCall::Renewal renewal)
    : m_accessToken(std::move(accessToken)), m_renewal(std::move(renewal))
{
}

ErrorReportingService::~ErrorReportingService() = default;

std::optional<QString> ErrorReportingService::sessionAccessToken()
{
    const SupabaseAuthService& session = SupabaseAuthService::shared();
    if (!session.isAuthenticated())
        return std::nullopt;
    return session.accessToken();
}

void ErrorReportingService::report(const Error& error, const QString& context, const QString& severity,
                                   const QHash<QString, QString>& metadata)
{
    report(error.message, context, severity, metadata);
}

void ErrorReportingService::report(const QString& message, const QString& context, const QString& severity,
                                   const QHash<QString, QString>& metadata)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(
            application, [this, message, context, severity, metadata] { report(message, context, severity, metadata); },
            Qt::QueuedConnection);
        return;
    }
    if (!admit(message, context))
        return;
    send(reportBody(message, context, severity, metadata));
}

bool ErrorReportingService::admit(const QString& message, const QString& context)
{
    const QDateTime now = Clock::now();
    const QDateTime cutoff = now.addMSecs(-kReportWindowMs);
    m_recentReports.removeIf([&](const QDateTime& at) { return at < cutoff; });
    if (m_recentReports.size() >= kReportsPerMinute) {
        qCDebug(lcErrorReporting, "Error report rate-limited, dropping: %s", qUtf8Printable(context));
        return false;
    }
    const QString key = context + u'|' + message;
    const auto seen = m_recentErrorKeys.constFind(key);
    if (seen != m_recentErrorKeys.cend() && seen->msecsTo(now) < kReportWindowMs) {
        qCDebug(lcErrorReporting, "Duplicate error report suppressed: %s", qUtf8Printable(context));
        return false;
    }
    m_recentErrorKeys.removeIf([&](const std::pair<const QString&, QDateTime&>& entry) { return entry.second < cutoff; });
    m_recentErrorKeys.insert(key, now);
    m_recentReports.append(now);
    return true;
}

QByteArray ErrorReportingService::reportBody(const QString& message, const QString& context, const QString& severity,
                                             const QHash<QString, QString>& metadata)
{
    using Json = nlohmann::ordered_json;
    constexpr auto kReplaceInvalid = Json::error_handler_t::replace;
    Json report = DeviceInfoDTO::current().toJson();
    report["severity"] = severity.toStdString();
    report["context"] = context.toStdString();
    report["message"] = message.toStdString();
    if (!metadata.isEmpty()) {
        // Sorted by key, so the same details always read the same.
        nlohmann::json details = nlohmann::json::object();
        for (auto entry = metadata.cbegin(); entry != metadata.cend(); ++entry)
            details[entry.key().toStdString()] = entry.value().toStdString();
        report["metadata"] = details.dump(-1, ' ', false, kReplaceInvalid);
    }
    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty())
        report["app_version"] = version.toStdString();
    return QByteArray::fromStdString(report.dump(-1, ' ', false, kReplaceInvalid));
}

QCoro::Task<> ErrorReportingService::send(QByteArray body)
{
    const std::optional<QString> token = m_accessToken();
    if (!token)
        co_return;
    const std::optional<QUrl> url = NetworkService::requestUrl(APISyncService::serverURL() + u"/api/v1/errors");
    if (!url)
        co_return;
    const std::weak_ptr<int> reporterAlive = m_lifetime;
    ++m_sendsInFlight;
    // The renewal is copied: the reporter may be gone by the time a token is refused.
    const DirectPostOutcome outcome = co_await AuthorizedCall::postRenewingOnce(
        *url, *token, std::move(body), NetworkService::kTimeoutMs, m_renewal);
    // Any answer ends the report, whatever its status, and an address that
    // may not carry the token drops it; only a transfer that got no answer
    // is worth a line.
    if (outcome.transportFailure)
        qCCritical(lcErrorReporting, "Error report send failed: %s",
                   qUtf8Printable(outcome.transportFailure->description));
    if (!reporterAlive.expired())
        --m_sendsInFlight;
}

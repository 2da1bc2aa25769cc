#include "Services/ErrorReportingService.h"

#include "Platform/Clock.h"

#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcErrorReporting, "com.marrowindgear.quenbridge.ErrorReportingService")

namespace {

constexpr qint64 kWindowSecs = 60;

}

ErrorReportingService& ErrorReportingService::shared()
{
    static ErrorReportingService service;
    return service;
}

void ErrorReportingService::report(const Error& error, const QString& context, const QString& severity,
                                   const QHash<QString, QString>& metadata)
{
    report(error.message, context, severity, metadata);
}

void ErrorReportingService::report(const QString& message, const QString& context, const QString& severity,
                                   const QHash<QString, QString>& metadata)
{
    if (!admit(message, context))
        return;
    QStringList details;
    for (auto it = metadata.cbegin(); it != metadata.cend(); ++it)
        details.append(it.key() + u'=' + it.value());
    details.sort();
    qCWarning(lcErrorReporting, "%s [%s] %s%s%s", qUtf8Printable(context), qUtf8Printable(severity),
              qUtf8Printable(message), details.isEmpty() ? "" : " ", qUtf8Printable(details.join(u", ")));
}

bool ErrorReportingService::admit(const QString& message, const QString& context)
{
    const QMutexLocker locker(&m_lock);
    const QDateTime now = Clock::now();
    const QDateTime windowStart = now.addSecs(-kWindowSecs);
    m_recent.removeIf([&](const QDateTime& at) { return at <= windowStart; });
    m_lastOfKind.removeIf(
        [&](const std::pair<const QString&, QDateTime&>& kind) { return kind.second <= windowStart; });
    const QString kind = context + u'\n' + message;
    if (m_recent.size() >= kReportsPerMinute || m_lastOfKind.contains(kind))
        return false;
    m_recent.append(now);
    m_lastOfKind.insert(kind, now);
    return true;
}

#include "Services/ErrorReportingService.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcErrorReporting, "com.marrowindgear.quenbridge.ErrorReportingService")

ErrorReportingService& ErrorReportingService::shared()
{
    static ErrorReportingService service;
    return service;
}

void ErrorReportingService::report(const QString& message, const QString& context, const QString& severity,
                                   const QHash<QString, QString>& metadata)
{
    QStringList details;
    for (auto it = metadata.cbegin(); it != metadata.cend(); ++it)
        details.append(it.key() + u'=' + it.value());
    details.sort();
    qCWarning(lcErrorReporting, "%s [%s] %s%s%s", qUtf8Printable(context), qUtf8Printable(severity),
              qUtf8Printable(message), details.isEmpty() ? "" : " ", qUtf8Printable(details.join(u", ")));
}

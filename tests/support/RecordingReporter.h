#pragma once

#include "Services/ErrorReportingService.h"

#include <QHash>
#include <QList>
#include <QString>

// Keeps what was reported instead of sending it.
class RecordingReporter : public ErrorReportingService {
public:
    struct Report {
        QString message;
        QString context;
        QString severity;
        QHash<QString, QString> metadata;
    };
    QList<Report> reports;

    void report(const QString& message, const QString& context, const QString& severity,
                const QHash<QString, QString>& metadata) override
    {
        reports.append({message, context, severity, metadata});
    }
};

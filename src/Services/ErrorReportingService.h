#pragma once

#include "Platform/Result.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

// Sends unexpected failures to the backend's error reports. Sending belongs
// to the backend client, which this version does not have yet: until then a
// report is written to the log and goes no further. Callers rely on nothing
// coming back, and a report never fails toward them. Tests hand screens a
// subclass that records what was reported.
class ErrorReportingService {
public:
    // A burst of failures must not flood the reports: beyond this many in a
    // minute, and for a context and message already reported within the
    // minute, reports are dropped.
    static constexpr int kReportsPerMinute = 10;

    virtual ~ErrorReportingService() = default;

    static ErrorReportingService& shared();

    // The error's own message stands for it.
    void report(const Error& error, const QString& context, const QString& severity,
                const QHash<QString, QString>& metadata = {});
    // `metadata` travels only when it holds something.
    virtual void report(const QString& message, const QString& context, const QString& severity,
                        const QHash<QString, QString>& metadata = {});

private:
    bool admit(const QString& message, const QString& context);

    QMutex m_lock;
    QList<QDateTime> m_recent;
    QHash<QString, QDateTime> m_lastOfKind;
};

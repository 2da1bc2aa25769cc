#pragma once

#include <QHash>
#include <QString>

// Sends unexpected failures to the backend's error reports. Sending belongs
// to the backend client, which this version does not have yet: until then a
// report is written to the log and goes no further. Callers rely on nothing
// coming back, and a report never fails toward them. Tests hand screens a
// subclass that records what was reported.
class ErrorReportingService {
public:
    virtual ~ErrorReportingService() = default;

    static ErrorReportingService& shared();

    // `metadata` travels only when it holds something.
    virtual void report(const QString& message, const QString& context, const QString& severity,
                        const QHash<QString, QString>& metadata = {});
};

#pragma once

#include "Platform/Result.h"
#include "Services/Account/AuthorizedCall.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Sends unexpected failures to the backend ("/api/v1/errors" under the
// cloud-sync address) so they can be looked at centrally. A report returns
// at once and never fails toward its caller; it travels in the background,
// once, on a connection of its own (never through NetworkService, so a
// failing report cannot raise another), and only while someone is signed in.
// Nobody learns whether it arrived. Main thread only: a report made on
// another thread is carried there first. Tests hand screens a subclass
// that records what was reported.
class ErrorReportingService {
public:
    // A burst of failures must not flood the reports: beyond this many in a
    // minute, and for a context and message already reported within the
    // minute, reports are dropped.
    static constexpr int kReportsPerMinute = 10;

    // The signed-in user's access token while it is unexpired; none otherwise.
    using AccessTokenSource = std::function<std::optional<QString>()>;

    static ErrorReportingService& shared();

    // The token is read as it stands, never refreshed: a failing refresh
    // must not feed reports that refresh again. Only a token the backend
    // refuses (401) is renewed, once, through `renewal`; the refresh then
    // runs while the session holds no access token, so its own failures
    // are not sent.
    explicit ErrorReportingService(AccessTokenSource accessToken = sessionAccessToken,
                                   AuthorizedCall::Renewal renewal = AuthorizedCall::applicationRenewal());
    virtual ~ErrorReportingService();
    ErrorReportingService(const ErrorReportingService&) = delete;
    ErrorReportingService& operator=(const ErrorReportingService&) = delete;

    // The error's own message stands for it.
    void report(const Error& error, const QString& context, const QString& severity,
                const QHash<QString, QString>& metadata = {});
    // `metadata` travels only when it holds something.
    virtual void report(const QString& message, const QString& context, const QString& severity,
                        const QHash<QString, QString>& metadata = {});

    // Reports on their way to the backend; tests wait for none.
    int sendsInFlight() const { return m_sendsInFlight; }

    static std::optional<QString> sessionAccessToken();

private:
    bool admit(const QString& message, const QString& context);
    static QByteArray reportBody(const QString& message, const QString& context, const QString& severity,
                                 const QHash<QString, QString>& metadata);
    QCoro::Task<> send(QByteArray body);

    AccessTokenSource m_accessToken;
    AuthorizedCall::Renewal m_renewal;
    // Sends outlive a reporter that goes away; they count only while it lives.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    // When reports were accepted, oldest first, and when each context and
    // message was last accepted.
    QList<QDateTime> m_recentReports;
    QHash<QString, QDateTime> m_recentErrorKeys;
    int m_sendsInFlight = 0;
};

#include "Services/Email/EmailService.h"

#include "Services/Account/AuthorizedCall.h"
#include "Services/DirectPost.h"
#include "Services/ErrorReportingService.h"
#include "Services/Sync/APISyncService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcEmailService)

namespace {

QString& resendEndpointOverride()
{
    static QString address;
    return address;
}

}

QString EmailService::resendEndpoint()
{
    const QString& address = resendEndpointOverride();
    return address.isEmpty() ? QString::fromLatin1(kResendEndpoint) : address;
}

void EmailService::setResendEndpointForTesting(const QString& address)
{
    resendEndpointOverride() = address;
}

QByteArray EmailService::resendRequestBody(const QString& from, const QString& to, const QString& subject,
                                           const QString& html, const Attachment& attachment)
{
    QJsonObject message{
        {QStringLiteral("from"), from},
        {QStringLiteral("to"), QJsonArray{to}},
        {QStringLiteral("subject"), subject},
        {QStringLiteral("html"), html},
    };
    if (attachment.base64 && attachment.filename) {
        message.insert(QStringLiteral("attachments"),
                       QJsonArray{QJsonObject{{QStringLiteral("filename"), *attachment.filename},
                                              {QStringLiteral("content"), *attachment.base64}}});
    }
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QCoro::Task<bool> EmailService::postToResend(QString apiKey, QByteArray jsonBody)
{
    const QUrl url(resendEndpoint(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        co_return false;
    const DirectPostOutcome outcome = co_await DirectPost::send(url, apiKey, std::move(jsonBody), kResendTimeoutMs);
    if (outcome.refusal)
        qCWarning(lcEmailService, "E-mail request not sent: %s", qUtf8Printable(*outcome.refusal));
    co_return outcome.succeeded();
}

QCoro::Task<EmailResult> EmailService::sendViaBackend(QString to, QString subject, QString html,
                                                      std::optional<QString> replyTo, Attachment attachment,
                                                      std::optional<QString> authBearer)
{
    const QUrl url(APISyncService::serverURL() + QStringLiteral("/api/v1/email/send"), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        co_return EmailResult::failed(QStringLiteral("Invalid server URL"));

    QJsonObject message{
        {QStringLiteral("to"), to},
        {QStringLiteral("subject"), subject},
        {QStringLiteral("html"), html},
    };
    if (replyTo)
        message.insert(QStringLiteral("reply_to"), *replyTo);
    if (attachment.base64)
        message.insert(QStringLiteral("pdf_base64"), *attachment.base64);
    if (attachment.filename)
        message.insert(QStringLiteral("pdf_filename"), *attachment.filename);

    const DirectPostOutcome outcome =
        co_await postToRelay(url, QJsonDocument(message).toJson(QJsonDocument::Compact), std::move(authBearer));
    if (outcome.refusal) {
        qCWarning(lcEmailService, "E-mail request not sent: %s", qUtf8Printable(*outcome.refusal));
        co_return EmailResult::failed(QStringLiteral("Invalid server URL"));
    }
    if (!outcome.status) {
        if (outcome.transportFailure) {
            const QString reason = outcome.transportFailure->description;
            qCCritical(lcEmailService, "Backend request failed: %s", qUtf8Printable(reason));
            reporter().report(reason, QStringLiteral("Email.send"), QStringLiteral("error"));
        }
        co_return EmailResult::failed(QStringLiteral("Backend request failed"));
    }
    if (outcome.succeeded())
        co_return EmailResult::sentViaBackend();

    const QString status = QString::number(*outcome.status);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(outcome.body);
    if (utf8.hasError())
        text.clear();
    qCCritical(lcEmailService, "Backend error %s: %s", qUtf8Printable(status), qUtf8Printable(text));
    reporter().report(QStringLiteral("Backend error ") + status + QStringLiteral(": ") + text,
                      QStringLiteral("Email.send"), QStringLiteral("error"), {{QStringLiteral("status_code"), status}});
    co_return EmailResult::failed(QStringLiteral("Backend error: ") + status);
}

QCoro::Task<DirectPostOutcome> EmailService::postToRelay(QUrl url, QByteArray jsonBody,
                                                         std::optional<QString> authBearer)
{
    if (!authBearer)
        co_return co_await DirectPost::send(url, std::nullopt, std::move(jsonBody), kRelayTimeoutMs);
    co_return co_await AuthorizedCall::postRenewingOnce(url, *authBearer, std::move(jsonBody), kRelayTimeoutMs,
                                                        m_dependencies.renewal);
}

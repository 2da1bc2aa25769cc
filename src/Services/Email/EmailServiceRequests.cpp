#include "Services/Email/EmailService.h"

#include "Platform/CredentialRule.h"
#include "Services/ErrorReportingService.h"
#include "Services/Sync/APISyncService.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrl>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcEmailService)

namespace {

QString& resendEndpointOverride()
{
    static QString address;
    return address;
}

// How one e-mail request ended: the HTTP status, or none with the
// transport's failure (none and no failure: a reply that was not HTTP).
struct EmailPostOutcome {
    std::optional<int> status;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    QByteArray body;
};

// A credential goes only over HTTPS (or to a test's peer on this machine),
// and follows no redirect to another origin. One connection per message,
// closed with it: sends are rare and keep nothing open.
QCoro::Task<std::optional<EmailPostOutcome>> postEmailRequest(QUrl url, std::optional<QString> bearer,
                                                              QByteArray jsonBody, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    if (bearer)
        request.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    if (const std::optional<QString> refused = CredentialRule::check(request)) {
        qCWarning(lcEmailService, "E-mail request not sent: %s", qUtf8Printable(*refused));
        co_return std::nullopt;
    }
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.post(request, jsonBody));
    co_await qCoro(reply.get(), &QNetworkReply::finished);
    EmailPostOutcome outcome;
    if (const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute); status.isValid()) {
        outcome.status = status.toInt();
        outcome.body = reply->readAll();
    } else {
        outcome.error = reply->error();
        outcome.errorText = reply->errorString();
    }
    co_return outcome;
}

bool emailStatusSucceeded(const std::optional<int>& status)
{
    return status && *status >= 200 && *status <= 299;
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
    const std::optional<EmailPostOutcome> outcome =
        co_await postEmailRequest(url, apiKey, std::move(jsonBody), kResendTimeoutMs);
    co_return outcome && emailStatusSucceeded(outcome->status);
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

    const std::optional<EmailPostOutcome> outcome = co_await postEmailRequest(
        url, std::move(authBearer), QJsonDocument(message).toJson(QJsonDocument::Compact), kRelayTimeoutMs);
    if (!outcome)
        co_return EmailResult::failed(QStringLiteral("Invalid server URL"));
    if (!outcome->status) {
        if (outcome->error != QNetworkReply::NoError) {
            qCCritical(lcEmailService, "Backend request failed: %s", qUtf8Printable(outcome->errorText));
            reporter().report(outcome->errorText, QStringLiteral("Email.send"), QStringLiteral("error"));
        }
        co_return EmailResult::failed(QStringLiteral("Backend request failed"));
    }
    if (emailStatusSucceeded(outcome->status))
        co_return EmailResult::sentViaBackend();

    const QString status = QString::number(*outcome->status);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(outcome->body);
    if (utf8.hasError())
        text.clear();
    qCCritical(lcEmailService, "Backend error %s: %s", qUtf8Printable(status), qUtf8Printable(text));
    reporter().report(QStringLiteral("Backend error ") + status + QStringLiteral(": ") + text,
                      QStringLiteral("Email.send"), QStringLiteral("error"), {{QStringLiteral("status_code"), status}});
    co_return EmailResult::failed(QStringLiteral("Backend error: ") + status);
}

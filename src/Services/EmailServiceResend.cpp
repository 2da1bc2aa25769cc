#include "Services/EmailService.h"

#include "Platform/CredentialRule.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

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

QCoro::Task<bool> EmailService::postToResend(QString apiKey, QByteArray jsonBody)
{
    const QUrl url(resendEndpoint(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        co_return false;
    QNetworkRequest request(url);
    request.setTransferTimeout(kResendTimeoutMs);
    request.setRawHeader("Authorization", "Bearer " + apiKey.toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    // The key goes only over HTTPS (or to a test's peer on this machine).
    if (CredentialRule::check(request))
        co_return false;
    // One connection per message, closed with it: sends are rare and keep nothing open.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.post(request, jsonBody));
    co_await qCoro(reply.get(), &QNetworkReply::finished);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    co_return status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
}

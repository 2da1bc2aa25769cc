#include "Services/DirectPost.h"

#include "Platform/CredentialRule.h"
#include "Platform/HttpSend.h"
#include "Services/NetworkService.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace DirectPost {

QCoro::Task<DirectPostOutcome> send(QUrl url, std::optional<QString> bearer, QByteArray jsonBody, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    if (bearer)
        request.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());
    request.setRawHeader("Content-Type", "application/json");
    DirectPostOutcome outcome;
    if (std::optional<QString> refused = CredentialRule::check(request)) {
        outcome.refusal = std::move(refused);
        co_return outcome;
    }
    // One connection per message, closed with it: these sends are rare and
    // keep nothing open, and a sender that goes away leaves none behind.
    QNetworkAccessManager network;
    // Sent once: an e-mail or a report the server took must not go twice.
    std::unique_ptr<QNetworkReply> reply(
        HttpSend::start(network, request, QByteArrayLiteral("POST"), jsonBody, HttpSend::Repeat::Never));
    co_await qCoro(reply.get(), &QNetworkReply::finished);
    if (const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute); status.isValid()) {
        outcome.status = status.toInt();
        outcome.body = reply->readAll();
    } else if (reply->error() != QNetworkReply::NoError) {
        outcome.transportFailure = NetworkService::transportFailure(*reply);
    }
    co_return outcome;
}

}

#pragma once

#include "Services/NetworkError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

// How one direct POST ended: the HTTP status and body, or no status with
// the transport's failure or the reason it was not sent (none of them: a
// reply that was not HTTP).
struct DirectPostOutcome {
    std::optional<int> status;
    QByteArray body;
    std::optional<TransportError> transportFailure;
    // The address may not carry the bearer: nothing was sent. Names the
    // scheme and host, fit for the log.
    std::optional<QString> refusal;

    bool succeeded() const { return status && *status >= 200 && *status <= 299; }
};

// One JSON POST on a connection of its own, outside the HTTP client: for the
// senders that must not report through it (error reports) or that read
// their answers their own way (the e-mail routes). A bearer goes over HTTPS
// only, or to a test's peer on this machine, and follows no redirect to
// another origin (CredentialRule). The POST goes out once: a connection
// lost after sending is a lost reply (NetworkFailure::isReplyLost()).
namespace DirectPost {

QCoro::Task<DirectPostOutcome> send(QUrl url, std::optional<QString> bearer, QByteArray jsonBody, int timeoutMs);

}

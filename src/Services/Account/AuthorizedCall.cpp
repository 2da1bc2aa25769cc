#include "Services/Account/AuthorizedCall.h"

namespace AuthorizedCall {

QCoro::Task<DirectPostOutcome> postRenewingOnce(QUrl url, QString token, QByteArray jsonBody, int timeoutMs,
                                                Renewal renew)
{
    Send<DirectPostOutcome> post = [url, jsonBody, timeoutMs](QString bearer) {
        return DirectPost::send(url, std::move(bearer), jsonBody, timeoutMs);
    };
    std::function<bool(const DirectPostOutcome&)> refused = [](const DirectPostOutcome& outcome) {
        return outcome.status == 401;
    };
    std::function<DirectPostOutcome(DirectPostOutcome, const NetworkFailure&)> keepRefusal =
        [](DirectPostOutcome refusal, const NetworkFailure&) { return refusal; };
    co_return co_await sendRenewingOnce(std::move(token), std::move(post), std::move(refused), std::move(renew),
                                        std::move(keepRefusal));
}

}

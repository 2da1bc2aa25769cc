/*
 * Decides whether a failed request runs again and after what wait. send() asks waitAfter() after
 * each failed attempt, and nullopt ends the request with that failure. Rate limits are judged
 * first, whatever the Repeat; server errors and dropped connections count only for Repeat::Always.
 */
#include "Services/Integrations/Shared/ProviderRequestPolicy.h"

#include <QCoroTimer>

#include <cmath>

namespace {

// The connection broke or the answer never came: the provider may or may
// not have acted.
bool isDroppedConnection(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionClosedError:
    // A request sent once whose reply was lost (HttpSend).
    case QNetworkReply::ContentReSendError:
        return true;
    // Other errors, such as an unknown host or a refused connection, are not retried.
    default:
        return false;
    }
}

ProviderRequestPolicy::Wait waitForRetryAfter(std::optional<double> seconds)
{
    using namespace std::chrono;
    // A negative, infinite or NaN value is treated as a missing header, which also keeps it out of
    // the integer conversion below.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        return ProviderRequestPolicy::kRetryAfterWhenAbsent;
    // Exactly 60 s is still waited; 61 s gives up.
    if (*seconds > double(ProviderRequestPolicy::kLongestRetryAfter.count()))
        return std::nullopt;
    // Rounded up so the retry never comes early: 1.2345 s waits 1235 ms.
    return milliseconds(qint64(std::ceil(*seconds * 1000)));
}

}

ProviderRequestPolicy::Sleeper ProviderRequestPolicy::realSleeper()
{
    return [](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); };
}

HttpSend::Repeat ProviderRequestPolicy::httpRepeat(Repeat repeat)
{
    return repeat == Repeat::Always ? HttpSend::Repeat::Safe : HttpSend::Repeat::Never;
}

ProviderRequestPolicy::Wait ProviderRequestPolicy::waitAfter(const NetworkFailure& failure, Repeat repeat, int retry)
{
    // Must come before the Repeat test, since a creation refused with a 429 may be sent again.
    if (failure.is(NetworkError::Kind::RateLimited))
        return waitForRetryAfter(failure.networkError()->retryAfter());
    if (repeat != Repeat::Always)
        return std::nullopt;
    const NetworkError* status = failure.networkError();
    const TransportError* transport = failure.transportError();
    const bool serverFailed = status && status->kind() == NetworkError::Kind::HttpError && status->statusCode() >= 500
        && status->statusCode() <= 599;
    if (!serverFailed && !(transport && isDroppedConnection(transport->code)))
        return std::nullopt;
    // Retries 0, 1 and 2 wait 1, 2 and 4 s. send() also asks at retry 3, but returns without
    // waiting those 8 s.
    return std::chrono::seconds(1 << retry);
}

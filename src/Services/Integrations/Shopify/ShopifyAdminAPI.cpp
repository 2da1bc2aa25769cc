/*
 * Sends GraphQL and REST requests to a shop's Admin API and turns what comes back into a parsed
 * reply or a failure. Both public calls check the host, wrap a single send in a function the
 * policy can run again, and pass the policy's final result through answered(). GraphQL sends also
 * share m_bucket: each waits until the bucket covers its cost, then records the cost its reply
 * reports. The policy's sleeper is wrapped so that the bucket hears of the waits made through it.
 */
#include "Services/Integrations/Shopify/ShopifyAdminAPI.h"

#include "Platform/Clock.h"
#include "Platform/JsonReply.h"
#include "Services/Integrations/Shopify/ShopifyShopHost.h"

#include <algorithm>
#include <cmath>

namespace {

using Reply = ShopifyAdminAPI::Reply;
using Wait = ProviderRequestPolicy::Wait;

constexpr const char* kAdminPath = "/admin/api/2025-10";
constexpr int kRefusedTokenStatus = 401;

NetworkService::Fields tokenHeader(const QString& token)
{
    return {{QStringLiteral("X-Shopify-Access-Token"), token}};
}

// A throttled answer ran nothing: it waits until the bucket, refilling at
// its restore rate, holds what the query asked for.
Wait throttledWait(const Reply& reply)
{
    // No wait means the answer was not throttled. A reply that is no JSON counts as such too, and
    // goes on to the caller.
    if (!reply || !ShopifyReplies::isThrottled(*reply))
        return std::nullopt;
    const std::optional<ShopifyReplies::QueryCost> cost = ShopifyReplies::cost(*reply);
    // Without all three numbers, or with a rate that cannot be divided by, the policy's default
    // wait is used.
    if (!cost || !cost->requested || !cost->available || !cost->restoreRate || *cost->restoreRate <= 0)
        return ProviderRequestPolicy::kRetryAfterWhenAbsent;
    // With 100 requested, 40 available and 50 restored a second, 60 are missing: 1.2 seconds, so
    // 1200 ms. Rounding up keeps the wait from ending a fraction too soon.
    const double seconds = std::max(0.0, *cost->requested - *cost->available) / *cost->restoreRate;
    return std::chrono::milliseconds(qint64(std::ceil(seconds * 1000)));
}

// The bucket hears how long each wait took by the clock.
QCoro::Task<> sleepNotingClock(ShopifyCostBucket& bucket, ProviderRequestPolicy::Sleeper sleeper,
                               std::chrono::milliseconds wait)
{
    // The clock is read on both sides of the sleep, since the bucket compares the wait asked for
    // with the time the clock shows.
    const QDateTime before = Clock::now();
    co_await sleeper(wait);
    bucket.noteSlept(wait, std::chrono::milliseconds(before.msecsTo(Clock::now())));
}

OAuthError invalidShop(const QString& shop)
{
    return OAuthError::tokenExchangeFailed(QStringLiteral("Invalid shop hostname: ") + shop);
}

}

ShopifyAdminAPI::ShopifyAdminAPI(NetworkService& network, Origin origin, ProviderRequestPolicy::Sleeper sleeper,
                                 TokenAnswer tokenAnswer)
    : m_network(network),
      m_origin(std::move(origin)),
      m_policy([this, sleeper = std::move(sleeper)](std::chrono::milliseconds wait) {
          // The lambda holds this object's address and reaches m_bucket through it, so the client
          // must stay in place while a wait is pending.
          return sleepNotingClock(m_bucket, sleeper, wait);
      }),
      m_tokenAnswer(std::move(tokenAnswer))
{
}

QString ShopifyAdminAPI::refusedTokenText()
{
    return tr("Shopify refused the access token — reconnect Shopify in Settings → Shopify");
}

// Recognises the failure answered() builds for a refused token, an Error with code 401.
bool ShopifyAdminAPI::refusedToken(const ProviderFailure& failure)
{
    const NetworkFailure* network = failure.networkFailure();
    return network && network->otherError() && network->otherError()->code == kRefusedTokenStatus;
}

// A refused token is no session to renew: the shop took the app's access
// back, and only connecting again gives a new one.
ProviderResult<Reply> ShopifyAdminAPI::answered(NetworkResult<Reply> result) const
{
    const bool refused = !result && result.failure().is(NetworkError::Kind::Unauthorized);
    // Only an answer or a refusal tells something about the token. Other failures, such as a lost
    // connection, are not reported to m_tokenAnswer.
    if (m_tokenAnswer && (result || refused))
        m_tokenAnswer(refused);
    // The code set here is what refusedToken() looks for, so the two must change together.
    if (refused)
        return ProviderFailure(Error{refusedTokenText(), kRefusedTokenStatus});
    if (!result)
        return result.failure();
    return std::move(result).value();
}

// The path is appended as it stands and has to bring its own leading slash.
QString ShopifyAdminAPI::address(const QString& shop, const QString& path) const
{
    return m_origin(shop) + QLatin1String(kAdminPath) + path;
}

QCoro::Task<ProviderResult<Reply>> ShopifyAdminAPI::graphQL(QString shop, QString token, ShopifyOperation operation,
                                                            QByteArray body, ProviderRequestPolicy::Repeat repeat)
{
    // Checked before the header is built, so the token goes to no host that fails the check.
    if (!isShopifyShopHost(shop))
        co_return invalidShop(shop);
    // The lambda keeps its own copies and passes copies on, because the policy may run it more
    // than once.
    std::function<QCoro::Task<NetworkResult<Reply>>()> attempt =
        [this, shop, operation, url = address(shop, QStringLiteral("/graphql.json")), headers = tokenHeader(token),
         body, repeat] { return attemptGraphQL(shop, operation, url, headers, body, repeat); };
    std::function<Wait(const Reply&)> throttled = throttledWait;
    // answered() runs once, on the outcome left after the policy's retries, so m_tokenAnswer hears
    // at most once per call.
    co_return answered(co_await m_policy.send<Reply>(repeat, std::move(attempt), std::move(throttled)));
}

QCoro::Task<ProviderResult<Reply>> ShopifyAdminAPI::variant(QString shop, QString token, qint64 variantId,
                                                            QString fields)
{
    if (!isShopifyShopHost(shop))
        co_return invalidShop(shop);
    // The fields go in last, so a percent sign in them is not taken for a placeholder.
    const QString path = QStringLiteral("/variants/%1.json?fields=%2").arg(variantId).arg(fields);
    std::function<QCoro::Task<NetworkResult<Reply>>()> attempt =
        [this, url = address(shop, path), headers = tokenHeader(token)] { return attemptGet(url, headers); };
    co_return answered(co_await m_policy.send<Reply>(ProviderRequestPolicy::Repeat::Always, std::move(attempt)));
}

// One send. A retry runs all of it again, including the wait for the bucket, which by then knows
// the costs of the answer before.
QCoro::Task<NetworkResult<Reply>> ShopifyAdminAPI::attemptGraphQL(QString shop, ShopifyOperation operation, QString url,
                                                                  NetworkService::Fields headers, QByteArray body,
                                                                  ProviderRequestPolicy::Repeat repeat)
{
    // Nothing goes out before the bucket holds the cost: a wait that ended
    // early is waited out.
    for (std::chrono::milliseconds wait = m_bucket.waitBefore(shop, operation, Clock::now()); wait.count() > 0;
         wait = m_bucket.waitBefore(shop, operation, Clock::now()))
        co_await m_policy.sleeper()(wait);
    NetworkResult<RawReply> raw =
        co_await m_network.rawRequest(url, QStringLiteral("POST"), headers, body, std::nullopt, std::nullopt,
                                      CredentialRule::Body::Plain, ProviderRequestPolicy::httpRepeat(repeat));
    if (!raw)
        co_return raw.failure();
    // Bytes that are no JSON still make a successful result holding an empty reply; the readers in
    // ShopifyReplies turn that into an error.
    Reply reply = JsonReply::parse(raw.value().body);
    if (reply) {
        // A throttled reply is noted as well, if it carries costs, before the policy decides how
        // long to wait.
        if (const std::optional<ShopifyReplies::QueryCost> cost = ShopifyReplies::cost(*reply))
            m_bucket.note(shop, operation, *cost, Clock::now());
    }
    co_return reply;
}

QCoro::Task<NetworkResult<Reply>> ShopifyAdminAPI::attemptGet(QString url, NetworkService::Fields headers)
{
    NetworkResult<RawReply> raw = co_await m_network.rawRequest(url, QStringLiteral("GET"), headers);
    if (!raw)
        co_return raw.failure();
    co_return JsonReply::parse(raw.value().body);
}

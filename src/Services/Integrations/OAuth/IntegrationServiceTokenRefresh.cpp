/*
 * Gives callers a Google or Square access token in direct mode and renews it shortly before it
 * expires. Both refresh methods go through directAccessToken, which reads the keychain, asks the
 * provider's expiry check and, when a renewal is due, runs it through that provider's
 * ProviderTokenRefresh so that callers arriving meanwhile share its result. The renewal posts the
 * refresh token, stores what comes back and returns the new access token, or the old one when the
 * request fails. renewRefusedGoogleToken is the other way in, for a token that was refused, and
 * reports failure as an error.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Platform/Clock.h"
#include "Platform/Iso8601.h"
#include "Platform/NumberText.h"
#include "Services/Account/KeychainService.h"
#include "Services/Integrations/GoogleSheets/GoogleTokenResponse.h"
#include "Services/Integrations/OAuth/DevCredentials.h"
#include "Services/Integrations/Square/SquareTokenResponse.h"
#include "Services/NetworkService.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>

namespace {

// Google's access tokens are renewed from 300 seconds before their expiry on.
constexpr double kGoogleMarginSeconds = 300;
// Square's from one day before.
constexpr qint64 kSquareMarginMs = 86'400'000;

double secondsSinceEpoch(const QDateTime& time)
{
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

// The stored expiry is seconds since 1970 as decimal text; anything else,
// and 0 or less, is no usable expiry and asks for a renewal.
bool googleExpiryNear(const std::optional<QString>& stored)
{
    bool isNumber = false;
    const double expiry = stored.value_or(QStringLiteral("0")).toDouble(&isNumber);
    // The text "nan" parses as a number, and a comparison with it is false, so without the finite
    // check such an expiry would never ask for a renewal.
    if (!isNumber || !std::isfinite(expiry) || expiry <= 0)
        return true;
    // With an expiry of 1700003600 this turns true at 1700003300 and stays true after the expiry
    // has passed.
    return secondsSinceEpoch(Clock::now()) >= expiry - kGoogleMarginSeconds;
}

// Square writes its expiry as an ISO-8601 date-time, with or without a
// fraction; seconds since 1970 are read too.
std::optional<QDateTime> squareExpiry(const QString& stored)
{
    bool isNumber = false;
    const double seconds = stored.toDouble(&isNumber);
    if (isNumber && std::isfinite(seconds))
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000)), Qt::UTC);
    return Iso8601::parse(QStringView(stored));
}

bool squareExpiryNear(const std::optional<QString>& stored)
{
    const std::optional<QDateTime> expiry = squareExpiry(stored.value_or(QString()));
    // An expiry that cannot be read counts as near. The difference turns negative once the expiry
    // has passed, so an expired token is near too; exactly 86,400,000 ms left still counts.
    return !expiry || Clock::now().msecsTo(*expiry) <= kSquareMarginMs;
}

}

namespace {

// Trades the provider's stored refresh token for a new access token when
// `isNear` finds its stored expiry close, one renewal at a time.
QCoro::Task<std::optional<QString>> directAccessToken(const KeychainService& tokens, QString provider,
                                                      ProviderTokenRefresh& refresh,
                                                      bool (*isNear)(const std::optional<QString>& expiresAt),
                                                      std::function<QCoro::Task<QString>(QString, QString)> renew)
{
    if (!IntegrationService::usesDirectOAuth())
        co_return std::nullopt;
    // Checked before the keychain is read, since the stored token is the one being replaced.
    // Nothing suspends between this check and refresh.run(), which marks the renewal as running
    // before it starts it, so two renewals cannot start side by side.
    if (refresh.isRunning())
        co_return std::optional(co_await refresh.wait());
    const std::optional<QString> stored = tokens.getProviderToken(provider, QStringLiteral("accessToken"));
    if (!stored || !isNear(tokens.getProviderToken(provider, QStringLiteral("expiresAt"))))
        co_return stored;
    // With no refresh token there is nothing to renew with, so the near-expired token is handed
    // out as it is.
    const QString refreshToken = tokens.getProviderToken(provider, QStringLiteral("refreshToken")).value_or(QString());
    if (refreshToken.isEmpty())
        co_return stored;
    // A plain lambda that returns the task: the strings are passed by value into the renewal's own
    // coroutine, so it does not depend on the closure's lifetime.
    std::function<QCoro::Task<QString>()> renewal = [renew, token = *stored, refreshToken] {
        return renew(token, refreshToken);
    };
    co_return std::optional(co_await refresh.run(std::move(renewal)));
}

}

QCoro::Task<std::optional<QString>> IntegrationService::refreshGoogleTokenIfNeeded()
{
    // Passes no `failed`, so a renewal Google refuses ends with the stored token and the caller
    // cannot tell. The captured `this` has to stay alive until the renewal ends.
    std::function<QCoro::Task<QString>(QString, QString)> renew = [this](QString stored, QString refreshToken) {
        return renewGoogleToken(std::move(stored), std::move(refreshToken));
    };
    co_return co_await directAccessToken(keychain(), QStringLiteral("google"), m_googleRefresh, &googleExpiryNear,
                                         std::move(renew));
}

QCoro::Task<std::optional<QString>> IntegrationService::refreshSquareTokenIfNeeded()
{
    std::function<QCoro::Task<QString>(QString, QString)> renew = [this](QString stored, QString refreshToken) {
        return renewSquareToken(std::move(stored), std::move(refreshToken));
    };
    co_return co_await directAccessToken(keychain(), QStringLiteral("square"), m_squareRefresh, &squareExpiryNear,
                                         std::move(renew));
}

QCoro::Task<QString> IntegrationService::renewGoogleToken(QString stored, QString refreshToken,
                                                          std::shared_ptr<std::optional<NetworkFailure>> failed)
{
    const DevCredentials developer = devCredentials();
    NetworkService::Fields form{{QStringLiteral("client_id"), developer.googleClientId()},
                                {QStringLiteral("client_secret"), developer.googleClientSecret()},
                                {QStringLiteral("refresh_token"), refreshToken},
                                {QStringLiteral("grant_type"), QStringLiteral("refresh_token")}};
    const NetworkResult<GoogleTokenResponse> reply =
        co_await network().formRequest<GoogleTokenResponse>(m_endpoints.googleTokenURL, QStringLiteral("POST"),
                                                            std::move(form));
    // A refused renewal is silent: the caller's own request, made with the
    // old token, says what is wrong, and the next call tries again.
    if (!reply) {
        // The returned string alone cannot tell a failure from a success, as run() passes only a
        // token on; the reason goes out through this shared slot.
        if (failed)
            *failed = reply.failure();
        co_return stored;
    }
    // A renewal's refresh token, should Google send one, is not kept.
    storeGoogleTokens(reply.value(), false);
    co_return reply.value().accessToken;
}

// Joins a running renewal, else takes a newer stored token, else renews. Unlike
// refreshGoogleTokenIfNeeded() it does not look at the stored expiry.
QCoro::Task<NetworkResult<QString>> IntegrationService::renewRefusedGoogleToken(QString refused)
{
    if (!usesDirectOAuth())
        co_return NetworkError::unauthorized();
    if (m_googleRefresh.isRunning()) {
        const QString ended = co_await m_googleRefresh.wait();
        // A waiter sees only the token. Getting the refused one back means the renewal brought
        // nothing new.
        if (ended == refused)
            co_return NetworkError::unauthorized();
        co_return ended;
    }
    const QString provider = QStringLiteral("google");
    const QString stored = keychain().getProviderToken(provider, QStringLiteral("accessToken")).value_or(QString());
    // Another renewal may have finished since the refused request was sent: if A was refused while
    // B is already stored, B is returned without spending a renewal.
    if (!stored.isEmpty() && stored != refused)
        co_return stored;
    const QString refreshToken =
        keychain().getProviderToken(provider, QStringLiteral("refreshToken")).value_or(QString());
    if (refreshToken.isEmpty())
        co_return NetworkError::unauthorized();
    auto failed = std::make_shared<std::optional<NetworkFailure>>();
    std::function<QCoro::Task<QString>()> renewal = [this, refused, refreshToken, failed] {
        return renewGoogleToken(refused, refreshToken, failed);
    };
    const QString renewed = co_await m_googleRefresh.run(std::move(renewal));
    if (*failed) {
        // Google answers a revoked or expired grant with 400 "invalid_grant"
        // and an unknown client with 401: only reconnecting helps.
        const NetworkError* refusal = (*failed)->networkError();
        // The 400 is taken by its status alone, without reading the body. Other failures, such as
        // a 500, are passed on below as they are.
        const bool refusedGrant = refusal && refusal->kind() == NetworkError::Kind::HttpError
            && refusal->statusCode() == 400;
        if (refusedGrant || (*failed)->is(NetworkError::Kind::Unauthorized))
            co_return NetworkError::unauthorized();
        co_return **failed;
    }
    // Set only after a renewal made here succeeded; pairs the refused token with the one that took
    // its place.
    m_googleTokenSuccessor = std::pair(refused, renewed);
    co_return renewed;
}

QCoro::Task<QString> IntegrationService::renewSquareToken(QString stored, QString refreshToken)
{
    // With the PKCE flow's tokens no application secret is sent. Named
    // first: GCC cannot take a braced temporary in a co_await's arguments.
    QJsonObject fields{{QStringLiteral("client_id"), devCredentials().squareAppId()},
                       {QStringLiteral("refresh_token"), refreshToken},
                       {QStringLiteral("grant_type"), QStringLiteral("refresh_token")}};
    const NetworkResult<SquareTokenResponse> reply = co_await obtainSquareToken(std::move(fields));
    if (!reply)
        co_return stored;
    const SquareTokenResponse& renewed = reply.value();
    // A renewal never names another merchant.
    storeSquareTokens(renewed, false);
    co_return renewed.accessToken;
}

QCoro::Task<NetworkResult<SquareTokenResponse>> IntegrationService::obtainSquareToken(QJsonObject fields)
{
    // ObtainToken reads a JSON body, as all of Square's API does.
    QByteArray body = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    co_return co_await network().request<SquareTokenResponse>(squareBaseURL() + QStringLiteral("/oauth2/token"),
                                                              QStringLiteral("POST"), {}, std::move(body),
                                                              std::nullopt, std::nullopt, true,
                                                              CredentialRule::Body::Secret);
}

void IntegrationService::storeGoogleTokens(const GoogleTokenResponse& tokens, bool withRefreshToken)
{
    const QString provider = QStringLiteral("google");
    keychain().setProviderToken(provider, QStringLiteral("accessToken"), tokens.accessToken);
    if (withRefreshToken && tokens.refreshToken)
        keychain().setProviderToken(provider, QStringLiteral("refreshToken"), *tokens.refreshToken);
    if (tokens.expiresIn) {
        // The reply gives a lifetime, the keychain keeps a moment: 3599 received at 1700000000 is
        // stored as 1700003599, and googleExpiryNear() turns true from 1700003299.
        const double expiry = secondsSinceEpoch(Clock::now()) + double(*tokens.expiresIn);
        keychain().setProviderToken(provider, QStringLiteral("expiresAt"), NumberText::shortest(expiry));
    }
}

void IntegrationService::storeSquareTokens(const SquareTokenResponse& tokens, bool withMerchant)
{
    const QString provider = QStringLiteral("square");
    keychain().setProviderToken(provider, QStringLiteral("accessToken"), tokens.accessToken);
    // A null pointer marks a value this call must not write, an empty optional one the reply did
    // not bring; both leave the stored entry untouched. The refresh token is written on renewals
    // too, unlike Google's.
    const std::pair<const char*, const std::optional<QString>*> kept[] = {
        {"refreshToken", &tokens.refreshToken},
        {"merchantId", withMerchant ? &tokens.merchantId : nullptr},
        {"expiresAt", &tokens.expiresAt},
        {"refreshTokenExpiresAt", &tokens.refreshTokenExpiresAt},
    };
    for (const auto& [key, value] : kept) {
        if (value && *value)
            keychain().setProviderToken(provider, QLatin1String(key), **value);
    }
}

#include "Services/Account/SupabaseAuthService.h"

#include "Platform/Clock.h"
#include "Platform/NumberText.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthWire.h"
#include "Services/NetworkService.h"
#include "Services/Sync/APISyncService.h"

#include <QCoroSignal>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <cmath>
#include <limits>

// Log lines say what failed in the service's own words; never a token, a
// password or the public key.
Q_LOGGING_CATEGORY(lcSupabaseAuth, "com.marrowindgear.quenbridge.SupabaseAuthService")

namespace {

constexpr qint64 kExpiryMarginSecs = 60;

using AuthKey = KeychainService::Key;

// A refusal of the refresh token itself: retrying it cannot succeed.
bool refreshTokenRefused(const NetworkFailure& failure)
{
    const NetworkError* error = failure.networkError();
    return error
        && (error->kind() == NetworkError::Kind::Unauthorized
            || (error->kind() == NetworkError::Kind::HttpError && error->statusCode() == 400));
}

// Seconds since 1970 as the shortest decimal that reads back as the same
// double, always with a fraction ("1767225600.0").
QString supabaseExpiryText(const QDateTime& expiresAt)
{
    return NumberText::shortest(double(expiresAt.toMSecsSinceEpoch()) / 1000.0);
}

std::optional<QDateTime> supabaseExpiryFromText(const QString& text)
{
    bool parsed = false;
    const double seconds = text.toDouble(&parsed);
    if (!parsed || !std::isfinite(seconds))
        return std::nullopt;
    const QDateTime expiresAt = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
    if (!expiresAt.isValid())
        return std::nullopt;
    return expiresAt;
}

}

SupabaseAuthService& SupabaseAuthService::shared()
{
    static SupabaseAuthService service(
        Configuration{QStringLiteral(QUENBRIDGE_SUPABASE_URL), QStringLiteral(QUENBRIDGE_SUPABASE_ANON_KEY)},
        NetworkService::shared(), KeychainService::shared());
    return service;
}

SupabaseAuthService::SupabaseAuthService(Configuration configuration, NetworkService& network,
                                         KeychainService& keychain, QObject* parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_network(network), m_keychain(keychain)
{
    m_expiryMarginTimer.setSingleShot(true);
    connect(&m_expiryMarginTimer, &QTimer::timeout, this, [this] {
        watchExpiryMargin();
        Q_EMIT authenticationChanged();
    });
    restoreSession();
}

SupabaseAuthService::~SupabaseAuthService() = default;

QString SupabaseAuthService::notConfiguredMessage()
{
    return QCoreApplication::translate("SupabaseAuthService", "Sign-in is not configured in this build.");
}

bool SupabaseAuthService::isTokenExpired() const
{
    return !m_tokenExpiresAt || Clock::now() >= m_tokenExpiresAt->addSecs(-kExpiryMarginSecs);
}

bool SupabaseAuthService::isAuthenticated() const
{
    return m_accessToken && !isTokenExpired();
}

bool SupabaseAuthService::canProvideToken() const
{
    return isAuthenticated() || m_refreshToken;
}

bool SupabaseAuthService::isConfigured() const
{
    return !m_configuration.supabaseURL.isEmpty() && !m_configuration.supabaseAnonKey.isEmpty();
}

QString SupabaseAuthService::address(const char* path) const
{
    return m_configuration.supabaseURL + QLatin1String(path);
}

QCoro::Task<NetworkResult<QString>> SupabaseAuthService::validAccessToken()
{
    if (isAuthenticated()) {
        // A copy: QCoro moves from what a coroutine returns, and would take
        // the stored token with it.
        QString token = *m_accessToken;
        co_return token;
    }
    std::shared_ptr<SharedTokenRefresh> refresh = m_refresh;
    if (!refresh) {
        if (!m_refreshToken)
            co_return NetworkError::unauthorized();
        refresh = std::make_shared<SharedTokenRefresh>();
        m_refresh = refresh;
        Q_EMIT refreshingChanged(true);
        // Runs on its own: the callers only wait for its shared outcome.
        runRefresh(refresh, *m_refreshToken, m_sessionGeneration);
    }
    if (!refresh->outcome)
        co_await qCoro(refresh.get(), &SharedTokenRefresh::settled);
    // A copy each: QCoro moves from what a coroutine returns.
    NetworkResult<QString> outcome = *refresh->outcome;
    co_return outcome;
}

QCoro::Task<> SupabaseAuthService::runRefresh(std::shared_ptr<SharedTokenRefresh> refresh, QString refreshToken,
                                              quint64 generation)
{
    const QPointer<SupabaseAuthService> alive(this);
    // Named first: GCC 12 breaks on a braced temporary in a co_await's arguments.
    QByteArray body = SupabaseAuthWire::textObject({{"refresh_token", refreshToken}});
    NetworkResult<SupabaseAuthResponse> reply =
        co_await requestTokens("/auth/v1/token?grant_type=refresh_token", std::move(body));
    if (!alive) {
        refresh->settle(NetworkError::unauthorized());
        co_return;
    }
    NetworkResult<QString> outcome = refreshOutcome(std::move(reply), generation);
    if (m_refresh == refresh)
        finishRefresh();
    refresh->settle(std::move(outcome));
}

NetworkResult<QString> SupabaseAuthService::refreshOutcome(NetworkResult<SupabaseAuthResponse> reply,
                                                           quint64 generation)
{
    if (generation != m_sessionGeneration)
        return NetworkError::unauthorized();
    if (!reply) {
        qCWarning(lcSupabaseAuth, "Token refresh failed: %s", qUtf8Printable(reply.failure().description()));
        if (refreshTokenRefused(reply.failure())) {
            startNewSession();
            clearSession();
            // The refusal's words are the service's; to the user the session has ended.
            return NetworkError::unauthorized();
        }
        return reply.failure();
    }
    storeSession(reply.value(), m_userEmail);
    if (!m_accessToken)
        return NetworkError::unauthorized();
    return *m_accessToken;
}

void SupabaseAuthService::finishRefresh()
{
    m_refresh.reset();
    Q_EMIT refreshingChanged(false);
}

QCoro::Task<NetworkResult<QString>> SupabaseAuthService::bearerToken()
{
    if (!canProvideToken())
        co_return NetworkError::unauthorized();
    co_return co_await validAccessToken();
}

QCoro::Task<NetworkResult<QString>> SupabaseAuthService::renewRefusedToken(QString refused)
{
    invalidateAccessToken(refused);
    co_return co_await validAccessToken();
}

// Only the refused token itself: one that a refresh has replaced meanwhile
// is kept, so callers refused together renew once.
void SupabaseAuthService::invalidateAccessToken(const QString& refused)
{
    if (m_accessToken != refused)
        return;
    qCInfo(lcSupabaseAuth, "The backend refused the access token before its expiry; renewing it");
    setAccessToken(std::nullopt);
    m_keychain.remove(AuthKey::SupabaseAccessToken);
}

QCoro::Task<> SupabaseAuthService::resumeSession()
{
    if (!canProvideToken())
        co_return;
    const NetworkResult<QString> token = co_await validAccessToken();
    if (!token)
        qCInfo(lcSupabaseAuth, "Stored session not resumed: %s", qUtf8Printable(token.failure().description()));
}

QCoro::Task<NetworkResult<SupabaseAuthResponse>> SupabaseAuthService::requestTokens(const char* path, QByteArray body)
{
    const NetworkService::Fields headers{{QStringLiteral("apikey"), m_configuration.supabaseAnonKey}};
    // Safe to send twice: a password grant makes one more session, and the
    // service takes a refresh token again for some seconds after renewing it,
    // where a lost renewal tried later with the spent token would end the session.
    co_return co_await m_network.request<SupabaseAuthResponse>(address(path), QStringLiteral("POST"), headers,
                                                               std::move(body), std::nullopt, std::nullopt, false,
                                                               CredentialRule::Body::Secret, HttpSend::Repeat::Safe);
}

QCoro::Task<SupabaseAuthService::Outcome> SupabaseAuthService::signIn(QString email, QString password)
{
    if (!isConfigured())
        co_return Error{notConfiguredMessage()};
    QByteArray body = SupabaseAuthWire::textObject({{"email", email}, {"password", password}});
    const NetworkResult<SupabaseAuthResponse> reply =
        co_await requestTokens("/auth/v1/token?grant_type=password", std::move(body));
    if (!reply)
        co_return reply.failure();
    startNewSession();
    storeSession(reply.value(), email);
    co_return Outcome(std::monostate());
}

QCoro::Task<SupabaseAuthService::Outcome> SupabaseAuthService::signUp(QString email, QString password,
                                                                      QString displayName)
{
    if (!isConfigured())
        co_return Error{notConfiguredMessage()};
    QByteArray body = SupabaseAuthWire::registerRequest(email, password, displayName);
    const NetworkResult<RegisterResponse> registered =
        co_await m_network.request<RegisterResponse>(APISyncService::serverURL() + u"/api/v1/auth/register",
                                                     QStringLiteral("POST"), NetworkService::Fields(), std::move(body),
                                                     std::nullopt, std::nullopt, true, CredentialRule::Body::Secret);
    if (!registered)
        co_return registered.failure();
    co_return co_await signIn(std::move(email), std::move(password));
}

QCoro::Task<> SupabaseAuthService::signOut()
{
    const std::optional<QString> token = m_accessToken;
    // Forgotten before the service hears of it: a refresh that answers
    // meanwhile, or one a caller starts meanwhile, must not sign back in.
    startNewSession();
    clearSession();
    if (!token)
        co_return;
    const NetworkService::Fields headers{{QStringLiteral("apikey"), m_configuration.supabaseAnonKey}};
    const NetworkResult<RawReply> reply =
        co_await m_network.rawRequest(address("/auth/v1/logout"), QStringLiteral("POST"), headers, std::nullopt, token);
    if (!reply)
        qCInfo(lcSupabaseAuth, "Sign-out not confirmed by the service: %s", qUtf8Printable(reply.failure().description()));
}

QCoro::Task<SupabaseAuthService::Outcome> SupabaseAuthService::resetPassword(QString email)
{
    if (!isConfigured())
        co_return Error{notConfiguredMessage()};
    const NetworkService::Fields headers{{QStringLiteral("apikey"), m_configuration.supabaseAnonKey}};
    QByteArray body = SupabaseAuthWire::textObject({{"email", email}});
    const NetworkResult<RawReply> reply =
        co_await m_network.rawRequest(address("/auth/v1/recover"), QStringLiteral("POST"), headers, std::move(body),
                                      std::nullopt, std::nullopt, CredentialRule::Body::Secret);
    if (!reply)
        co_return reply.failure();
    co_return Outcome(std::monostate());
}

void SupabaseAuthService::restoreSession()
{
    setAccessToken(m_keychain.get(AuthKey::SupabaseAccessToken));
    setRefreshToken(m_keychain.get(AuthKey::SupabaseRefreshToken));
    setUserEmail(m_keychain.get(AuthKey::SupabaseUserEmail));
    const std::optional<QString> expiry = m_keychain.get(AuthKey::SupabaseTokenExpiry);
    setTokenExpiresAt(expiry ? supabaseExpiryFromText(*expiry) : std::nullopt);
}

void SupabaseAuthService::storeSession(const SupabaseAuthResponse& reply, const std::optional<QString>& emailWhenMissing)
{
    const std::optional<QString> replyEmail = reply.user ? reply.user->email : std::nullopt;
    const std::optional<QString> email = replyEmail ? replyEmail : emailWhenMissing;
    setAccessToken(reply.accessToken);
    setRefreshToken(reply.refreshToken);
    setUserEmail(email);
    setTokenExpiresAt(Clock::now().addSecs(reply.expiresIn));
    m_keychain.save(AuthKey::SupabaseAccessToken, reply.accessToken);
    m_keychain.save(AuthKey::SupabaseRefreshToken, reply.refreshToken);
    m_keychain.save(AuthKey::SupabaseTokenExpiry, supabaseExpiryText(*m_tokenExpiresAt));
    if (email)
        m_keychain.save(AuthKey::SupabaseUserEmail, *email);
}

void SupabaseAuthService::clearSession()
{
    // The refresh token goes first: whoever hears that the access token is
    // gone must not take the session for one that a refresh can renew.
    setRefreshToken(std::nullopt);
    setAccessToken(std::nullopt);
    setTokenExpiresAt(std::nullopt);
    setUserEmail(std::nullopt);
    for (const AuthKey key : {AuthKey::SupabaseAccessToken, AuthKey::SupabaseRefreshToken,
                              AuthKey::SupabaseTokenExpiry, AuthKey::SupabaseUserEmail})
        m_keychain.remove(key);
}

void SupabaseAuthService::startNewSession()
{
    ++m_sessionGeneration;
    // Its waiters still get its outcome; callers from now on do not wait for it.
    if (m_refresh)
        finishRefresh();
}

void SupabaseAuthService::setAccessToken(std::optional<QString> token)
{
    if (token == m_accessToken)
        return;
    m_accessToken = std::move(token);
    Q_EMIT accessTokenChanged();
    Q_EMIT authenticationChanged();
}

void SupabaseAuthService::setRefreshToken(std::optional<QString> token)
{
    if (token == m_refreshToken)
        return;
    m_refreshToken = std::move(token);
    Q_EMIT refreshTokenChanged();
}

void SupabaseAuthService::setTokenExpiresAt(std::optional<QDateTime> expiresAt)
{
    if (expiresAt == m_tokenExpiresAt)
        return;
    m_tokenExpiresAt = std::move(expiresAt);
    watchExpiryMargin();
    Q_EMIT tokenExpiresAtChanged();
    Q_EMIT authenticationChanged();
}

void SupabaseAuthService::setUserEmail(std::optional<QString> email)
{
    if (email == m_userEmail)
        return;
    m_userEmail = std::move(email);
    Q_EMIT userEmailChanged();
}

void SupabaseAuthService::watchExpiryMargin()
{
    m_expiryMarginTimer.stop();
    if (!m_tokenExpiresAt || isTokenExpired())
        return;
    const qint64 untilMargin = Clock::now().msecsTo(m_tokenExpiresAt->addSecs(-kExpiryMarginSecs));
    // A far expiry is looked at again on the way.
    m_expiryMarginTimer.start(int(std::min<qint64>(untilMargin, std::numeric_limits<int>::max())));
}

/*
 * Plays the token endpoint of Square's OAuth in memory. Codes registered with authorize() are
 * redeemed once through exchange(), and refresh tokens held in m_granted are accepted by renew();
 * both answer with the same configurable reply. token() checks the request and the application
 * before it hands over to either of them. All state sits behind m_mutex, which exchange() and
 * renew() hold while they call the helpers at the end.
 */
#include "FakeSquareOAuth.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

FakeHttpPeer::Answer squareOAuthError(int status, const char* category, const char* code, const QString& detail)
{
    const QJsonObject error{
        {u"category"_s, QLatin1String(category)}, {u"code"_s, QLatin1String(code)}, {u"detail"_s, detail}};
    return {status, QJsonDocument(QJsonObject{{u"errors"_s, QJsonArray{error}}}).toJson(QJsonDocument::Compact)};
}

FakeHttpPeer::Answer squareUnauthorized(const QString& detail)
{
    return squareOAuthError(401, "AUTHENTICATION_ERROR", "UNAUTHORIZED", detail);
}

// Computes the S256 challenge of PKCE: the SHA-256 of the verifier in URL-safe base64 without
// padding, which makes 43 characters from the 32 bytes. With padding or the ordinary alphabet it
// would not equal the challenge a client sent.
QString pkceChallenge(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}

FakeSquareOAuth::FakeSquareOAuth()
    : m_tokenReply(R"({"access_token":"EAAA-granted","token_type":"bearer","expires_at":"2026-03-31T09:00:00Z",)"
                   R"("merchant_id":"ML-GRANTED","refresh_token":"EQAA-granted","short_lived":false,)"
                   R"("refresh_token_expires_at":"2026-05-30T09:00:00Z"})")
{
    route(u"POST"_s, u"/oauth2/token"_s, [this](const Request& request) { return token(request); });
}

void FakeSquareOAuth::authorize(const QString& code, const QString& challenge, const QString& redirectURI)
{
    const std::lock_guard lock(m_mutex);
    // Registering the same code again replaces its challenge and redirect address. An empty
    // challenge marks a code that needs the client secret instead of a verifier.
    m_codes.insert(code, {challenge, redirectURI});
}

void FakeSquareOAuth::grant(const QString& refreshToken)
{
    const std::lock_guard lock(m_mutex);
    m_granted.insert(refreshToken);
}

void FakeSquareOAuth::revoke(const QString& refreshToken)
{
    const std::lock_guard lock(m_mutex);
    m_granted.remove(refreshToken);
}

void FakeSquareOAuth::setTokenReply(QByteArray body)
{
    const std::lock_guard lock(m_mutex);
    m_tokenReply = std::move(body);
}

void FakeSquareOAuth::rateLimitNext()
{
    const std::lock_guard lock(m_mutex);
    m_rateLimitNext = true;
}

int FakeSquareOAuth::tokensGiven() const
{
    const std::lock_guard lock(m_mutex);
    return m_tokensGiven;
}

FakeHttpPeer::Answer FakeSquareOAuth::token(const Request& request)
{
    if (request.path != u"/oauth2/token")
        return {404, {}};
    {
        // The inner block releases the mutex before exchange() or renew() locks it. std::exchange
        // reads and clears the flag in one step, so exactly one request is limited; it is spent
        // even on a request that would have failed the checks below.
        const std::lock_guard lock(m_mutex);
        if (std::exchange(m_rateLimitNext, false))
            return squareOAuthError(429, "RATE_LIMIT_ERROR", "RATE_LIMITED",
                                    u"This request was rate limited. Please retry later."_s);
    }
    if (!request.contentType.startsWith(u"application/json"))
        return squareOAuthError(400, "INVALID_REQUEST_ERROR", "INVALID_CONTENT_TYPE",
                                u"Content-Type must be application/json"_s);
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    if (!body.isObject())
        return squareOAuthError(400, "INVALID_REQUEST_ERROR", "BAD_REQUEST", u"Invalid JSON body"_s);
    const QJsonObject fields = body.object();
    for (const QString& required : {u"client_id"_s, u"grant_type"_s}) {
        if (fields.value(required).toString().isEmpty())
            return squareOAuthError(400, "INVALID_REQUEST_ERROR", "MISSING_REQUIRED_PARAMETER",
                                    u"Missing required parameter: "_s + required);
    }
    if (fields.value(u"client_id"_s).toString() != QLatin1String(kAppId))
        return squareUnauthorized(u"Not Authorized"_s);
    // The secret may be left out, as PKCE clients do, but one that is sent must be right.
    // exchange() and renew() can therefore take its mere presence as proof.
    if (fields.contains(u"client_secret"_s) && fields.value(u"client_secret"_s).toString() != QLatin1String(kAppSecret))
        return squareUnauthorized(u"Not Authorized"_s);
    const QString grant = fields.value(u"grant_type"_s).toString();
    if (grant == u"authorization_code")
        return exchange(fields);
    if (grant == u"refresh_token")
        return renew(fields);
    return squareOAuthError(400, "INVALID_REQUEST_ERROR", "INVALID_VALUE", u"Invalid grant_type: "_s + grant);
}

FakeHttpPeer::Answer FakeSquareOAuth::exchange(const QJsonObject& fields)
{
    const QString code = fields.value(u"code"_s).toString();
    if (code.isEmpty())
        return squareOAuthError(400, "INVALID_REQUEST_ERROR", "MISSING_REQUIRED_PARAMETER",
                                u"Missing required parameter: code"_s);
    const std::lock_guard lock(m_mutex);
    const auto authorization = m_codes.constFind(code);
    if (authorization == m_codes.cend())
        return squareUnauthorized(u"Authorization code is invalid or already redeemed"_s);
    if (fields.value(u"redirect_uri"_s).toString() != authorization->redirectURI)
        return squareUnauthorized(u"redirect_uri does not match the authorization request"_s);
    // A code with a challenge is proven by the verifier alone, whether or not a secret came along.
    // A missing verifier is hashed as an empty text and does not match the challenge of a real
    // one.
    const bool proven = authorization->challenge.isEmpty()
                            ? fields.contains(u"client_secret"_s)
                            : pkceChallenge(fields.value(u"code_verifier"_s).toString()) == authorization->challenge;
    if (!proven)
        return squareUnauthorized(u"Not Authorized"_s);
    // The code is used up only after every check has passed, so a request with a wrong verifier or
    // redirect address leaves it redeemable.
    m_codes.remove(code);
    const QString refreshToken = replyRefreshToken();
    // An empty token must not be granted, or renew() would accept a request that carries no
    // refresh token at all.
    if (!refreshToken.isEmpty())
        m_granted.insert(refreshToken);
    return granted();
}

FakeHttpPeer::Answer FakeSquareOAuth::renew(const QJsonObject& fields)
{
    const QString used = fields.value(u"refresh_token"_s).toString();
    const std::lock_guard lock(m_mutex);
    if (!m_granted.contains(used))
        return squareUnauthorized(u"Refresh token is invalid or revoked"_s);
    // A PKCE application's refresh token is good once: the reply's new one
    // takes its place. The code flow's stays.
    const QString next = replyRefreshToken();
    if (!fields.contains(u"client_secret"_s) && !next.isEmpty()) {
        // Removing comes before inserting because the reply may name the token just used, as it
        // does while the reply stays unchanged; the other order would leave the client with no
        // valid token. When the reply has no refresh token, the used one stays good.
        m_granted.remove(used);
        m_granted.insert(next);
    }
    return granted();
}

// Reads the token out of the reply that is about to be sent, so the grants follow whatever
// setTokenReply() set. A body that is not a JSON object gives an empty string. The caller must
// hold m_mutex.
QString FakeSquareOAuth::replyRefreshToken() const
{
    return QJsonDocument::fromJson(m_tokenReply).object().value(u"refresh_token"_s).toString();
}

FakeHttpPeer::Answer FakeSquareOAuth::granted()
{
    // Counts successful exchanges and renewals alike; refused requests never get here. The caller
    // already holds m_mutex, so it is not locked again.
    ++m_tokensGiven;
    return {200, m_tokenReply};
}

#include "FakeGoogleOAuth.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

FakeHttpPeer::Answer googleOAuthError(int status, const char* error, const char* description)
{
    const QJsonObject body{{u"error"_s, QLatin1String(error)}, {u"error_description"_s, QLatin1String(description)}};
    return {status, QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

}

FakeGoogleOAuth::FakeGoogleOAuth()
{
    route(u"POST"_s, u"/token"_s, [this](const Request& request) { return token(request); });
}

QString FakeGoogleOAuth::tokenURL() const
{
    return baseUrl() + u"/token";
}

void FakeGoogleOAuth::grant(const QString& refreshToken)
{
    const std::lock_guard lock(m_mutex);
    m_granted.insert(refreshToken);
}

void FakeGoogleOAuth::revoke(const QString& refreshToken)
{
    const std::lock_guard lock(m_mutex);
    m_granted.remove(refreshToken);
}

void FakeGoogleOAuth::setExpiresIn(std::optional<int> seconds)
{
    const std::lock_guard lock(m_mutex);
    m_expiresIn = seconds;
}

void FakeGoogleOAuth::authorize(const QString& code, const QString& challenge, const QString& redirectURI)
{
    const std::lock_guard lock(m_mutex);
    m_codes.insert(code, {challenge, redirectURI});
}

int FakeGoogleOAuth::renewals() const
{
    const std::lock_guard lock(m_mutex);
    return m_renewals;
}

FakeHttpPeer::Answer FakeGoogleOAuth::token(const Request& request)
{
    if (request.path != u"/token")
        return {404, {}};
    if (!request.contentType.startsWith(u"application/x-www-form-urlencoded"))
        return googleOAuthError(400, "invalid_request", "Invalid content type.");
    const QUrlQuery form(QString::fromUtf8(request.body));
    const auto field = [&form](const QString& name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    const QString grant = field(u"grant_type"_s);
    if (grant != u"refresh_token" && grant != u"authorization_code")
        return googleOAuthError(400, "unsupported_grant_type", "Invalid grant_type: ");
    if (!form.hasQueryItem(u"client_id"_s) || field(u"client_id"_s).isEmpty())
        return googleOAuthError(400, "invalid_request", "Could not determine client ID from request.");
    if (field(u"client_id"_s) != QLatin1String(kClientId))
        return googleOAuthError(401, "invalid_client", "The OAuth client was not found.");
    if (field(u"client_secret"_s).isEmpty())
        return googleOAuthError(400, "invalid_request", "client_secret is missing.");
    if (field(u"client_secret"_s) != QLatin1String(kClientSecret))
        return googleOAuthError(401, "invalid_client", "Unauthorized");
    if (grant == u"authorization_code") {
        if (field(u"code"_s).isEmpty())
            return googleOAuthError(400, "invalid_request", "Missing required parameter: code");
        return exchange(field(u"code"_s), field(u"redirect_uri"_s), field(u"code_verifier"_s));
    }
    if (field(u"refresh_token"_s).isEmpty())
        return googleOAuthError(400, "invalid_request", "Missing required parameter: refresh_token");
    return renew(field(u"refresh_token"_s));
}

FakeHttpPeer::Answer FakeGoogleOAuth::renew(const QString& refreshToken)
{
    const std::lock_guard lock(m_mutex);
    if (!m_granted.contains(refreshToken))
        return googleOAuthError(400, "invalid_grant", "Token has been expired or revoked.");
    ++m_renewals;
    return granted(u"ya29.renewed-"_s + QString::number(m_renewals), std::nullopt);
}

FakeHttpPeer::Answer FakeGoogleOAuth::exchange(const QString& code, const QString& redirectURI,
                                               const QString& verifier)
{
    const std::lock_guard lock(m_mutex);
    const auto authorization = m_codes.constFind(code);
    if (authorization == m_codes.cend())
        return googleOAuthError(400, "invalid_grant", "Malformed auth code.");
    if (authorization->redirectURI != redirectURI)
        return googleOAuthError(400, "redirect_uri_mismatch", "Bad Request");
    if (verifier.isEmpty())
        return googleOAuthError(400, "invalid_grant", "Missing code verifier.");
    const QByteArray challenge = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (QString::fromLatin1(challenge) != authorization->challenge)
        return googleOAuthError(400, "invalid_grant", "Invalid code verifier.");
    m_codes.remove(code);
    const QString refreshToken = u"1//granted-"_s + code;
    m_granted.insert(refreshToken);
    return granted(u"ya29.granted-"_s + code, refreshToken);
}

FakeHttpPeer::Answer FakeGoogleOAuth::granted(const QString& accessToken,
                                              const std::optional<QString>& refreshToken) const
{
    QJsonObject body{{u"access_token"_s, accessToken},
                     {u"scope"_s, u"https://www.googleapis.com/auth/spreadsheets"_s},
                     {u"token_type"_s, u"Bearer"_s}};
    if (refreshToken)
        body.insert(u"refresh_token"_s, *refreshToken);
    if (m_expiresIn)
        body.insert(u"expires_in"_s, *m_expiresIn);
    return {200, QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

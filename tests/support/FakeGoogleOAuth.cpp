#include "FakeGoogleOAuth.h"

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
    route(u"POST"_s, u"/token"_s, [this](const Request& request) { return renew(request); });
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

int FakeGoogleOAuth::renewals() const
{
    const std::lock_guard lock(m_mutex);
    return m_renewals;
}

FakeHttpPeer::Answer FakeGoogleOAuth::renew(const Request& request)
{
    if (request.path != u"/token")
        return {404, {}};
    if (!request.contentType.startsWith(u"application/x-www-form-urlencoded"))
        return googleOAuthError(400, "invalid_request", "Invalid content type.");
    const QUrlQuery form(QString::fromUtf8(request.body));
    const auto field = [&form](const QString& name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    if (field(u"grant_type"_s) != u"refresh_token")
        return googleOAuthError(400, "unsupported_grant_type", "Invalid grant_type: ");
    if (!form.hasQueryItem(u"client_id"_s) || field(u"client_id"_s).isEmpty())
        return googleOAuthError(400, "invalid_request", "Could not determine client ID from request.");
    if (field(u"client_id"_s) != QLatin1String(kClientId))
        return googleOAuthError(401, "invalid_client", "The OAuth client was not found.");
    if (field(u"client_secret"_s).isEmpty())
        return googleOAuthError(400, "invalid_request", "client_secret is missing.");
    if (field(u"client_secret"_s) != QLatin1String(kClientSecret))
        return googleOAuthError(401, "invalid_client", "Unauthorized");
    if (field(u"refresh_token"_s).isEmpty())
        return googleOAuthError(400, "invalid_request", "Missing required parameter: refresh_token");

    const std::lock_guard lock(m_mutex);
    if (!m_granted.contains(field(u"refresh_token"_s)))
        return googleOAuthError(400, "invalid_grant", "Token has been expired or revoked.");
    ++m_renewals;
    QJsonObject body{{u"access_token"_s, QString(u"ya29.renewed-"_s + QString::number(m_renewals))},
                     {u"scope"_s, u"https://www.googleapis.com/auth/spreadsheets"_s},
                     {u"token_type"_s, u"Bearer"_s}};
    if (m_expiresIn)
        body.insert(u"expires_in"_s, *m_expiresIn);
    return {200, QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

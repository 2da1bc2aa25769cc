#include "Platform/CredentialRule.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QUrl>

#include <array>

namespace CredentialRule {

namespace {

constexpr std::array<const char*, 4> kCredentialHeaders{"Authorization", "apikey", "X-API-Key",
                                                       "X-Shopify-Access-Token"};

// Raw header names compare without regard to case.
bool carriesCredential(const QNetworkRequest& request)
{
    for (const char* name : kCredentialHeaders) {
        if (request.hasRawHeader(name))
            return true;
    }
    return false;
}

std::optional<QString> addressRefusal(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return std::nullopt;
    if (scheme == u"http" && url.host() == u"127.0.0.1")
        return std::nullopt;
    if (scheme == u"http")
        return QStringLiteral("plain HTTP to %1 would carry a credential off this machine").arg(url.host());
    return QStringLiteral("a credential goes over HTTPS only, not over \"%1\"").arg(scheme);
}

}

std::optional<QString> check(QNetworkRequest& request, Body body)
{
    if (body == Body::Plain && !carriesCredential(request))
        return std::nullopt;
    if (std::optional<QString> refused = addressRefusal(request.url()))
        return refused;
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return std::nullopt;
}

QString userMessage(const QNetworkRequest& request)
{
    return QCoreApplication::translate("CredentialRule",
                                       "Not sent: %1 is not a secure (https://) address, and the request carries a "
                                       "password, token or key.")
        .arg(request.url().toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                    | QUrl::RemoveFragment));
}

}

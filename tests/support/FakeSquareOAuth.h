#pragma once

#include "FakeHttpPeer.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <mutex>

// Square's OAuth token endpoint ("/oauth2/token", ObtainToken) for tests, as
// Square documents it. Every request is a JSON POST naming the application
// ("client_id") and the "grant_type". A code exchange ("authorization_code",
// "code", "redirect_uri") of a code the permission page gave (authorize())
// is proven by the "code_verifier" when the page saw a challenge, else by
// the application's "client_secret", and each code is good once; its
// refresh token is granted from then on. A renewal ("refresh_token") of a
// granted refresh token needs no secret, as for a PKCE application, whose
// refresh tokens are good once: the reply's new one replaces the one used
// (with the secret, as in the code flow, it stays). Both get the token
// reply. A body that is no JSON object, a missing member or
// another grant is 400 INVALID_REQUEST_ERROR; an unknown application, a
// wrong secret or verifier, an unknown, used or revoked code or refresh
// token, or another redirect 401 AUTHENTICATION_ERROR UNAUTHORIZED; a
// scripted rate limit 429 RATE_LIMIT_ERROR RATE_LIMITED. Errors come as
// Square writes them: {"errors":[{"category","code","detail"}]}.
class FakeSquareOAuth : public FakeHttpPeer {
public:
    static constexpr const char* kAppId = "sandbox-sq0idb-app";
    static constexpr const char* kAppSecret = "sandbox-sq0csb-secret";

    FakeSquareOAuth();

    // The permission page's grant: `code` for the redirect, proven later by
    // the verifier of `challenge`, or by the secret when it is empty.
    void authorize(const QString& code, const QString& challenge, const QString& redirectURI);
    // A refresh token the endpoint renews until revoked.
    void grant(const QString& refreshToken);
    void revoke(const QString& refreshToken);
    // The body of every token reply; by default a full ObtainToken response
    // whose refresh token is "EQAA-granted".
    void setTokenReply(QByteArray body);
    // The next token request is refused as rate limited.
    void rateLimitNext();
    // The token replies given so far.
    int tokensGiven() const;

private:
    struct Authorization {
        QString challenge;
        QString redirectURI;
    };

    Answer token(const Request& request);
    Answer exchange(const QJsonObject& fields);
    Answer renew(const QJsonObject& fields);
    Answer granted();
    // The refresh token the token reply names; empty when none.
    QString replyRefreshToken() const;

    mutable std::mutex m_mutex;
    QHash<QString, Authorization> m_codes;
    QSet<QString> m_granted;
    QByteArray m_tokenReply;
    bool m_rateLimitNext = false;
    int m_tokensGiven = 0;
};

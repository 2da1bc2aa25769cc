#pragma once

#include "FakeHttpPeer.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <mutex>
#include <optional>

// Google's OAuth 2.0 token endpoint for tests ("/token"), as Google
// documents it for an installed application. Every request is a
// form-encoded POST with "client_id" and "client_secret". A renewal
// ("refresh_token" and "grant_type" "refresh_token") gets {"access_token",
// "expires_in", "scope", "token_type"} and no new refresh token. A code
// exchange ("code", "redirect_uri", "code_verifier" and "grant_type"
// "authorization_code") of a code the consent page gave (authorize())
// gets a refresh token besides, once per code. A missing field or another
// grant is 400 "invalid_request" or "unsupported_grant_type", an unknown
// client or a wrong secret 401 "invalid_client", an unknown, used or
// revoked code or refresh token, or a verifier that does not match the
// challenge, 400 "invalid_grant", another redirect 400
// "redirect_uri_mismatch".
class FakeGoogleOAuth : public FakeHttpPeer {
public:
    static constexpr const char* kClientId = "1234-desktop.apps.googleusercontent.com";
    static constexpr const char* kClientSecret = "GOCSPX-test-secret";

    FakeGoogleOAuth();

    // baseUrl() + "/token".
    QString tokenURL() const;
    // A refresh token the endpoint honours until revoked.
    void grant(const QString& refreshToken);
    void revoke(const QString& refreshToken);
    // The consent page's grant: `code` for the client that showed the
    // challenge and redirect.
    void authorize(const QString& code, const QString& challenge, const QString& redirectURI);
    // The lifetime a renewal or exchange reports; none leaves "expires_in" out.
    void setExpiresIn(std::optional<int> seconds);
    // The renewals answered so far; the n-th gives "ya29.renewed-<n>".
    int renewals() const;

private:
    struct Authorization {
        QString challenge;
        QString redirectURI;
    };

    Answer token(const Request& request);
    Answer renew(const QString& refreshToken);
    Answer exchange(const QString& code, const QString& redirectURI, const QString& verifier);
    Answer granted(const QString& accessToken, const std::optional<QString>& refreshToken) const;

    mutable std::mutex m_mutex;
    QSet<QString> m_granted;
    QHash<QString, Authorization> m_codes;
    std::optional<int> m_expiresIn = 3599;
    int m_renewals = 0;
};

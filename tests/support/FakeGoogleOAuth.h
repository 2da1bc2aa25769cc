#pragma once

#include "FakeHttpPeer.h"

#include <QSet>
#include <QString>

#include <mutex>
#include <optional>

// Google's OAuth 2.0 token endpoint for tests ("/token"), renewing access
// tokens as Google documents for an installed application: a form-encoded
// POST with "client_id", "client_secret", "refresh_token" and "grant_type"
// "refresh_token" gets {"access_token", "expires_in", "scope",
// "token_type"} and no new refresh token. A missing field or another grant
// is 400 "invalid_request" or "unsupported_grant_type", an unknown client
// or a wrong secret 401 "invalid_client", an unknown or revoked refresh
// token 400 "invalid_grant".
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
    // The lifetime a renewal reports; none leaves "expires_in" out.
    void setExpiresIn(std::optional<int> seconds);
    // The renewals answered so far; the n-th gives "ya29.renewed-<n>".
    int renewals() const;

private:
    Answer renew(const Request& request);

    mutable std::mutex m_mutex;
    QSet<QString> m_granted;
    std::optional<int> m_expiresIn = 3599;
    int m_renewals = 0;
};

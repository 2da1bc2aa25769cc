#pragma once

#include "Services/NetworkError.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <optional>

// The hosted sign-in client: holds the session restored from the token store.
class SupabaseAuthService : public QObject {
    Q_OBJECT

public:
    static SupabaseAuthService& shared();

    std::optional<QString> accessToken() const { return m_accessToken; }
    // True when no expiry is known or the time is within 60 seconds of it.
    bool isTokenExpired() const;
    // The access token while it has not expired. Refreshing an expired one
    // is not available yet: without a token to hand out it fails unauthorized.
    QCoro::Task<NetworkResult<QString>> validAccessToken();

private:
    SupabaseAuthService() = default;

    std::optional<QString> m_accessToken;
    std::optional<QDateTime> m_expiresAt;
};

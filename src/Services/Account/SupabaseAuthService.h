#pragma once

#include "Services/NetworkError.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <variant>

class KeychainService;
class NetworkService;
struct SupabaseAuthResponse;

// One token refresh in flight: every caller that needs a token meanwhile
// waits for `settled` and reads the same outcome.
class SharedTokenRefresh : public QObject {
    Q_OBJECT

public:
    std::optional<NetworkResult<QString>> outcome;

    void settle(NetworkResult<QString> result)
    {
        outcome = std::move(result);
        Q_EMIT settled();
    }

Q_SIGNALS:
    void settled();
};

// The hosted sign-in session (Supabase Auth): signs in with e-mail and
// password, registers through the maker's backend, asks for a reset e-mail
// and signs out. The session lives in the token store, so it outlasts a
// restart, and every backend caller takes its bearer token from
// validAccessToken(), which refreshes an expired token once for all callers
// waiting. Main thread only.
class SupabaseAuthService : public QObject {
    Q_OBJECT

public:
    // The hosted service's base address (request paths are appended as
    // text) and its public key. This build's come from the CMake cache
    // variables QUENBRIDGE_SUPABASE_URL and QUENBRIDGE_SUPABASE_ANON_KEY.
    struct Configuration {
        QString supabaseURL;
        QString supabaseAnonKey;
    };
    // Success carries nothing. Return it as Outcome(std::monostate()): a
    // bare monostate would fill QCoro's own empty slot, not the result.
    using Outcome = NetworkResult<std::monostate>;

    static SupabaseAuthService& shared();

    // The application has one, shared(); tests make their own against a fake
    // service. Restores the stored session without any request.
    SupabaseAuthService(Configuration configuration, NetworkService& network, KeychainService& keychain,
                        QObject* parent = nullptr);
    ~SupabaseAuthService() override;

    std::optional<QString> accessToken() const { return m_accessToken; }
    std::optional<QString> refreshToken() const { return m_refreshToken; }
    std::optional<QDateTime> tokenExpiresAt() const { return m_tokenExpiresAt; }
    std::optional<QString> userEmail() const { return m_userEmail; }
    bool isRefreshing() const { return m_refresh != nullptr; }

    // True when no expiry is known, and from 60 seconds before it on.
    bool isTokenExpired() const;
    // An access token is held and it has not expired.
    bool isAuthenticated() const;
    // validAccessToken() can give a token: an unexpired access token or a
    // refresh token is held. Backend callers ask for a token only then.
    bool canProvideToken() const;

    // The unexpired access token as it is; otherwise a refreshed one. While a
    // refresh runs, later callers share it and get the same token or the same
    // error. Unauthorized without a refresh token, for a refresh that a
    // sign-out or sign-in overtook, and for a refresh refused with 400 or
    // 401, which ends the session; other failures keep it for the next call.
    QCoro::Task<NetworkResult<QString>> validAccessToken();
    // The token of a backend call: validAccessToken() while the session can
    // give one; unauthorized, asking nothing, without one.
    QCoro::Task<NetworkResult<QString>> bearerToken();
    // The backend refused `refused` (401) although it had not expired here:
    // it is set aside, unless the session holds another by now, and the one
    // shared refresh gives the token to try once more. Unauthorized when
    // there is nothing to renew with, or the refresh is refused (which ends
    // the session).
    QCoro::Task<NetworkResult<QString>> renewRefusedToken(QString refused);
    // The launch's token check: refreshes an expired stored session; a
    // failure is only logged.
    QCoro::Task<> resumeSession();

    QCoro::Task<Outcome> signIn(QString email, QString password);
    // Registers with the backend, then signs in; a failed registration tries
    // no sign-in.
    QCoro::Task<Outcome> signUp(QString email, QString password, QString displayName);
    // Tells the service (failures ignored), then forgets the session.
    QCoro::Task<> signOut();
    QCoro::Task<Outcome> resetPassword(QString email);

    // "Sign-in is not configured in this build."
    static QString notConfiguredMessage();

Q_SIGNALS:
    void accessTokenChanged();
    void refreshTokenChanged();
    void tokenExpiresAtChanged();
    void userEmailChanged();
    void refreshingChanged(bool refreshing);
    // isAuthenticated() may have changed: the session changed, or the token
    // crossed the 60-second margin before its expiry.
    void authenticationChanged();

private:
    bool isConfigured() const;
    QString address(const char* path) const;
    QCoro::Task<NetworkResult<SupabaseAuthResponse>> requestTokens(const char* path, QByteArray body);
    QCoro::Task<> runRefresh(std::shared_ptr<SharedTokenRefresh> refresh, QString refreshToken, quint64 generation);
    NetworkResult<QString> refreshOutcome(NetworkResult<SupabaseAuthResponse> reply, quint64 generation);
    void finishRefresh();

    void invalidateAccessToken(const QString& refused);
    void restoreSession();
    // A missing e-mail in the reply leaves `emailWhenMissing` in its place.
    void storeSession(const SupabaseAuthResponse& reply, const std::optional<QString>& emailWhenMissing);
    void clearSession();
    // A refresh of an older session stores nothing.
    void startNewSession();

    void setAccessToken(std::optional<QString> token);
    void setRefreshToken(std::optional<QString> token);
    void setTokenExpiresAt(std::optional<QDateTime> expiresAt);
    void setUserEmail(std::optional<QString> email);
    void watchExpiryMargin();

    Configuration m_configuration;
    NetworkService& m_network;
    KeychainService& m_keychain;
    std::optional<QString> m_accessToken;
    std::optional<QString> m_refreshToken;
    std::optional<QDateTime> m_tokenExpiresAt;
    std::optional<QString> m_userEmail;
    std::shared_ptr<SharedTokenRefresh> m_refresh;
    quint64 m_sessionGeneration = 0;
    QTimer m_expiryMarginTimer;
};

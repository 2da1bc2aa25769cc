#pragma once

#include "Services/Account/AuthService.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/NetworkService.h"

#include "DeviceKeychain.h"
#include "FakeBackend.h"
#include "FakeSecretStore.h"
#include "RecordingReporter.h"

#include <QTemporaryDir>

#include <memory>

// A sign-in session against fake peers: the hosted sign-in service and the
// maker's backend on 127.0.0.1, a token store under a private folder with a
// keyring that keeps it on disk. `start()` makes the session, restoring
// what the store holds.
struct SignInFixture : DeviceKeychain {
    SignInFixture()
    {
        keyring->readStatus = SecretStore::ReadStatus::Found;
        keyring->secret = QByteArrayLiteral("0123456789abcdef0123456789ABCDEF");
    }

    void start(QString supabaseUrl = {})
    {
        authService.reset();
        session = std::make_unique<SupabaseAuthService>(
            SupabaseAuthService::Configuration{supabaseUrl.isNull() ? supabase.baseUrl() : supabaseUrl,
                                               QStringLiteral("anon-key")},
            network, keychain);
        authService = std::make_unique<AuthService>(*session);
    }
    // A stored session as an earlier run left it; `expiry` in seconds since 1970.
    void storeSession(const QString& access, const std::optional<QString>& refresh, qint64 expiry,
                      const std::optional<QString>& email)
    {
        keychain.save(KeychainService::Key::SupabaseAccessToken, access);
        if (refresh)
            keychain.save(KeychainService::Key::SupabaseRefreshToken, *refresh);
        keychain.save(KeychainService::Key::SupabaseTokenExpiry, QStringLiteral("%1.0").arg(expiry));
        if (email)
            keychain.save(KeychainService::Key::SupabaseUserEmail, *email);
    }
    static QByteArray tokenReply(const char* email = "ann@shop.test")
    {
        return QStringLiteral(R"({"access_token":"access-2","refresh_token":"refresh-2","expires_in":3600,)"
                              R"("user":{"id":"u-1","email":"%1"}})")
            .arg(QLatin1String(email))
            .toUtf8();
    }

    FakeBackend backend;
    FakeHttpPeer supabase;
    std::unique_ptr<SupabaseAuthService> session;
    std::unique_ptr<AuthService> authService;
};

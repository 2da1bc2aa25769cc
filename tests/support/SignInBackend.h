#pragma once

#include "Services/Account/SupabaseAuthService.h"

#include "DeviceKeychain.h"
#include "FakeBackend.h"

#include <QCoroTask>

// The maker's backend, the hosted sign-in service and a sign-in session of
// their own: the outside world of the tests of a backend caller that signs in.
class SignInBackend : public FakeBackend, public DeviceKeychain {
public:
    SignInBackend()
    {
        keyring->readStatus = SecretStore::ReadStatus::Found;
        keyring->secret = "0123456789abcdef0123456789ABCDEF";
    }

    // Signs in with an access token valid for `expiresIn` seconds; below 60
    // it counts as expired at once, and the refresh answers "access-2".
    bool signIn(int expiresIn = 3600)
    {
        supabase.answer(QStringLiteral("POST"), QStringLiteral("/auth/v1/token?grant_type=password"),
                        {200, tokenReply("access-1", expiresIn)});
        supabase.answer(QStringLiteral("POST"), QStringLiteral("/auth/v1/token?grant_type=refresh_token"),
                        {200, tokenReply("access-2", 3600)});
        return QCoro::waitFor(session.signIn(QStringLiteral("ann@shop.test"), QStringLiteral("password"))).ok();
    }

    // The token refreshes the hosted sign-in service was asked for.
    qsizetype refreshCount() const
    {
        qsizetype count = 0;
        for (const Request& request : supabase.requests())
            count += request.query == QLatin1String("grant_type=refresh_token") ? 1 : 0;
        return count;
    }

    // The hosted sign-in service's answer to both token requests.
    static QByteArray tokenReply(const char* access, int expiresIn)
    {
        return QStringLiteral(R"({"access_token":"%1","refresh_token":"refresh-%1","expires_in":%2,)"
                              R"("user":{"id":"u-1","email":"ann@shop.test"}})")
            .arg(QLatin1String(access))
            .arg(expiresIn)
            .toUtf8();
    }

    FakeHttpPeer supabase;
    SupabaseAuthService session{SupabaseAuthService::Configuration{supabase.baseUrl(), QStringLiteral("anon")}, network,
                                keychain};
};

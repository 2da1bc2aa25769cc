#pragma once

#include "Services/Account/AdminService.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/NetworkService.h"

#include "DeviceKeychain.h"
#include "FakeBackend.h"
#include "FakeSecretStore.h"
#include "RecordingReporter.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

// The maker's backend with its user administration, the hosted sign-in
// service and a sign-in session of their own: the team tests' whole outside
// world, reached through one AdminService.
class TeamBackend : public FakeBackend, public DeviceKeychain {
public:
    static constexpr const char* kUsersPath = "/api/v1/admin/users";

    TeamBackend()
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

    // The JSON object of one user as the backend sends it.
    static QByteArray userJson(const QString& id, const QString& name, const QString& role, bool active = true)
    {
        const QJsonObject user{{QStringLiteral("id"), id},
                               {QStringLiteral("email"), QString(name.toLower() + QStringLiteral("@shop.test"))},
                               {QStringLiteral("display_name"), name},
                               {QStringLiteral("role"), role},
                               {QStringLiteral("is_active"), active},
                               {QStringLiteral("created_at"), QStringLiteral("2026-01-05T09:30:00.123456Z")},
                               {QStringLiteral("updated_at"), QStringLiteral("2026-02-01T10:00:00Z")}};
        return QJsonDocument(user).toJson(QJsonDocument::Compact);
    }

    // The requests to the user administration, in the order received.
    QList<Request> adminRequests() const
    {
        QList<Request> found;
        for (const Request& request : requests()) {
            if (request.path.startsWith(QLatin1String(kUsersPath)))
                found.append(request);
        }
        return found;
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
    AdminService admin{network, session};
};

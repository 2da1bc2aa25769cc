#pragma once

#include "Services/Account/AdminService.h"

#include "SignInBackend.h"

#include <QJsonDocument>
#include <QJsonObject>

// The maker's backend with its user administration, the hosted sign-in
// service and a sign-in session of their own: the team tests' whole outside
// world, reached through one AdminService.
class TeamBackend : public SignInBackend {
public:
    static constexpr const char* kUsersPath = "/api/v1/admin/users";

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

    AdminService admin{network, session};
};

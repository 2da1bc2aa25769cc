#pragma once

#include "Services/Account/AdminUser.h"
#include "Services/NetworkError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class NetworkService;
class SupabaseAuthService;

// The team's user accounts on the maker's backend: list, create, and change
// one user's role, activation or name. Every call carries the signed-in
// user's access token; the backend decides who may do what. Main thread only.
class AdminService {
public:
    // The body of an update: each member written only when given, never as null.
    struct UpdateUserPayload {
        std::optional<QString> role;
        std::optional<bool> isActive;
        std::optional<QString> displayName;

        // {"role", "is_active", "display_name"}, the absent ones left out.
        QByteArray encoded() const;
    };

    static AdminService& shared();

    // The application has one, shared(); tests make their own against a fake backend.
    AdminService(NetworkService& network, SupabaseAuthService& session);

    NetworkService& network() const { return m_network; }
    SupabaseAuthService& session() const { return m_session; }
    // Someone is signed in, so the team can be asked for.
    bool canAuthorize() const;

    // The bearer token: the session's valid access token, refreshed when it
    // has expired. Unauthorized, sending nothing, without a session that can
    // give one. A token the backend refuses is renewed once (AuthorizedCall).
    QCoro::Task<NetworkResult<QString>> authParams();

    // In the backend's order.
    QCoro::Task<NetworkResult<QList<AdminUser>>> fetchUsers();
    // The three texts are sent as given.
    QCoro::Task<NetworkResult<AdminUser>> createUser(QString email, QString displayName, QString role);
    // The user as the backend now holds it. An `id` that is not a UUID in
    // text form fails as an invalid response before anything is sent: it
    // becomes part of the request's path.
    QCoro::Task<NetworkResult<AdminUser>> updateUser(QString id, std::optional<QString> role,
                                                     std::optional<bool> isActive = std::nullopt,
                                                     std::optional<QString> displayName = std::nullopt);

private:
    static QString usersAddress();
    // One user's record, sent with the session's token and answered with the
    // user as the backend holds it.
    QCoro::Task<NetworkResult<AdminUser>> sendUser(QString method, QString address, QByteArray body);

    NetworkService& m_network;
    SupabaseAuthService& m_session;
};

#include "Services/Account/AdminService.h"

#include "Platform/UuidText.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Account/SupabaseAuthWire.h"
#include "Services/NetworkService.h"
#include "Services/Sync/APISyncService.h"

namespace {

const QString kAdminUsersPath = QStringLiteral("/api/v1/admin/users");

}

QByteArray AdminService::UpdateUserPayload::encoded() const
{
    JsonReplyReader::Json object = JsonReplyReader::Json::object();
    if (role)
        object["role"] = role->toStdString();
    if (isActive)
        object["is_active"] = *isActive;
    if (displayName)
        object["display_name"] = displayName->toStdString();
    return QByteArray::fromStdString(object.dump(-1, ' ', false, JsonReplyReader::Json::error_handler_t::replace));
}

AdminService& AdminService::shared()
{
    static AdminService service(NetworkService::shared(), SupabaseAuthService::shared());
    return service;
}

AdminService::AdminService(NetworkService& network, SupabaseAuthService& session)
    : m_network(network), m_session(session)
{
}

QString AdminService::usersAddress()
{
    return APISyncService::serverURL() + kAdminUsersPath;
}

QCoro::Task<NetworkResult<QString>> AdminService::authParams()
{
    // An expired access token is refreshed rather than refused: otherwise
    // the screen would fail once per token lifetime although the session
    // still holds a refresh token.
    if (!m_session.canProvideToken())
        co_return NetworkError::unauthorized();
    co_return co_await m_session.validAccessToken();
}

QCoro::Task<NetworkResult<QList<AdminUser>>> AdminService::fetchUsers()
{
    NetworkResult<QString> token = co_await authParams();
    if (!token)
        co_return token.failure();
    QString address = usersAddress();
    co_return co_await m_network.request<QList<AdminUser>>(std::move(address), QStringLiteral("GET"), {},
                                                           std::nullopt, std::move(token).value(), std::nullopt,
                                                           true);
}

QCoro::Task<NetworkResult<AdminUser>> AdminService::createUser(QString email, QString displayName, QString role)
{
    NetworkResult<QString> token = co_await authParams();
    if (!token)
        co_return token.failure();
    QByteArray body = SupabaseAuthWire::textObject({{"email", email}, {"display_name", displayName}, {"role", role}});
    QString address = usersAddress();
    co_return co_await m_network.request<AdminUser>(std::move(address), QStringLiteral("POST"), {}, std::move(body),
                                                    std::move(token).value(), std::nullopt, true);
}

QCoro::Task<NetworkResult<AdminUser>> AdminService::updateUser(QString id, std::optional<QString> role,
                                                               std::optional<bool> isActive,
                                                               std::optional<QString> displayName)
{
    if (!UuidText::parse(id))
        co_return NetworkError::invalidResponse();
    NetworkResult<QString> token = co_await authParams();
    if (!token)
        co_return token.failure();
    const UpdateUserPayload payload{std::move(role), isActive, std::move(displayName)};
    QByteArray body = payload.encoded();
    QString address = usersAddress() + u'/' + id;
    co_return co_await m_network.request<AdminUser>(std::move(address), QStringLiteral("PUT"), {}, std::move(body),
                                                    std::move(token).value(), std::nullopt, true);
}

#include "Services/Account/AdminService.h"

#include "Platform/JsonField.h"
#include "Platform/UuidText.h"
#include "Services/Account/AuthorizedCall.h"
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
    return JsonField::compactText(object);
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

bool AdminService::canAuthorize() const
{
    return m_session.canProvideToken();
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
    co_return co_await m_session.bearerToken();
}

QCoro::Task<NetworkResult<QList<AdminUser>>> AdminService::fetchUsers()
{
    AuthorizedCall::Send<NetworkResult<QList<AdminUser>>> fetch = [this](QString bearer) {
        return m_network.request<QList<AdminUser>>(usersAddress(), QStringLiteral("GET"), {}, std::nullopt,
                                                   std::move(bearer), std::nullopt, true);
    };
    co_return co_await AuthorizedCall::send(m_session, authParams(), std::move(fetch));
}

QCoro::Task<NetworkResult<AdminUser>> AdminService::createUser(QString email, QString displayName, QString role)
{
    const QByteArray body =
        SupabaseAuthWire::textObject({{"email", email}, {"display_name", displayName}, {"role", role}});
    co_return co_await sendUser(QStringLiteral("POST"), usersAddress(), body);
}

QCoro::Task<NetworkResult<AdminUser>> AdminService::updateUser(QString id, std::optional<QString> role,
                                                               std::optional<bool> isActive,
                                                               std::optional<QString> displayName)
{
    if (!UuidText::parse(id))
        co_return NetworkError::invalidResponse();
    const UpdateUserPayload payload{std::move(role), isActive, std::move(displayName)};
    co_return co_await sendUser(QStringLiteral("PUT"), usersAddress() + u'/' + id, payload.encoded());
}

QCoro::Task<NetworkResult<AdminUser>> AdminService::sendUser(QString method, QString address, QByteArray body)
{
    AuthorizedCall::Send<NetworkResult<AdminUser>> send = [this, method, address, body](QString bearer) {
        return m_network.request<AdminUser>(address, method, {}, body, std::move(bearer), std::nullopt, true);
    };
    co_return co_await AuthorizedCall::send(m_session, authParams(), std::move(send));
}

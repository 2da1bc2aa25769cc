#include "Services/Account/SupabaseAuthWire.h"

#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

SupabaseUser SupabaseUser::decode(JsonReplyReader& reader)
{
    SupabaseUser user;
    user.id = reader.text("id");
    user.email = reader.optionalText("email");
    return user;
}

SupabaseAuthResponse SupabaseAuthResponse::decode(JsonReplyReader& reader)
{
    SupabaseAuthResponse response;
    response.accessToken = reader.text("access_token");
    response.refreshToken = reader.text("refresh_token");
    response.expiresIn = reader.integer("expires_in");
    response.user = reader.optionalRecord<SupabaseUser>("user");
    return response;
}

RegisterResponse RegisterResponse::decode(JsonReplyReader& reader)
{
    RegisterResponse response;
    response.userId = reader.text("userId");
    if (reader.ok() && !UuidText::parse(response.userId))
        reader.fail("userId");
    response.email = reader.text("email");
    response.displayName = reader.text("displayName");
    response.role = reader.text("role");
    response.status = reader.text("status");
    return response;
}

namespace SupabaseAuthWire {

QByteArray registerRequest(const QString& email, const QString& password, const QString& displayName)
{
    return textObject({{"email", email}, {"password", password}, {"display_name", displayName}});
}

QByteArray textObject(std::initializer_list<std::pair<const char*, QString>> members)
{
    JsonReplyReader::Json object = JsonReplyReader::Json::object();
    for (const auto& [key, value] : members)
        object[key] = value.toStdString();
    return JsonField::compactText(object);
}

}

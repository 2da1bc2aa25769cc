#pragma once

#include "Platform/JsonReplyReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The records the hosted sign-in service and the backend's registration
// exchange with the sign-in session. Replies are read strictly (see
// JsonReplyReader); keys a reply adds are ignored.

struct SupabaseUser {
    QString id;
    std::optional<QString> email;

    static SupabaseUser decode(JsonReplyReader& reader);
};

// The reply of the password and the refresh-token grants.
struct SupabaseAuthResponse {
    QString accessToken;
    QString refreshToken;
    qint64 expiresIn = 0;
    std::optional<SupabaseUser> user;

    static SupabaseAuthResponse decode(JsonReplyReader& reader);
};

// What the backend answers a registration; only its completeness matters.
struct RegisterResponse {
    QString userId;
    QString email;
    QString displayName;
    QString role;
    QString status;

    static RegisterResponse decode(JsonReplyReader& reader);
};

namespace SupabaseAuthWire {

// {"email", "password", "display_name"}, in this order.
QByteArray registerRequest(const QString& email, const QString& password, const QString& displayName);
// A JSON object of the given text members, in the order given.
QByteArray textObject(std::initializer_list<std::pair<const char*, QString>> members);

}

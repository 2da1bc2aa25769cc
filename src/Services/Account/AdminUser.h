#pragma once

#include "Platform/JsonReplyReader.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A user account of the business's team as the backend holds it. Replies
// are read strictly with snake-case keys ("display_name", "is_active");
// keys a reply adds are ignored. Identified by `id`.
struct AdminUser {
    // The backend's identifier, expected to be a UUID in text form.
    QString id;
    QString email;
    QString displayName;
    // "admin", "manager", "user" or "viewer"; another text is kept as sent.
    QString role;
    bool isActive = false;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    static AdminUser decode(JsonReplyReader& reader);

    bool operator==(const AdminUser&) const = default;
};

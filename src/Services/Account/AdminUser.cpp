#include "Services/Account/AdminUser.h"

AdminUser AdminUser::decode(JsonReplyReader& reader)
{
    AdminUser user;
    user.id = reader.text("id");
    user.email = reader.text("email");
    user.displayName = reader.text("displayName");
    user.role = reader.text("role");
    user.isActive = reader.flag("isActive");
    user.createdAt = reader.optionalTime("createdAt");
    user.updatedAt = reader.optionalTime("updatedAt");
    return user;
}

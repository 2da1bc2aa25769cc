/*
 * Reads one server change field by field from a JSON reader. A bad field is not reported here: the
 * caller must check reader.ok() before using the change.
 */
#include "Services/Sync/Wire/CloudServerChange.h"

#include "Platform/Graphemes.h"

CloudServerChange CloudServerChange::decode(JsonReplyReader& reader)
{
    CloudServerChange change;
    change.entity = reader.text("entity");
    change.action = reader.text("action");
    change.serverId = reader.text("serverId");
    change.data = reader.textMap("data");
    change.modifiedAt = reader.time("modifiedAt");
    change.version = reader.optionalInteger("version");
    return change;
}

QString CloudServerChange::shortServerId() const
{
    return Graphemes::leading(serverId, 8);
}

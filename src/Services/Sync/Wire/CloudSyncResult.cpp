/*
 * Decodes the server's answer for one change and sorts its status text into accepted, refused or
 * neither.
 */
#include "Services/Sync/Wire/CloudSyncResult.h"

CloudSyncResult CloudSyncResult::decode(JsonReplyReader& reader)
{
    CloudSyncResult result;
    result.entity = reader.text("entity");
    result.localId = reader.text("localId");
    result.serverId = reader.text("serverId");
    result.status = reader.text("status");
    result.version = reader.optionalInteger("version");
    result.fieldErrors = reader.optionalTextList("fieldErrors");
    result.serverData = reader.optionalTextMap("serverData");
    result.serverModifiedAt = reader.optionalTime("serverModifiedAt");
    return result;
}

bool CloudSyncResult::isAccepted() const
{
    return status == u"created" || status == u"updated" || status == u"updated_existing";
}

// "conflict_server_wins" is neither accepted nor refused, so both tests are false for it. An empty
// or unknown status counts as a refusal.
bool CloudSyncResult::isRefusal() const
{
    return !isAccepted() && status != u"conflict_server_wins";
}

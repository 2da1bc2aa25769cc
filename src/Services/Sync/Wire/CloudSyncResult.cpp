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
    return result;
}

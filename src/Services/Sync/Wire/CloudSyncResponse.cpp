/*
 * Decodes a sync reply by asking the reader for its three members in turn, the two lists as
 * records of their own types.
 */
#include "Services/Sync/Wire/CloudSyncResponse.h"

CloudSyncResponse CloudSyncResponse::decode(JsonReplyReader& reader)
{
    CloudSyncResponse response;
    response.serverTime = reader.time("serverTime");
    response.results = reader.records<CloudSyncResult>("results");
    response.serverChanges = reader.records<CloudServerChange>("serverChanges");
    return response;
}

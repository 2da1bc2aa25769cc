/*
 * Builds the body of a sync request as a JSON tree, one member at a time, and turns it into bytes
 * only at the end.
 */
#include "Services/Sync/Wire/CloudSyncRequest.h"

#include "Platform/Iso8601.h"

QByteArray CloudSyncRequest::encoded() const
{
    // Room for every member a request can carry.
    JsonField::Json request = JsonField::objectWithRoom(5);
    if (lastSyncedAt)
        request["last_synced_at"] = JsonField::toJson(Iso8601::formatSeconds(*lastSyncedAt));
    JsonField::Json changeList = JsonField::Json::array();
    // The count is known, so the array gets its room once instead of growing as changes are
    // appended.
    changeList.get_ref<JsonField::Json::array_t&>().reserve(size_t(changes.size()));
    for (const CloudSyncChange& change : changes)
        changeList.push_back(change.toJson());
    request["changes"] = std::move(changeList);
    if (deviceInfo)
        request["device_info"] = deviceInfo->toJson();
    if (requestId)
        request["request_id"] = JsonField::toJson(*requestId);
    // Tests whether the member is set, not its value: a set false is still written.
    if (skipServerChanges)
        request["skip_server_changes"] = *skipServerChanges;
    return JsonField::compactText(request);
}

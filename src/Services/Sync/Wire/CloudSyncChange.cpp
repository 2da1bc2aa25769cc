/*
 * Writes one local change as the JSON object the sync endpoint takes. toJson() sets the fixed
 * members and lets wireText() turn each data value into a text, so blobs become Base64 only at
 * this point.
 */
#include "Services/Sync/Wire/CloudSyncChange.h"

#include "Platform/Iso8601.h"

namespace {

JsonField::Json changeDataJson(const QMap<QString, CloudSyncChange::Value>& data)
{
    JsonField::Json object = JsonField::objectWithRoom(size_t(data.size()));
    // The key goes out unchanged, so the map must already hold the wire's spelling.
    for (auto entry = data.cbegin(); entry != data.cend(); ++entry)
        object[entry.key().toStdString()] = JsonField::toJson(CloudSyncChange::wireText(entry.value()));
    return object;
}

}

QString CloudSyncChange::wireText(const Value& value)
{
    if (const QByteArray* bytes = std::get_if<QByteArray>(&value))
        return QString::fromLatin1(bytes->toBase64());
    return std::get<QString>(value);
}

JsonField::Json CloudSyncChange::toJson() const
{
    // Room for every member a change can carry.
    JsonField::Json change = JsonField::objectWithRoom(7);
    change["entity"] = JsonField::toJson(entity);
    change["action"] = JsonField::toJson(action);
    change["local_id"] = JsonField::toJson(localId);
    // Left out rather than written as null while the record has no server id.
    if (serverId)
        change["server_id"] = JsonField::toJson(*serverId);
    change["data"] = changeDataJson(data);
    change["modified_at"] = JsonField::toJson(Iso8601::formatSeconds(modifiedAt));
    if (version)
        change["version"] = *version;
    return change;
}

#include "Services/Sync/CloudSyncChange.h"

#include "Platform/Iso8601.h"

namespace {

JsonField::Json changeDataJson(const QMap<QString, CloudSyncChange::Value>& data)
{
    JsonField::Json object = JsonField::Json::object();
    for (auto entry = data.cbegin(); entry != data.cend(); ++entry) {
        const std::string key = entry.key().toStdString();
        if (const QByteArray* bytes = std::get_if<QByteArray>(&entry.value()))
            object[key] = bytes->toBase64().toStdString();
        else
            object[key] = JsonField::toJson(std::get<QString>(entry.value()));
    }
    return object;
}

}

JsonField::Json CloudSyncChange::toJson() const
{
    JsonField::Json change = JsonField::Json::object();
    change["entity"] = JsonField::toJson(entity);
    change["action"] = JsonField::toJson(action);
    change["local_id"] = JsonField::toJson(localId);
    if (serverId)
        change["server_id"] = JsonField::toJson(*serverId);
    change["data"] = changeDataJson(data);
    change["modified_at"] = JsonField::toJson(Iso8601::formatSeconds(modifiedAt));
    if (version)
        change["version"] = *version;
    return change;
}

#pragma once

#include "Platform/JsonReplyReader.h"

#include <QString>
#include <QStringList>

#include <optional>

// The server's answer for one pushed change.
struct CloudSyncResult {
    QString entity;
    // The localId of the change answered.
    QString localId;
    QString serverId;
    // "created", "updated", "updated_existing" and "conflict_server_wins"
    // are acted on; any other text is read and leaves the record unsynced.
    QString status;
    std::optional<qint64> version;
    std::optional<QStringList> fieldErrors;

    static CloudSyncResult decode(JsonReplyReader& reader);
};

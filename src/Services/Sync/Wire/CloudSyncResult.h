#pragma once

#include "Platform/JsonReplyReader.h"

#include <QDateTime>
#include <QMap>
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
    // are acted on; any other text is a refusal of the change.
    QString status;
    std::optional<qint64> version;
    // Remarks on the change; with an accepted status the change was taken.
    std::optional<QStringList> fieldErrors;
    // With "conflict_server_wins", the record as the server keeps it (its
    // data map, texts as a server change carries them) and when it last
    // changed; a server may leave both out.
    std::optional<QMap<QString, QString>> serverData;
    std::optional<QDateTime> serverModifiedAt;

    static CloudSyncResult decode(JsonReplyReader& reader);

    // One of the three statuses that say the server took the change.
    bool isAccepted() const;
    // The server did not take the change: a status it is not acted on for.
    // Field errors beside an accepted status are remarks, not a refusal.
    bool isRefusal() const;
};

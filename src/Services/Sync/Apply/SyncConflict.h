#pragma once

#include "Platform/JsonField.h"
#include "Platform/JsonReplyReader.h"

#include <QDateTime>
#include <QString>

// One entry of the conflict log, kept on this machine and never sent. Its
// keys are its field names as written here, never converted, and its times
// are numbers of seconds since 2001-01-01T00:00:00Z, fraction kept to the
// millisecond. Every field is required.
struct SyncConflict {
    QString entity;
    QString serverId;
    QDateTime localModified;
    QDateTime serverModified;
    // "local", "server", "pending" or "merge".
    QString winner;
    QDateTime timestamp;

    // Read with the keys as sent (JsonReplyReader::Keys::AsSent); a time
    // beyond what a date can hold fails it.
    static SyncConflict decode(JsonReplyReader& reader);
    JsonField::Json toJson() const;
};

#pragma once

#include "Platform/JsonField.h"
#include "Platform/JsonReplyReader.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One field that both sides changed, under its data-map key, with each
// side's value as the field snapshot holds it (a blob by its hash); none
// where that side holds no value.
struct ConflictField {
    QString field;
    std::optional<QString> local;
    std::optional<QString> server;

    bool operator==(const ConflictField&) const = default;
};

// One entry of the conflict log, kept on this machine and never sent. Its
// keys are its field names as written here, never converted, and its times
// are numbers of seconds since 2001-01-01T00:00:00Z, fraction kept to the
// millisecond. Every field is required but `fields`, which is written only
// when it lists something.
struct SyncConflict {
    QString entity;
    QString serverId;
    QDateTime localModified;
    QDateTime serverModified;
    // "local", "server", "pending" or "merge".
    QString winner;
    QDateTime timestamp;
    // The fields that were in conflict, when the writer knew them.
    QList<ConflictField> fields = {};

    // Read with the keys as sent (JsonReplyReader::Keys::AsSent); a time
    // beyond what a date can hold fails it.
    static SyncConflict decode(JsonReplyReader& reader);
    JsonField::Json toJson() const;
};

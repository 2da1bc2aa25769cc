#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Sync/Wire/SyncLogFields.h"

#include <QDateTime>
#include <QUuid>

#include <optional>

// One entry of the backend's sync log, as the server returns it.
struct SyncLogEntryDTO : SyncLogFields {
    // A UUID in text form on the wire, in either case.
    QUuid id;
    std::optional<QDateTime> createdAt;

    static SyncLogEntryDTO decode(JsonReplyReader& reader);
};

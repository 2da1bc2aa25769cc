#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Sync/Wire/CloudServerChange.h"
#include "Services/Sync/Wire/CloudSyncResult.h"

#include <QDateTime>
#include <QList>

// The reply to one POST to "/api/v1/sync", read with snake-case keys; a
// broken member fails the whole reply.
struct CloudSyncResponse {
    // The server's clock; a run keeps its last reply's as the next watermark.
    QDateTime serverTime;
    QList<CloudSyncResult> results;
    // Required also when the request asked to skip them (then empty).
    QList<CloudServerChange> serverChanges;

    static CloudSyncResponse decode(JsonReplyReader& reader);
};

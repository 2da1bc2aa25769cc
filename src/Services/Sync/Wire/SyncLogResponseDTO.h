#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Sync/Wire/SyncLogEntryDTO.h"

#include <QList>

// One page of the backend's sync log, read with snake-case keys; a broken
// entry fails the whole page.
struct SyncLogResponseDTO {
    QList<SyncLogEntryDTO> logs;
    qint64 totalCount = 0;
    qint64 page = 0;
    qint64 perPage = 0;

    static SyncLogResponseDTO decode(JsonReplyReader& reader);
};

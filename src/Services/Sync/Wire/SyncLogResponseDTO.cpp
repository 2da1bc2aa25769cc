/*
 * Decodes one page of sync log entries together with the total count and the paging numbers sent
 * beside them.
 */
#include "Services/Sync/Wire/SyncLogResponseDTO.h"

SyncLogResponseDTO SyncLogResponseDTO::decode(JsonReplyReader& reader)
{
    SyncLogResponseDTO response;
    response.logs = reader.records<SyncLogEntryDTO>("logs");
    response.totalCount = reader.integer("totalCount");
    response.page = reader.integer("page");
    response.perPage = reader.integer("perPage");
    return response;
}

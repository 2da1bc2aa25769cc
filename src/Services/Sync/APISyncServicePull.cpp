#include "Services/Sync/APISyncService.h"
#include "Services/Sync/APISyncServiceRunState.h"

#include "Services/NetworkService.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"

QCoro::Task<bool> APISyncService::pullServerChanges(Run& run)
{
    const NetworkResult<CloudSyncResponse> reply =
        co_await sendChunk(run, run.chunksSent++, pullRequest(run.watermark));
    if (!reply) {
        run.failure = reply.failure().description();
        co_return false;
    }
    run.serverChanges = reply.value().serverChanges;
    run.latestServerTime = reply.value().serverTime;
    run.askedForServerChanges = true;
    co_return true;
}

#include "BenchStores.h"
#include "HeapProbe.h"
#include "ShopFixture.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/ErrorReportingService.h"
#include "Services/NetworkService.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/SyncEntities.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>

// With everything sent, collecting local changes must take under 20 ms on
// the shop's 100,000 items and 1,000,000 movements: the sync tick asks every
// minute.
namespace {

// A copy of the shop in which the backend has confirmed every record.
const QString& allSyncedStorePath()
{
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        sqlite3* db = nullptr;
        if (sqlite3_open(p.toUtf8().constData(), &db) != SQLITE_OK)
            std::abort();
        for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
            const QByteArray sql = "UPDATE \"" + type.entity().name().toUtf8()
                + "\" SET \"syncStatusRaw\" = 'synced', \"serverId\" = 'S' || _pk";
            if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                std::abort();
        }
        sqlite3_close(db);
        return p;
    }();
    return path;
}

void BM_CloudCollectNothingPending(benchmark::State& state)
{
    auto container = BenchStores::openStore(allSyncedStorePath());
    APISyncService& sync = APISyncService::shared();
    for (auto _ : state) {
        const Result<QList<CloudSyncChange>> changes = sync.collectLocalChanges(container->mainContext());
        if (!changes || !changes.value().isEmpty()) {
            state.SkipWithError("the collection failed or found changes");
            break;
        }
    }
}
BENCHMARK(BM_CloudCollectNothingPending)->Unit(benchmark::kMillisecond);

// A reply that names a record by its server id alone, in a fresh run: the
// first such answer of a type reads the type's server ids once (arg 0 the
// 100,000 items, arg 1 the 1,000,000 movements). `index_MB` is what the
// index holds while the run lasts.
void BM_CloudServerIdFallback(benchmark::State& state)
{
    auto container = BenchStores::openStore(allSyncedStorePath());
    const EntityDescriptor& type = state.range(0) == 0 ? QBInventoryItem::entity() : QBInventoryTransaction::entity();
    double indexMB = 0;
    for (auto _ : state) {
        APISyncService sync(NetworkService::shared(), SupabaseAuthService::shared(), ErrorReportingService::shared(),
                            KeychainService::shared());
        ModelContext run(*container);
        const HeapProbe probe;
        if (!sync.fetchByServerId(type, QStringLiteral("S77"), run)) {
            state.SkipWithError("the record named by its server id was not found");
            break;
        }
        indexMB = probe.heapGrowthMB();
    }
    state.counters["index_MB"] = indexMB;
}
BENCHMARK(BM_CloudServerIdFallback)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}

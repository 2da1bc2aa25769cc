#include "BenchStores.h"
#include "ShopFixture.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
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

}

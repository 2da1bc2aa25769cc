#include "BenchStores.h"
#include "HeapProbe.h"
#include "SeparateBackend.h"
#include "ShopFixture.h"


#include "FakeSyncServer.h"
#include "SyncBackend.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/Manager/SyncManager.h"

#include <sqlite3.h>

#include <QCoroTask>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

// A cloud sync that pulls 10,000 server changes of five record types (new
// categories, subcategories and item types linked to them, progress tags,
// production fields) from the loopback fake into a copy of the shared shop
// that has synced before (every record synced, so the run sends nothing),
// through the sync manager as the sidebar's "Sync" starts it, from the
// request to the saved store, must take under 5 s.
namespace {

constexpr int kPulledChanges = 10'000;

const QDateTime kPullWatermark(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime kPullChangedAt(QDate(2025, 2, 1), QTime(9, 30), Qt::UTC);

// Every fifth change a new category; the four after it a subcategory and an
// item type linked to it, a progress tag and a production field.
void addPulledChanges(FakeSyncServer& server)
{
    for (int i = 0; i < kPulledChanges; ++i) {
        const QString n = QString::number(i);
        const QString category = QStringLiteral("pulled-category-%1").arg(i - i % 5);
        QString entity;
        QString serverId;
        QJsonObject data;
        switch (i % 5) {
        case 0:
            entity = QStringLiteral("categories");
            serverId = category;
            break;
        case 1:
            entity = QStringLiteral("subcategories");
            data.insert(QStringLiteral("category_id"), category);
            break;
        case 2:
            entity = QStringLiteral("item_types");
            data.insert(QStringLiteral("category_id"), category);
            break;
        case 3:
            entity = QStringLiteral("progress_tags");
            data.insert(QStringLiteral("color_hex"), QStringLiteral("#34C759"));
            break;
        default:
            entity = QStringLiteral("production_fields");
            data.insert(QStringLiteral("field_type"), QStringLiteral("text"));
            data.insert(QStringLiteral("sort_order"), n);
            break;
        }
        if (serverId.isEmpty())
            serverId = QStringLiteral("pulled-") + entity + QLatin1Char('-') + n;
        data.insert(QStringLiteral("name"), QStringLiteral("Pulled %1 %2").arg(entity, n));
        server.addServerChange(entity, QStringLiteral("create"), serverId, data, kPullChangedAt);
    }
}

// The shared shop as a machine holds it after a sync: every record synced
// under a server id, its soft-deleted ones gone from the server's view too.
QString syncedShop()
{
    const QString path = BenchStores::freshCopyOf(ShopFixture::path());
    sqlite3* db = BenchStores::openRaw(path);
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        const QByteArray table = type.entity().name().toUtf8();
        const QByteArray sql = "UPDATE " + table + " SET syncStatusRaw = 'synced', serverId = '" + table
            + "-' || _pk";
        BenchStores::execRaw(db, sql.constData());
    }
    sqlite3_close(db);
    return path;
}

void BM_CloudPull10k(benchmark::State& state)
{
    static const QString shop = syncedShop();
    SyncBackend backend;
    FakeSyncServer server(backend);
    if (!backend.signIn())
        std::abort();
    addPulledChanges(server);
    APISyncService::enabledSetting().setValue(true);
    APISyncService::pullFixAppliedSetting().setValue(true);
    SyncManager manager;
    manager.setCloudSyncService(backend.sync);
    manager.setErrorReporter(backend.reporter);
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshCopyOf(shop));
        APISyncService::setLastSyncedAt(kPullWatermark);
        state.ResumeTiming();
        const SyncResult result = QCoro::waitFor(manager.performCloudSync(container->mainContext()));
        if (!result.success || result.itemsPulled != kPulledChanges) {
            state.SkipWithError(QStringLiteral("pulled %1 of %2: %3")
                                    .arg(result.itemsPulled)
                                    .arg(kPulledChanges)
                                    .arg(result.errors.join(QStringLiteral("; ")))
                                    .toStdString()
                                    .c_str());
            break;
        }
    }
    APISyncService::enabledSetting().remove();
    APISyncService::pullFixAppliedSetting().remove();
    APISyncService::syncInProgressSetting().remove();
}
BENCHMARK(BM_CloudPull10k)->Unit(benchmark::kMillisecond)->Iterations(3);


// A second machine, its store empty, pulling a whole shop from the fake
// backend in a process of its own, so that only the pulling side's memory
// is measured: a 10,000-item shop and one of the shared fixture's size
// (100,000 items, 1M stock movements, pictures and links in its proportions),
// made by the fake as its reply goes out. Each must stay under 1 GB peak
// resident, and the larger take at most 11 times as long as the smaller.
// `cpu_us_per_record` is the pulling side's processor time a record pulled:
// the same at every size when the pull is linear in records.
void BM_CloudPullWholeShop(benchmark::State& state)
{
    const int items = int(state.range(0));
    SeparateBackend backend({QStringLiteral("--shop"), QString::number(items)});
    const int expected = ShopFixture::kCategories * 4 + items * 11;
    double peakGrowthMB = 0;
    double peakResidentMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        APISyncService::lastSyncedAtSetting().remove();
        auto container = BenchStores::openStore(BenchStores::freshPath());
        state.ResumeTiming();
        const HeapProbe probe;
        const std::clock_t processorBefore = std::clock();
        const SyncResult result = QCoro::waitFor(backend.sync().performSync(container->mainContext()));
        const double processorSeconds = double(std::clock() - processorBefore) / CLOCKS_PER_SEC;
        state.counters["cpu_us_per_record"] = processorSeconds * 1e6 / std::max(1, expected);
        peakGrowthMB = std::max(peakGrowthMB, probe.peakGrowthMB());
        peakResidentMB = std::max(peakResidentMB, HeapProbe::peakResidentMB());
        state.PauseTiming();
        ModelContext check(*container);
        const int stored = check.fetchCount<QBInventoryItem>().valueOr(-1)
            + check.fetchCount<QBInventoryTransaction>().valueOr(-1);
        state.ResumeTiming();
        if (!result.success || result.itemsPulled != expected || stored != items * 11) {
            state.SkipWithError(QStringLiteral("pulled %1 of %2, %3 items and movements stored: %4")
                                    .arg(result.itemsPulled)
                                    .arg(expected)
                                    .arg(stored)
                                    .arg(result.errors.join(QStringLiteral("; ")))
                                    .toStdString()
                                    .c_str());
            break;
        }
    }
    state.counters["peak_growth_MB"] = peakGrowthMB;
    state.counters["peak_resident_MB"] = peakResidentMB;
}
BENCHMARK(BM_CloudPullWholeShop)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(ShopFixture::kItems)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}

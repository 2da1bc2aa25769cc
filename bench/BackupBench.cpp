#include "BenchStores.h"
#include "HeapProbe.h"
#include "ShopFixture.h"

#include "Platform/Store/ModelContainer.h"
#include "Services/BackupService.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <variant>

namespace {

// The writer's half of a full-system backup of the shop: every record read
// and turned into its form, the forms dropped after each run. `peak_MB` is
// the most the resident size grew in one run, `held_MB` what the forms hold
// once the working contexts are gone, `left_MB` what stays after they go.
void BM_BackupReadFullSystem(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    qint64 records = 0;
    double peakMB = 0;
    double heldMB = 0;
    double leftMB = 0;
    for (auto _ : state) {
        const HeapProbe probe;
        qint64 reachedDone = -1;
        qint64 reachedTotal = -2;
        Result<AnyBackupFile> file = BackupService::shared().readBackup(
            BackupScope::FullSystem, *container, QStringLiteral("1.0"), [&](qint64 done, qint64 total) {
                reachedDone = done;
                reachedTotal = total;
            });
        if (!file || reachedDone != reachedTotal
            || std::get<BackupFile>(file.value()).inventoryTransactions.size() != ShopFixture::kTransactions) {
            state.SkipWithError("the backup was not read whole");
            return;
        }
        records = reachedTotal;
        state.PauseTiming();
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        heldMB = probe.heapGrowthMB();
        file = Error{};
        leftMB = probe.heapGrowthMB();
        state.ResumeTiming();
    }
    state.counters["records"] = double(records);
    state.counters["records_per_s"] = benchmark::Counter(double(records), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMB;
    state.counters["held_MB"] = heldMB;
    state.counters["left_MB"] = leftMB;
}

}

BENCHMARK(BM_BackupReadFullSystem)->Unit(benchmark::kMillisecond)->Iterations(3);

/*
 * Times the inventory list sorted by name twice over the same shop file, through the model store
 * and through plain SQLite, so the cost of the store can be read off the difference. A third
 * benchmark sums the estimated cost of bills in a store generated on first use. Opening stores and
 * building data happen before the timed loops.
 */
#include "BenchStores.h"
#include "HeapProbe.h"
#include "RawInventory.h"
#include "ShopFixture.h"

#include "Models/AppSchema.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kBills = 1'000;
constexpr int kLinesPerBill = 20;
constexpr int kComponents = 500;

using ShopFixture::itemName;
using ShopFixture::money;

// The inventory list's question, in a fresh context each time so nothing
// is found already loaded.
void BM_StoreInventoryFetchSorted(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The probe resets the process's high mark and reads the starting size, so it is made
        // before the context, with the clock stopped.
        const HeapProbe probe;
        state.ResumeTiming();
        ModelContext context(*container);
        FetchDescriptor<QBInventoryItem> byName;
        byName.sortFields = {SortField::ascendingBy(QBInventoryItem::Name)};
        auto live = context.fetchLive(byName);
        benchmark::DoNotOptimize(live.value().size());
        state.PauseTiming();
        // Read while the context is still alive; the counter reports the largest growth of the
        // iterations, not their mean.
        peak = std::max(peak, probe.peakGrowthMB());
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
}

void BM_RawSqliteInventoryFetchSorted(benchmark::State& state)
{
    sqlite3* db = BenchStores::openRaw(ShopFixture::path());
    for (auto _ : state) {
        std::vector<RawInventory::RawItem> rows = RawInventory::liveItems(db);
        std::sort(rows.begin(), rows.end(),
                  [](const RawInventory::RawItem& a, const RawInventory::RawItem& b) { return a.name < b.name; });
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_close(db);
}

const QString& billStorePath()
{
    // Built once: the benchmark below has no fixed iteration count, so the library may call it
    // several times while settling on one, and later calls reuse the finished file.
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        std::vector<QBInventoryItem*> components;
        for (int i = 0; i < kComponents; ++i) {
            auto* part = context.create<QBInventoryItem>(itemName(i), QStringLiteral("P-%1").arg(i), 100,
                                                         money(i), 0, 0);
            part->setUnitsPerPackage(1 + i % 7);
            components.push_back(part);
        }
        for (int b = 0; b < kBills; ++b) {
            auto* bill = context.create<QBBOM>(QStringLiteral("Bill %1").arg(b), 1);
            for (int l = 0; l < kLinesPerBill; ++l) {
                auto* line = context.create<QBBOMItem>(money(b + l));
                line->setBom(bill);
                // Bills take consecutive runs of 20 components and wrap round: bill 1 uses 20 to
                // 39, bill 25 starts at 0 again, so each component is used by 40 bills.
                line->setItem(components[size_t((b * kLinesPerBill + l) % kComponents)]);
                // Leaves 19 live lines in each bill of 20.
                if (l == 0)
                    line->markDeleted();
            }
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

void BM_StoreBomEstimatedCost(benchmark::State& state)
{
    auto container = BenchStores::openStore(billStorePath());
    const QList<QBBOM*> bills = container->mainContext().fetchLive<QBBOM>().value();
    for (auto _ : state) {
        Decimal total;
        for (const QBBOM* bill : bills)
            total += bill->estimatedCost();
        benchmark::DoNotOptimize(total);
    }
}

}

BENCHMARK(BM_StoreInventoryFetchSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteInventoryFetchSorted)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreBomEstimatedCost)->Unit(benchmark::kMillisecond);

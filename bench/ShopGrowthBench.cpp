/*
 * Measures how a store grows when it is filled through the model layer in 50 saves rather than
 * one. Each save has its own ModelContext, which is dropped afterwards, while the container stays
 * open throughout, so the write-ahead log can be watched between saves. Creating the store,
 * closing it and removing its files are kept off the clock.
 */
#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Must divide kItems evenly, or the last save would run past the shop's item count. With ten
// movements an item, one save writes 22,001 records: a category, 2,000 items and 20,000 movements.
constexpr int kGrowthItemsPerSave = 2'000;
constexpr int kGrowthMovementsPerItem = 10;

// The shared shop's items, each with ten movements, written into a fresh
// store in saves of 2,000 items, one after the other as a shop grown
// through the store is. `wal_peak_MB` is the largest the write-ahead log
// stood after a save, `store_MB` the store's size at the end.
void BM_ShopGrowInSaves(benchmark::State& state)
{
    double walPeakMB = 0;
    double storeMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = BenchStores::freshPath();
        auto container = BenchStores::openStore(path);
        state.ResumeTiming();
        QBCategory* category = nullptr;
        for (int first = 0; first < ShopFixture::kItems; first += kGrowthItemsPerSave) {
            ModelContext save(*container);
            category = save.create<QBCategory>(BenchStores::categoryName(first / kGrowthItemsPerSave));
            for (int i = first; i < first + kGrowthItemsPerSave; ++i) {
                auto* item = save.create<QBInventoryItem>(ShopFixture::itemName(i), QStringLiteral("SKU-%1").arg(i),
                                                          i % 40, ShopFixture::money(i), 5, 20);
                item->setCategory(category);
                if (i % ShopFixture::kPictureEvery == 0)
                    item->setImageData(ShopFixture::picture(i));
                for (int m = 0; m < kGrowthMovementsPerItem; ++m)
                    save.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, m + 1,
                                                        ShopFixture::money(i + m), item);
            }
            if (!save.save())
                std::abort();
            // Read while the container is still open, since SQLite normally removes the log when
            // the last connection closes. A missing file counts as size 0.
            walPeakMB = std::max(walPeakMB, double(QFileInfo(path + QStringLiteral("-wal")).size()) / 1e6);
        }
        state.PauseTiming();
        // Closed before measuring, so that what is still in the log can reach the main file, the
        // only one store_MB counts.
        container.reset();
        storeMB = double(QFileInfo(path).size()) / 1e6;
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        state.ResumeTiming();
    }
    state.counters["wal_peak_MB"] = walPeakMB;
    state.counters["store_MB"] = storeMB;
}

}

BENCHMARK(BM_ShopGrowInSaves)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

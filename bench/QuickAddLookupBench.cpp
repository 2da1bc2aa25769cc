#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Inventory/QuickInventoryAddModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

// The quick-add lookup must answer a scan over the shop's 100,000 items within 30 ms.
namespace {

// The shared shop, where every third item also carries a barcode, so a
// lookup compares both codes of those items.
const QString& lookupStorePath()
{
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        const auto items = context.fetch(FetchDescriptor<QBInventoryItem>());
        if (!items)
            std::abort();
        for (QBInventoryItem* item : items.value()) {
            if (item->persistentModelID().id % 3 == 0)
                item->setBarcode(QStringLiteral("40063813%1").arg(item->persistentModelID().id, 6, 10, QLatin1Char('0')));
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

// A code no item carries: the lookup walks every item.
void BM_QuickAddLookupMiss(benchmark::State& state)
{
    auto container = BenchStores::openStore(lookupStorePath());
    QuickInventoryAddModel model(container->mainContext());
    benchmark::DoNotOptimize(model.allItems().size());
    model.setScannedCode(QStringLiteral(" no-such-code "));
    for (auto _ : state) {
        model.lookupCode();
        benchmark::DoNotOptimize(model.matchedItem());
    }
    if (model.searchState() != QuickInventoryAddModel::SearchState::NotFound)
        state.SkipWithError("the code was found");
}

// The first lookup after an item was renamed reads the whole list again.
void BM_QuickAddLookupAfterRename(benchmark::State& state)
{
    auto container = BenchStores::openStore(lookupStorePath());
    ModelContext& context = container->mainContext();
    QuickInventoryAddModel model(context);
    QBInventoryItem* renamed = model.allItems().first();
    model.setScannedCode(QStringLiteral("sku-99999"));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        renamed->setName(QStringLiteral("Renamed %1").arg(++round));
        benchmark::DoNotOptimize(context.save().ok());
        state.ResumeTiming();
        model.lookupCode();
        benchmark::DoNotOptimize(model.matchedItem());
    }
}

}

BENCHMARK(BM_QuickAddLookupMiss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickAddLookupAfterRename)->Unit(benchmark::kMillisecond)->Iterations(3);

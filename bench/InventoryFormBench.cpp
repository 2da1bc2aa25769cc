#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Shared/ToastManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Opening the item form on the shop: the choice lists of the whole store,
// then an item's fields, with the store already loaded by the main context
// as it is once the inventory screen has shown.
void BM_ItemFormFetchAndLoad(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    ModelContext& context = container->mainContext();
    auto items = context.fetchLive<QBInventoryItem>();
    if (!items || items.value().isEmpty() || !context.fetchLive<QBCategory>())
        std::abort();
    QBInventoryItem* edited = items.value().at(items.value().size() / 2);
    ToastManager toasts;
    SyncManager syncManager;
    InventoryFormArguments arguments;
    arguments.mode = InventoryFormMode::edit(*edited);
    for (auto _ : state) {
        InventoryFormModel form(context, arguments, {&toasts, &syncManager, {}});
        form.fetchFormData();
        form.loadExistingData();
        benchmark::DoNotOptimize(form.allItems().size());
    }
}

}

BENCHMARK(BM_ItemFormFetchAndLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

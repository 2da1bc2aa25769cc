#include "BenchStores.h"
#include "ShopFixture.h"
#include "ShopifyBenchService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QElapsedTimer>
#include <QHash>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr double kBucketSize = 2000;
constexpr double kRestoreRate = 1000;

// A fake store and a service pushing to it in direct mode, on the store
// file at `path`.
struct PushBenchShop {
    PushBenchShop(const QString& path, double bucketSize, double restoreRate)
        : container(BenchStores::openStore(path))
    {
        shopify.setBucket(bucketSize, restoreRate);
        shopify.setMutationCost(10);
        shopify.addLocation({0, QStringLiteral("Workshop"), true});
    }

    // `items` flagged items: half linked to variants the shop has, half new to it.
    void stockHalfLinked(int items)
    {
        ModelContext& context = container->mainContext();
        QHash<qint64, QBInventoryItem*> linked;
        for (int index = 0; index < items; ++index) {
            const QString sku = QStringLiteral("SKU-") + QString::number(index);
            auto* item = context.create<QBInventoryItem>(QStringLiteral("Item ") + QString::number(index), sku,
                                                         index % 23, Decimal(1), 0, 0);
            item->setSyncToShopify(true);
            item->setSalePrice(Decimal(index + 1));
            if (index % 2 == 1)
                linked.insert(shopify.addProduct({0, sku, {}, {{0, sku, QStringLiteral("1.00"), std::nullopt, 0}}}),
                              item);
        }
        for (const FakeShopify::Product& product : shopify.products()) {
            QBInventoryItem* item = linked.value(product.id);
            item->setShopifyProductId(product.id);
            item->setShopifyVariantId(product.variants.constFirst().id);
            item->setShopifyInventoryItemId(product.variants.constFirst().inventoryItemId);
        }
        if (!context.save().ok())
            std::abort();
    }

    SyncResult push()
    {
        return QCoro::waitFor(integration.service->sync(QStringLiteral("shopify"), SyncDirection::Push));
    }

    FakeShopify shopify;
    std::unique_ptr<ModelContainer> container;
    ShopifyBenchService integration{shopify, *container};
};

// One push of `items` flagged items against a store whose bucket holds
// 2,000 points and restores 1,000 a second, 10 points a mutation. Its pace
// is the bucket's: nothing may be throttled (no THROTTLED reply, no 429),
// and the run may take at most 10% longer than the bucket allows,
// (points spent - 2,000) / 1,000 s. `over_bound` is that ratio less 1.
// 10,000 items take about four minutes.
void BM_ShopifyPush(benchmark::State& state)
{
    const int items = int(state.range(0));
    double seconds = 0;
    double bound = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PushBenchShop shop(BenchStores::freshPath(), kBucketSize, kRestoreRate);
        shop.stockHalfLinked(items);
        QElapsedTimer timer;
        timer.start();
        state.ResumeTiming();
        const SyncResult result = shop.push();
        state.PauseTiming();
        seconds = double(timer.elapsed()) / 1000.0;
        bound = std::max(0.0, (shop.shopify.pointsSpent() - kBucketSize) / kRestoreRate);
        if (!result.success || result.itemsPushed != items)
            state.SkipWithError(result.summary().toStdString().c_str());
        else if (shop.shopify.throttledCount() > 0)
            state.SkipWithError("the store throttled the push");
        state.counters["throttled"] = shop.shopify.throttledCount();
        state.counters["requests"] = double(shop.shopify.graphQLRequests().size());
        state.ResumeTiming();
    }
    state.counters["run_s"] = seconds;
    state.counters["bound_s"] = bound;
    state.counters["over_bound"] = bound > 0 ? seconds / bound - 1.0 : 0.0;
}
BENCHMARK(BM_ShopifyPush)->Arg(1000)->Arg(10'000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The shared 100,000-item shop's push: its Shopify items (imports standing
// for local items, one in 89) go to a store that holds none of them, and
// again once each has its variant. The bucket is too large to pace either
// run, so the figures are the run's own: reading the catalog and the linked
// keys, and a round trip or two per item. `again_s` is the second run.
void BM_ShopifyPushOfTheShop(benchmark::State& state)
{
    constexpr double kUnpaced = 1e6;
    for (auto _ : state) {
        state.PauseTiming();
        PushBenchShop shop(ShopFixture::freshCopy(), kUnpaced, kUnpaced);
        state.ResumeTiming();
        const SyncResult first = shop.push();
        state.PauseTiming();
        if (!first.success || first.itemsPushed == 0)
            state.SkipWithError(first.summary().toStdString().c_str());
        QElapsedTimer again;
        again.start();
        const SyncResult second = shop.push();
        state.counters["again_s"] = double(again.elapsed()) / 1000.0;
        if (second.itemsPushed != first.itemsPushed)
            state.SkipWithError(second.summary().toStdString().c_str());
        state.counters["items"] = first.itemsPushed;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopifyPushOfTheShop)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}

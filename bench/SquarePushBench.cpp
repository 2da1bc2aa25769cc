#include "BenchStores.h"
#include "ShopFixture.h"
#include "SquareBenchService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QElapsedTimer>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kSquareItems = 1000;

// A copy of the shared shop with 1,000 of its live items flagged for Square
// (none standing behind an import), and an empty Square seller.
struct SquarePushShop {
    SquarePushShop() : container(BenchStores::openStore(ShopFixture::freshCopy())) { flagItems(); }

    void flagItems()
    {
        ModelContext& context = container->mainContext();
        const auto links =
            context.fetchValues(FetchDescriptor<QBInventoryItem>{}, {QBInventoryItem::LinkedToLocalItemId});
        QSet<QString> linked;
        for (qsizetype row = 0; row < links.value().size(); ++row)
            linked.insert(links.value().get<QString>(row, 0));
        FetchDescriptor<QBInventoryItem> some;
        some.liveOnly = true;
        some.limit = kSquareItems * 2;
        int flagged = 0;
        for (QBInventoryItem* item : context.fetch(some).value()) {
            if (flagged == kSquareItems || (item->internalSku() && linked.contains(*item->internalSku())))
                continue;
            item->setSyncToSquare(true);
            ++flagged;
        }
        if (flagged != kSquareItems || !context.save().ok())
            std::abort();
    }

    SyncResult push()
    {
        return QCoro::waitFor(integration.service->sync(QStringLiteral("square"), SyncDirection::Push));
    }

    FakeSquare square;
    std::unique_ptr<ModelContainer> container;
    SquareBenchService integration{square, *container};
};

// A push of 1,000 flagged items of the shared shop that Square does not
// hold yet: a creation each and 10 batches of counts; the target is under
// 5 s. `linked_s` is the next push of the same items, now linked: a
// retrieve and an upsert each, under 10 s.
void BM_SquarePush1000(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        SquarePushShop shop;
        state.ResumeTiming();
        const SyncResult created = shop.push();
        state.PauseTiming();
        if (!created.success || created.itemsPushed != kSquareItems)
            state.SkipWithError(created.summary().toStdString().c_str());
        QElapsedTimer linked;
        linked.start();
        const SyncResult updated = shop.push();
        state.counters["linked_s"] = double(linked.elapsed()) / 1000.0;
        if (!updated.success || updated.itemsPushed != kSquareItems)
            state.SkipWithError(updated.summary().toStdString().c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SquarePush1000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}

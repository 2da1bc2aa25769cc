#include "BenchStores.h"
#include "ShopFixture.h"
#include "SquareBenchService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSquareItemsListed = 2'500;
constexpr int kVariationsPerItem = 4;
constexpr int kSquareVariations = kSquareItemsListed * kVariationsPerItem;
// One variation in ten stands for an item of the shop.
constexpr int kSquareLinkedEvery = 10;

// A Square seller of 10,000 variations with a count each at the chosen
// location, a tenth of them linked to items of a copy of the shared shop.
struct SquarePreviewShop {
    SquarePreviewShop() : container(BenchStores::openStore(ShopFixture::freshCopy()))
    {
        square.setCatalogPageSize(100);
        QStringList variationIds;
        for (int i = 0; i < kSquareItemsListed; ++i) {
            FakeSquare::Item item{QString(), QStringLiteral("Square item %1").arg(i), std::nullopt, {}};
            for (int v = 0; v < kVariationsPerItem; ++v) {
                FakeSquare::Variation variation;
                variation.name = QStringLiteral("Size %1").arg(v);
                variation.sku = QStringLiteral("SQ-%1-%2").arg(i).arg(v);
                variation.priceCents = 1250 + v;
                item.variations.append(variation);
            }
            const FakeSquare::Json stored = square.catalogObject(square.addItem(std::move(item))).value();
            for (const FakeSquare::Json& variation : stored["item_data"]["variations"])
                variationIds.append(QString::fromStdString(variation["id"].get<std::string>()));
        }
        for (qsizetype i = 0; i < variationIds.size(); ++i)
            square.setCount(variationIds[i], QString::fromLatin1(SquareBenchService::kLocation), QString::number(i % 40));

        ModelContext& context = container->mainContext();
        FetchDescriptor<QBInventoryItem> some;
        some.limit = kSquareVariations / kSquareLinkedEvery;
        const auto items = context.fetch(some);
        if (!items || items.value().size() != some.limit)
            std::abort();
        for (int i = 0; i < some.limit; ++i)
            items.value()[i]->setSquareVariationId(variationIds[i * kSquareLinkedEvery]);
        if (!context.save().ok())
            std::abort();
    }

    FakeSquare square;
    std::unique_ptr<ModelContainer> container;
    SquareBenchService integration{square, *container};
};

// The Square import preview of 10,000 variations on the shared 100,000-item
// shop: the catalog page by page, one counts read, and each variation's
// local item. The target is under 2 s.
void BM_SquareImportPreviewOfTheShop(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        SquarePreviewShop shop;
        state.ResumeTiming();
        const QList<ImportPreviewItem> rows = QCoro::waitFor(shop.integration.service->fetchSquarePreview());
        state.PauseTiming();
        const auto linked = std::count_if(rows.cbegin(), rows.cend(), [](const auto& row) { return !row.isNew; });
        const bool counted = std::all_of(rows.cbegin(), rows.cend(), [](const auto& row) { return row.quantity; });
        if (rows.size() != kSquareVariations || linked != kSquareVariations / kSquareLinkedEvery || !counted)
            state.SkipWithError("the preview is not whole");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SquareImportPreviewOfTheShop)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}

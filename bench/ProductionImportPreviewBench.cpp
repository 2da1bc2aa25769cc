#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/CSV/CSVService.h"
#include "Views/Production/ProductionImportPreviewModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kImportedUnits = 20'000;
constexpr int kCsvGroups = 8'000;

// One worksheet of a long-made item, as the preview receives it.
QList<ProductionImportPreviewModel::Group> worksheet()
{
    ProductionImportPreviewModel::Group group;
    group.id = group.worksheetName = QStringLiteral("Studio Amplifier");
    group.needsMatch = true;
    group.units.reserve(kImportedUnits);
    for (int i = 0; i < kImportedUnits; ++i) {
        ProductionImportPreviewModel::Unit unit;
        unit.id = group.id + QStringLiteral("-%1").arg(i);
        unit.serialNumber = QStringLiteral("SN-%1").arg(i, 5, 10, QLatin1Char('0'));
        unit.status = QStringLiteral("available");
        group.units.append(unit);
    }
    return {group};
}

// Opening the preview over the shared shop: every live item for the
// "Match to:" picker and every customer, in their orders.
void BM_ImportPreviewOpen(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    ProductionImportGroups groups;
    for (auto _ : state) {
        ProductionImportPreviewModel preview(container->mainContext(), groups, {}, {});
        benchmark::DoNotOptimize(preview.allItems().size());
    }
}

// Choosing the item of a 20,000-unit worksheet that already holds half of
// those serials: each imported unit's mark is worked out again.
void BM_ImportPreviewMatchItem(benchmark::State& state)
{
    auto container = BenchStores::openStore(BenchStores::freshPath());
    ModelContext& context = container->mainContext();
    auto* item = context.create<QBInventoryItem>(QStringLiteral("Studio Amplifier"), QStringLiteral("SER-AMP"), 0,
                                                 Decimal(), 0, 0);
    for (int i = 0; i < kImportedUnits; i += 2)
        context.create<QBSerializedUnit>(QStringLiteral("SN-%1").arg(i, 5, 10, QLatin1Char('0')), item);
    if (!context.save())
        std::abort();
    ProductionImportGroups groups;
    groups.replace(worksheet());
    ProductionImportPreviewModel preview(context, groups, {}, {});
    for (auto _ : state) {
        preview.setMatchedItem(0, item);
        benchmark::DoNotOptimize(preview.totalSelected());
    }
}

// Select all, then a search keystroke, over a 20,000-unit worksheet.
void BM_ImportPreviewSelectAllAndSearch(benchmark::State& state)
{
    auto container = BenchStores::openStore(BenchStores::freshPath());
    ProductionImportGroups groups;
    groups.replace(worksheet());
    ProductionImportPreviewModel preview(container->mainContext(), groups, {}, {});
    const QString typed[] = {QStringLiteral("s"), QStringLiteral("sn-1"), QStringLiteral("sn-12"), QString()};
    int keystroke = 0;
    for (auto _ : state) {
        preview.toggleSelectAll(0, preview.filteredIndices(0));
        preview.setSearchText(typed[keystroke++ % std::size(typed)]);
        benchmark::DoNotOptimize(preview.filteredIndices(0).size());
    }
}

// The preview of a serialized-unit file of 8,000 groups, two units each,
// over a store of 8,000 serialized items that hold the first of those
// serials already; a quarter of the groups name their item by name only.
// Items are read in a context of their own each time, as a first import does.
void BM_ImportPreviewFromCsv(benchmark::State& state)
{
    auto container = BenchStores::openStore(BenchStores::freshPath());
    ModelContext& context = container->mainContext();
    QString text = QStringLiteral("Item SKU,Item Name,Serial Number,Status\n");
    for (int i = 0; i < kCsvGroups; ++i) {
        auto* item = context.create<QBInventoryItem>(QStringLiteral("Amp %1").arg(i), QStringLiteral("AMP-%1").arg(i),
                                                     0, Decimal(), 0, 0);
        item->setIsSerialized(true);
        context.create<QBSerializedUnit>(QStringLiteral("SN-%1-0").arg(i), item);
        const QString sku = i % 4 == 3 ? QStringLiteral("OTHER-%1").arg(i) : item->sku();
        for (int unit = 0; unit < 2; ++unit)
            text += QStringLiteral("%1,amp %2,SN-%2-%3,available\n").arg(sku).arg(i).arg(unit);
    }
    if (!context.save())
        std::abort();
    const CSVService::Table table = CSVService::parseCSV(text);
    for (auto _ : state) {
        ModelContext working(*container);
        const auto groups = CSVService::parseProductionCSV(table, working);
        if (!groups || groups.value().size() != kCsvGroups || groups.value().last().needsMatch
            || groups.value().first().units.first().isNew)
            std::abort();
    }
}

}

BENCHMARK(BM_ImportPreviewOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportPreviewMatchItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPreviewSelectAllAndSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPreviewFromCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

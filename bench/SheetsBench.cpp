#include "BenchIntegrationService.h"
#include "BenchStores.h"
#include "FakeGoogleSheets.h"
#include "ShopFixture.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

const QString kSheetsBenchSpreadsheet = QStringLiteral("S1");
const QString kSheetsBenchTab = QStringLiteral("Inventory");

IntegrationEndpoints sheetsBenchEndpoints(const FakeGoogleSheets& sheets)
{
    IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
    endpoints.googleSheetsURL = sheets.baseUrl();
    return endpoints;
}

// A copy of the shared shop, an integration service in direct mode over it
// and the fake Sheets service it pushes to, the spreadsheet configured.
struct SheetsBenchShop {
    SheetsBenchShop() : container(BenchStores::openStore(ShopFixture::freshCopy()))
    {
        integration.keychain.setProviderToken(QStringLiteral("google"), QStringLiteral("accessToken"),
                                              QString::fromLatin1(FakeGoogleSheets::kToken));
        ProviderConfigDTO config;
        config.sheetId = kSheetsBenchSpreadsheet;
        integration.service->setGoogleConfig(config);
    }

    // The first `count` live items of the shop, flagged, each with its key.
    QList<QBInventoryItem*> flag(int count)
    {
        FetchDescriptor<QBInventoryItem> first;
        first.limit = count;
        first.liveOnly = true;
        QList<QBInventoryItem*> items = context().fetch(first).value();
        for (QBInventoryItem* item : std::as_const(items)) {
            item->setSyncToGoogle(true);
            if (!item->internalSku())
                item->setInternalSku(QBInventoryItem::newInternalSku());
        }
        return items;
    }

    // A tab holding a row for each item, in the reverse order, so that
    // every item looks its own row up; with `edited` each row's quantity
    // and sale price differ from the item's.
    void tabOf(const QList<QBInventoryItem*>& items, bool edited = false)
    {
        QList<QStringList> rows{IntegrationService::googleSheetHeader()};
        for (auto item = items.crbegin(); item != items.crend(); ++item) {
            QStringList row = IntegrationService::buildGoogleSheetRow(**item);
            if (edited) {
                row[3] = QString::number((*item)->quantity() + 1);
                row[5] = QStringLiteral("12.5");
            }
            rows.append(row);
        }
        sheets.addWorksheet(kSheetsBenchSpreadsheet, kSheetsBenchTab, rows);
    }

    void save()
    {
        if (!context().save().ok())
            std::abort();
    }

    ModelContext& context() { return container->mainContext(); }

    IntegrationService& service() { return *integration.service; }
    SyncResult push() { return QCoro::waitFor(service().sync(QStringLiteral("google"), SyncDirection::Push)); }

    FakeGoogleSheets sheets;
    std::unique_ptr<ModelContainer> container;
    BenchIntegrationService integration{sheetsBenchEndpoints(sheets), *container};
};

void checkSheetsPush(benchmark::State& state, const SyncResult& result, int items, int requests, int sent)
{
    if (!result.success || result.itemsPushed != items)
        state.SkipWithError(result.summary().toStdString().c_str());
    else if (sent != requests)
        state.SkipWithError("the push sent more requests than the tabs need");
}

// The push of `state.range(0)` flagged items of the shared shop into a tab
// already holding a row for each: one read, one write. Target: 1,000 under
// 1 s, 10,000 under 10 s.
void BM_SheetsPush1000(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        SheetsBenchShop shop;
        const QList<QBInventoryItem*> items = shop.flag(count);
        shop.save();
        shop.tabOf(items);
        state.ResumeTiming();
        const SyncResult result = shop.push();
        state.PauseTiming();
        checkSheetsPush(state, result, count, 2, int(shop.sheets.requests().size()));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SheetsPush1000)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// 100 serialized items of 100 units each: the tab and a worksheet per item.
// Target: under 5 s.
void BM_SheetsPushUnits(benchmark::State& state)
{
    constexpr int kSerializedItems = 100;
    constexpr int kUnitsEach = 100;
    for (auto _ : state) {
        state.PauseTiming();
        SheetsBenchShop shop;
        const QList<QBInventoryItem*> items = shop.flag(kSerializedItems);
        for (QBInventoryItem* item : items) {
            item->setIsSerialized(true);
            for (int unit = 0; unit < kUnitsEach; ++unit)
                shop.context().create<QBSerializedUnit>(QStringLiteral("SN") + QString::number(unit), item);
            shop.sheets.addWorksheet(kSheetsBenchSpreadsheet, item->name());
        }
        shop.save();
        shop.tabOf(items);
        state.ResumeTiming();
        const SyncResult result = shop.push();
        state.PauseTiming();
        checkSheetsPush(state, result, kSerializedItems, 2 + kSerializedItems, int(shop.sheets.requests().size()));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SheetsPushUnits)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The import preview and the automatic application of a 10,000-row tab
// whose rows name items of the shared shop by internal SKU, every row
// changing its item. Target: each under 2 s.
constexpr int kSheetsPullRows = 10000;

// Runs `pull` once on a shop whose tab edits 10,000 of its items; what it
// reports is an error, empty when the pull did its work.
template <typename Pull>
void benchSheetsPull(benchmark::State& state, Pull pull)
{
    for (auto _ : state) {
        state.PauseTiming();
        SheetsBenchShop shop;
        shop.tabOf(shop.flag(kSheetsPullRows), true);
        shop.save();
        state.ResumeTiming();
        const std::string error = pull(shop.service());
        state.PauseTiming();
        if (!error.empty())
            state.SkipWithError(error.c_str());
        state.ResumeTiming();
    }
}

void BM_SheetsPreview10000(benchmark::State& state)
{
    benchSheetsPull(state, [](IntegrationService& service) {
        const QList<ImportPreviewItem> rows = QCoro::waitFor(service.fetchGooglePreview());
        const bool allMatched =
            std::none_of(rows.cbegin(), rows.cend(), [](const ImportPreviewItem& row) { return row.isNew; });
        return rows.size() == kSheetsPullRows && allMatched ? std::string() : "the preview did not match every row";
    });
}
BENCHMARK(BM_SheetsPreview10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SheetsAutoApply10000(benchmark::State& state)
{
    benchSheetsPull(state, [](IntegrationService& service) {
        const SyncResult result = QCoro::waitFor(service.autoApplyGoogleChanges());
        return result.success && result.itemsPulled == kSheetsPullRows ? std::string()
                                                                       : result.summary().toStdString();
    });
}
BENCHMARK(BM_SheetsAutoApply10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}

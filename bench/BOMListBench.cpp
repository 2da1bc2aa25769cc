#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/BOM/BOMCardGrid.h"
#include "Views/BOM/BOMComponentsEditor.h"
#include "Views/BOM/BOMFormView.h"
#include "Views/BOM/BOMListModel.h"
#include "Views/BOM/BOMListView.h"
#include "Views/Shared/LiveItemPicker.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kShopBills = 1'000;
constexpr int kShopLinesPerBill = 20;
constexpr int kShopLineStride = 37;

// The shared shop with a workshop's bills: 1,000 bills of 20 lines spread
// over the shop's items, most making an item of their own, every third
// described, and every tenth with one more line an earlier edit removed.
const QString& billShopPath()
{
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        const QList<QBInventoryItem*> items = context.fetchLive<QBInventoryItem>().value();
        const auto itemAt = [&](qsizetype i) { return items.at(i % items.size()); };
        for (int b = 0; b < kShopBills; ++b) {
            auto* bill = context.create<QBBOM>(QStringLiteral("Assembly %1").arg(b), 1 + b % 4);
            if (b % 5 != 0)
                bill->setOutputItem(itemAt(qsizetype(b) * 97));
            if (b % 3 == 0)
                bill->setBomDescription(QStringLiteral("Sub-assembly %1 for the workshop's own builds").arg(b));
            for (int l = 0; l < kShopLinesPerBill + (b % 10 == 0 ? 1 : 0); ++l) {
                auto* line = context.create<QBBOMItem>(ShopFixture::money(b + l));
                line->setBom(bill);
                line->setItem(itemAt((qsizetype(b) * kShopLinesPerBill + l) * kShopLineStride));
                if (l == kShopLinesPerBill)
                    line->markDeleted();
            }
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

// What the table shows of every bill that is not its name: parts and estimated cost.
void readRows(BOMListModel& list)
{
    qsizetype parts = 0;
    for (const QBBOM* bill : list.filteredBOMs()) {
        parts += list.linesOf(bill).size();
        benchmark::DoNotOptimize(LocaleFormatter::shared().currency(list.estimatedCostOf(bill), u"USD"));
    }
    if (parts != qsizetype(kShopBills) * kShopLinesPerBill)
        std::abort();
}

// The table's rows on a store just opened: the bills, all their lines in
// one read, and each component loaded and costed once.
void BM_BOMListRowsFirstVisit(benchmark::State& state)
{
    billShopPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(billShopPath());
        state.ResumeTiming();
        BOMListModel list(container->mainContext());
        readRows(list);
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
}

// Coming back to the area: the bills, lines and components are in the main
// context already, and the rows are worked out anew.
void BM_BOMListRowsReturnVisit(benchmark::State& state)
{
    auto container = BenchStores::openStore(billShopPath());
    {
        BOMListModel warm(container->mainContext());
        readRows(warm);
    }
    for (auto _ : state) {
        BOMListModel list(container->mainContext());
        readRows(list);
    }
}

std::unique_ptr<BOMListView> paintedBOMScreen(ModelContext& context)
{
    auto screen = std::make_unique<BOMListView>(context);
    screen->resize(1200, 800);
    screen->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(screen->grab());
    if (screen->model().boms().size() != kShopBills || screen->cardGrid()->visibleCards().isEmpty())
        std::abort();
    return screen;
}

// The router building the area on a store just opened, up to its first
// painted frame of cards.
void BM_BOMListFirstFrame(benchmark::State& state)
{
    billShopPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(billShopPath());
        state.ResumeTiming();
        auto screen = paintedBOMScreen(container->mainContext());
        state.PauseTiming();
        screen.reset();
        container.reset();
        state.ResumeTiming();
    }
}

// A 20-line bill opened for editing from the list, on a store just opened,
// up to the form's first painted frame.
void BM_BOMEditFormFirstFrame(benchmark::State& state)
{
    billShopPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(billShopPath());
        auto screen = paintedBOMScreen(container->mainContext());
        QBBOM* bill = screen->model().boms().at(kShopBills / 2);
        state.ResumeTiming();
        auto form = std::make_unique<BOMFormView>(container->mainContext(), BOMFormMode::edit(*bill));
        form->resize(BOMFormView::kOpeningWidth, BOMFormView::kOpeningHeight);
        form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form->grab());
        if (form->model().components().size() != kShopLinesPerBill)
            std::abort();
        state.PauseTiming();
        form.reset();
        screen.reset();
        container.reset();
        state.ResumeTiming();
    }
}

// The first item picker the user opens in that form: the shop's items read
// in name order, then the list of 100,000 entries laid out and shown.
void BM_BOMItemPickerFirstOpen(benchmark::State& state)
{
    billShopPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(billShopPath());
        auto screen = paintedBOMScreen(container->mainContext());
        auto form = std::make_unique<BOMFormView>(container->mainContext(),
                                                  BOMFormMode::edit(*screen->model().boms().at(kShopBills / 2)));
        form->show();
        QApplication::processEvents();
        LiveItemPicker* picker = form->components()->rows().at(0).picker;
        state.ResumeTiming();
        picker->showPopup();
        QApplication::processEvents();
        if (picker->count() < ShopFixture::kItems / 2)
            std::abort();
        state.PauseTiming();
        picker->hidePopup();
        form.reset();
        screen.reset();
        container.reset();
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_BOMListRowsFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BOMListRowsReturnVisit)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BOMListFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BOMEditFormFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BOMItemPickerFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

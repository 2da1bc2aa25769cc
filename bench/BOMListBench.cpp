#include "BenchStores.h"
#include "BillShop.h"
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

// What the table shows of every bill that is not its name: parts and estimated cost.
void readRows(BOMListModel& list)
{
    qsizetype parts = 0;
    for (const QBBOM* bill : list.filteredBOMs()) {
        parts += list.linesOf(bill).size();
        benchmark::DoNotOptimize(LocaleFormatter::shared().currency(list.estimatedCostOf(bill), u"USD"));
    }
    if (parts != qsizetype(BillShop::kBills) * BillShop::kLinesPerBill)
        std::abort();
}

// The table's rows on a store just opened: the bills, all their lines in
// one read, and each component loaded and costed once.
void BM_BOMListRowsFirstVisit(benchmark::State& state)
{
    BillShop::path();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BillShop::path());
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
    auto container = BenchStores::openStore(BillShop::path());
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
    if (screen->model().boms().size() != BillShop::kBills || screen->cardGrid()->visibleCards().isEmpty())
        std::abort();
    return screen;
}

// The router building the area on a store just opened, up to its first
// painted frame of cards.
void BM_BOMListFirstFrame(benchmark::State& state)
{
    BillShop::path();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BillShop::path());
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
    BillShop::path();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BillShop::path());
        auto screen = paintedBOMScreen(container->mainContext());
        QBBOM* bill = screen->model().boms().at(BillShop::kBills / 2);
        state.ResumeTiming();
        auto form = std::make_unique<BOMFormView>(container->mainContext(), BOMFormMode::edit(*bill));
        form->resize(BOMFormView::kOpeningWidth, BOMFormView::kOpeningHeight);
        form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form->grab());
        if (form->model().components().size() != BillShop::kLinesPerBill)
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
    BillShop::path();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BillShop::path());
        auto screen = paintedBOMScreen(container->mainContext());
        auto form = std::make_unique<BOMFormView>(container->mainContext(),
                                                  BOMFormMode::edit(*screen->model().boms().at(BillShop::kBills / 2)));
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

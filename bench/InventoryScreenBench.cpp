#include "BenchStores.h"
#include "ShopFixture.h"

#include "Platform/Store/ModelContainer.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Inventory/InventoryPagingFooter.h"
#include "Views/Inventory/InventoryTableModel.h"
#include "Views/Inventory/InventoryTableView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// The inventory screen as the router builds it, shown offscreen and drawn
// once: what the user waits for before the first page is on screen.
std::unique_ptr<InventoryListView> showScreen(ModelContext& context)
{
    auto screen = std::make_unique<InventoryListView>(context);
    screen->resize(1200, 800);
    screen->show();
    QApplication::processEvents();
    if (screen->table()->tableModel()->rowCount() != InventoryListModel::kPageSize)
        std::abort();
    return screen;
}

// Each iteration opens the store anew, so no item has been read yet.
void BM_InventoryScreenFirstVisit(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(ShopFixture::path());
        state.ResumeTiming();
        auto screen = showScreen(container->mainContext());
        state.PauseTiming();
        screen.reset();
        container.reset();
        state.ResumeTiming();
    }
}

// Leaving the area and coming back: the main context holds the items read
// on the first visit, and the screen is built afresh.
void BM_InventoryScreenReturnVisit(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    showScreen(container->mainContext()).reset();
    for (auto _ : state) {
        auto screen = showScreen(container->mainContext());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}

// One keystroke that re-filters every item of the tab, and the redraw of
// the page it leaves.
void keystroke(benchmark::State& state, const QString& needle)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    auto screen = showScreen(container->mainContext());
    QLineEdit* search = screen->searchField();
    search->setText(needle);
    search->clear();
    QApplication::processEvents();
    for (auto _ : state) {
        search->setText(needle);
        QApplication::processEvents();
        state.PauseTiming();
        search->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    search->setText(needle);
    state.counters["matches"] = double(screen->model().cachedFilteredItems().size());
}

void BM_InventoryKeystrokeSelective(benchmark::State& state)
{
    keystroke(state, QStringLiteral("item 0421"));
}

void BM_InventoryKeystrokeE(benchmark::State& state)
{
    keystroke(state, QStringLiteral("e"));
}

// "Load More" and "Show All" from the first page, each with its redraw.
void paging(benchmark::State& state, bool all)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = showScreen(container->mainContext());
        InventoryPagingFooter* footer = screen->pagingFooter();
        state.ResumeTiming();
        (all ? footer->showAllButton() : footer->loadMoreButton())->click();
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["rows"] = double(screen->table()->tableModel()->rowCount());
        screen.reset();
        state.ResumeTiming();
    }
}

void BM_InventoryLoadMore(benchmark::State& state)
{
    paging(state, false);
}

void BM_InventoryShowAll(benchmark::State& state)
{
    paging(state, true);
}

// A change of kind marks the split into tabs stale; the next tab change
// splits every live item afresh, lists the tab and redraws its first page.
void BM_InventoryTabAfterKindChange(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    auto screen = showScreen(container->mainContext());
    QBInventoryItem* item = screen->model().cachedFilteredItems().first();
    bool component = item->isComponent();
    for (auto _ : state) {
        state.PauseTiming();
        component = !component;
        item->setIsComponent(component);
        QApplication::processEvents();
        state.ResumeTiming();
        screen->tabButton(int(component ? InventoryTab::Components : InventoryTab::Products))->click();
        QApplication::processEvents();
    }
    state.counters["listed"] = double(screen->model().cachedFilteredItems().size());
    container->mainContext().rollback();
}

}

BENCHMARK(BM_InventoryScreenFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InventoryScreenReturnVisit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InventoryKeystrokeSelective)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InventoryKeystrokeE)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InventoryLoadMore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InventoryShowAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InventoryTabAfterKindChange)->Unit(benchmark::kMillisecond)->Iterations(10);

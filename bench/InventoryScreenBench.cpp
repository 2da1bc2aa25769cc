#include "BenchStores.h"
#include "RawInventory.h"
#include "ShopFixture.h"

#include "Platform/LocaleFormatter.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Inventory/InventoryPagingFooter.h"
#include "Views/Inventory/InventoryTableModel.h"
#include "Views/Inventory/InventoryTableView.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
void BM_StoreInventoryScreenFirstVisit(benchmark::State& state)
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

QHash<qint64, QString> rawCategoryNames(sqlite3* db)
{
    QHash<qint64, QString> names;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT _pk, name FROM QBCategory", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        names.insert(sqlite3_column_int64(select, 0),
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1))));
    }
    sqlite3_finalize(select);
    return names;
}

// The same first page by hand: the live items read with plain SQL, the
// products sorted by name in the same order, and the first page put in a
// plain table and drawn.
void BM_RawSqliteInventoryScreenFirstVisit(benchmark::State& state)
{
    using RawInventory::RawItem;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = BenchStores::openRaw(ShopFixture::path());
        state.ResumeTiming();
        const std::vector<RawItem> items = RawInventory::liveItems(db);
        const QHash<qint64, QString> categories = rawCategoryNames(db);
        std::vector<const RawItem*> products;
        for (const RawItem& item : items) {
            if (!item.isComponent && !(item.isSquareImport && item.linkedToLocalItemId))
                products.push_back(&item);
        }
        NameOrder::sortByName(products, [](const RawItem* item) { return item->name; });
        const QString dash = QStringLiteral("-");
        const LocaleFormatter& formatter = LocaleFormatter::shared();
        QStandardItemModel page(InventoryListModel::kPageSize, 7);
        for (int row = 0; row < InventoryListModel::kPageSize; ++row) {
            const RawItem& item = *products[size_t(row)];
            const QStringList texts{item.name,
                                    item.sku,
                                    categories.value(item.category.value_or(0), dash),
                                    QString::number(item.quantity),
                                    formatter.currency(item.unitCost),
                                    item.salePrice ? formatter.currency(*item.salePrice) : dash,
                                    item.location.value_or(dash)};
            for (int column = 0; column < texts.size(); ++column)
                page.setItem(row, column, new QStandardItem(texts[column]));
        }
        QTableView table;
        table.setModel(&page);
        table.resize(1200, 800);
        table.show();
        QApplication::processEvents();
        state.PauseTiming();
        table.hide();
        sqlite3_close(db);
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

BENCHMARK(BM_StoreInventoryScreenFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteInventoryScreenFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InventoryScreenReturnVisit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InventoryKeystrokeSelective)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InventoryKeystrokeE)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InventoryLoadMore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InventoryShowAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InventoryTabAfterKindChange)->Unit(benchmark::kMillisecond)->Iterations(10);

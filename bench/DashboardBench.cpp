#include "BenchStores.h"
#include "HeapProbe.h"
#include "ShopFixture.h"
#include "WorkOrderShop.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Dashboard/DashboardSearchIndex.h"
#include "Views/Dashboard/DashboardSearchSection.h"
#include "Views/Dashboard/DashboardView.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Shared/ToastManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kProductionOrders = 1'000;
// One item in fifty is at its reorder point with a quantity to order.
constexpr int kReorderEvery = 50;

// The work-order shop plus a year of production orders, a fifth of them
// finished, and 2% of the items waiting to be reordered.
const QString& dashboardStorePath()
{
    static const QString path = [] {
        const QString p = WorkOrderShop::freshCopy();
        {
            auto container = BenchStores::openStore(p);
            ModelContext& context = container->mainContext();
            for (auto& tag : QBProgressTag::defaultTags())
                context.insert(std::move(tag));
            const QString statuses[] = {QStringLiteral("Pending"), QStringLiteral("In Progress"),
                                        QStringLiteral("Waiting on Parts"), QStringLiteral("Pending"),
                                        QStringLiteral("Completed")};
            const QDateTime start(QDate(2024, 1, 8), QTime(9, 0));
            auto* made = context.object<QBInventoryItem>(2);
            for (int i = 0; i < kProductionOrders; ++i) {
                auto* order = context.create<QBProductionOrder>(QStringLiteral("PO-%1").arg(i + 1, 4, 10, QChar(u'0')));
                order->setDateSubmitted(start.addSecs(qint64(i) * 8 * 3600));
                order->setStatusRaw(statuses[i % std::size(statuses)]);
                for (int line = 0; line < 2; ++line) {
                    auto* entry = context.create<QBProductionOrderItem>(line + 1);
                    entry->setInventoryItem(made);
                    entry->setProductionOrder(order);
                }
            }
            if (!context.save())
                std::abort();
        }
        sqlite3* db = BenchStores::openRaw(p);
        const QByteArray reorder = "UPDATE QBInventoryItem SET reorderQuantity = 20, reorderPoint = CASE WHEN _pk % "
            + QByteArray::number(kReorderEvery) + " = 0 THEN 40 ELSE 0 END";
        BenchStores::execRaw(db, reorder.constData());
        sqlite3_close(db);
        return p;
    }();
    return path;
}

// The dashboard's pass over every item: four columns of each live one.
Result<ValueRows> readDashboardItemColumns(ModelContainer& container)
{
    ModelContext context(container);
    FetchDescriptor<QBInventoryItem> live;
    live.liveOnly = true;
    return context.fetchValues(live, {QBInventoryItem::Quantity, QBInventoryItem::UnitCost,
                                      QBInventoryItem::ReorderPoint, QBInventoryItem::ReorderQuantity});
}

void BM_StoreDashboardItemColumns(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    // Memory is probed on one read before the timed ones: the probe hands the
    // heap back to the system, which would make every timed read start cold
    // while its raw twin reuses a warm heap.
    const HeapProbe probe;
    const qsizetype rows = readDashboardItemColumns(*container).value().size();
    state.counters["peak_MB"] = probe.peakGrowthMB();
    state.counters["rows"] = double(rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(readDashboardItemColumns(*container).value().size());
}

struct RawItemColumns {
    qint64 id = 0;
    qint64 quantity = 0;
    Decimal unitCost;
    qint64 reorderPoint = 0;
    qint64 reorderQuantity = 0;
};

void BM_RawSqliteDashboardItemColumns(benchmark::State& state)
{
    sqlite3* db = BenchStores::openRaw(ShopFixture::path());
    for (auto _ : state) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT _pk, quantity, unitCost, reorderPoint, reorderQuantity FROM QBInventoryItem "
                           "WHERE syncStatusRaw IS NOT 'deleted'",
                           -1, &select, nullptr);
        std::vector<RawItemColumns> rows;
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto* costText = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            const auto cost = Decimal::fromString(QString::fromUtf8(costText, sqlite3_column_bytes(select, 2)));
            rows.push_back({sqlite3_column_int64(select, 0), sqlite3_column_int64(select, 1), cost.value_or(Decimal()),
                            sqlite3_column_int64(select, 3), sqlite3_column_int64(select, 4)});
        }
        benchmark::DoNotOptimize(rows.size());
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
}

// The screen from construction to its first painted frame, in a fresh
// context each time so nothing is found already loaded.
void BM_DashboardFirstPaint(benchmark::State& state)
{
    auto container = BenchStores::openStore(dashboardStorePath());
    DestinationSelection selection;
    SyncManager sync;
    ToastManager toasts;
    double peak = 0;
    int reorder = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const HeapProbe probe;
        state.ResumeTiming();
        {
            ModelContext context(*container);
            DashboardView view(context, selection, {&sync, nullptr, &toasts, nullptr});
            view.resize(1200, 800);
            benchmark::DoNotOptimize(view.grab());
            reorder = int(view.model().reorderAlertCount());
            state.PauseTiming();
            peak = std::max(peak, probe.peakGrowthMB());
        }
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    state.counters["reorder rows"] = reorder;
}

// Building the search index the way the screen does, a slice per turn of
// the event loop; the longest slice is what a user could feel. On a busy
// machine the wall clock adds the waits for a processor; the processor time
// of the longest slice is the work the index itself does at once.
void BM_DashboardSearchIndexBuild(benchmark::State& state)
{
    auto container = BenchStores::openStore(dashboardStorePath());
    double longest = 0;
    double longestWork = 0;
    qsizetype items = 0;
    for (auto _ : state) {
        ModelContext context(*container);
        DashboardSearchIndex index(context);
        index.startBuilding();
        while (!index.isJoined())
            QCoreApplication::processEvents();
        longest = std::max(longest, index.longestSliceMs());
        longestWork = std::max(longestWork, index.longestSliceWorkMs());
        items = index.size(DashboardSearchIndex::Kind::Item);
    }
    state.counters["longest_slice_ms"] = longest;
    state.counters["longest_slice_cpu_ms"] = longestWork;
    state.counters["items"] = double(items);
}

// One keystroke in the search field, the search it schedules (run at once,
// without the quiet period) and the screen painted with its results.
void BM_DashboardSearchKeystroke(benchmark::State& state, const QString& needle)
{
    auto container = BenchStores::openStore(dashboardStorePath());
    DestinationSelection selection;
    SyncManager sync;
    ToastManager toasts;
    ModelContext context(*container);
    DashboardView view(context, selection, {&sync, nullptr, &toasts, nullptr});
    view.resize(1200, 800);
    view.model().searchIndex().finishBuilding();
    while (!view.model().searchIndex().isJoined())
        QCoreApplication::processEvents();
    QLineEdit* field = view.searchSection()->field();
    qsizetype shown = 0;
    double searchMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field->setText(needle.chopped(1));
        view.model().computeSearchResults();
        state.ResumeTiming();
        QElapsedTimer searching;
        searching.start();
        field->setText(needle);
        view.model().computeSearchResults();
        searchMs = double(searching.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(view.grab());
        shown = view.model().searchResults().size();
    }
    state.counters["rows"] = double(shown);
    state.counters["search_ms"] = searchMs;
}

}

BENCHMARK(BM_DashboardSearchIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DashboardSearchKeystroke, handful, QStringLiteral("item 04321"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_DashboardSearchKeystroke, nothing, QStringLiteral("zzqx"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_StoreDashboardItemColumns)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RawSqliteDashboardItemColumns)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DashboardFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

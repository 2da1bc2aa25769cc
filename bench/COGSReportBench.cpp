#include "BenchStores.h"
#include "HeapProbe.h"
#include "ShopFixture.h"

#include "Models/QBInventoryTransaction.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/COGS/COGSCardTable.h"
#include "Views/COGS/COGSFigures.h"
#include "Views/COGS/COGSLedgerCard.h"
#include "Views/COGS/COGSLedgerRows.h"
#include "Views/COGS/COGSPeriod.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/COGS/COGSReportPrint.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/Shared/ToastManager.h"

#include "RecordingOpener.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

// The shop's last day: "1Y" then covers a third of its million movements.
const QDateTime kCOGSBenchNow(QDate(2026, 12, 31), QTime(12, 0), Qt::UTC);

struct COGSBenchRow {
    qint64 id = 0;
    QString type;
    Decimal total;
    QDateTime date;
    qint64 item = 0;
};

// The report's read of a year, as it streams it: each row's values looked
// at once and dropped. A year is a third of the shop's movements, so the
// report reads it in a pass over the table.
void BM_StoreCOGSYearRead(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    auto container = BenchStores::openStore(ShopFixture::path());
    const COGSPeriod year = COGSPeriod::quick(COGSPeriod::QuickRange::Year);
    using Field = QBInventoryTransaction::Field;
    auto inPeriod = FetchDescriptor<QBInventoryTransaction>::where(
        {{Field::TransactionDate, FieldCondition::Op::GreaterOrEqual, year.start},
         {Field::TransactionDate, FieldCondition::Op::LessOrEqual, year.end}});
    inPeriod.liveOnly = true;
    inPeriod.scanTable = true;
    qint64 rows = 0;
    for (auto _ : state) {
        ModelContext context(*container);
        rows = 0;
        COGSBenchRow last;
        const auto read = context.streamValues(
            inPeriod, {Field::TransactionTypeRaw, Field::TotalCost, Field::TransactionDate, Field::Item},
            [&](const ValueRows& values, qsizetype row) {
                last = {values.id(row), values.get<QString>(row, 0), values.get<Decimal>(row, 1),
                        values.get<QDateTime>(row, 2), values.get<qint64>(row, 3)};
                ++rows;
            });
        if (!read)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(last);
    }
    state.counters["rows"] = double(rows);
}

void BM_RawSqliteCOGSYearRead(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    const COGSPeriod year = COGSPeriod::quick(COGSPeriod::QuickRange::Year);
    sqlite3* db = BenchStores::openRaw(ShopFixture::path());
    for (auto _ : state) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT _pk, transactionTypeRaw, totalCost, transactionDate, item "
                           "FROM QBInventoryTransaction NOT INDEXED WHERE syncStatusRaw IS NOT 'deleted' "
                           "AND transactionDate >= ? AND transactionDate <= ?",
                           -1, &select, nullptr);
        sqlite3_bind_int64(select, 1, year.start.toMSecsSinceEpoch());
        sqlite3_bind_int64(select, 2, year.end.toMSecsSinceEpoch());
        COGSBenchRow last;
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            const auto* total = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            last = {sqlite3_column_int64(select, 0), QString::fromUtf8(type, sqlite3_column_bytes(select, 1)),
                    Decimal::fromString(QString::fromUtf8(total, sqlite3_column_bytes(select, 2))).value_or(Decimal()),
                    QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(select, 3), Qt::UTC),
                    sqlite3_column_int64(select, 4)};
        }
        benchmark::DoNotOptimize(last);
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
}

// Every figure of the "1Y" period under one grouping.
void BM_COGSYearFigures(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    auto container = BenchStores::openStore(ShopFixture::path());
    const COGSPeriod year = COGSPeriod::quick(COGSPeriod::QuickRange::Year);
    const auto groupBy = GroupByOption(state.range(0));
    state.SetLabel(kGroupByOptions.raw(groupBy).toStdString());
    const HeapProbe probe;
    qsizetype groups = 0;
    for (auto _ : state) {
        ModelContext context(*container);
        const auto figures = COGSFigures::compute(context, year.start, year.end, groupBy);
        if (!figures)
            state.SkipWithError("figures failed");
        else
            groups = figures.value().groups.size();
    }
    state.counters["peak_MB"] = probe.peakGrowthMB();
    state.counters["groups"] = double(groups);
}

// Every figure by day over "All", then over a period from 1752 to 9999:
// grouping by day costs what the movements read cost, whatever the period's
// length.
void BM_COGSDayFiguresOverLongPeriods(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    auto container = BenchStores::openStore(ShopFixture::path());
    const COGSPeriod all = COGSPeriod::quick(COGSPeriod::QuickRange::All);
    const bool widest = state.range(0) == 1;
    const QDateTime start = widest ? QDateTime(QDate(1752, 9, 14), QTime(0, 0), Qt::UTC) : all.start;
    const QDateTime end = widest ? QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC) : all.end;
    state.SetLabel(widest ? "1752-9999" : "All");
    qsizetype groups = 0;
    for (auto _ : state) {
        ModelContext context(*container);
        const auto figures = COGSFigures::compute(context, start, end, GroupByOption::Day);
        if (!figures)
            state.SkipWithError("figures failed");
        else
            groups = figures.value().groups.size();
    }
    state.counters["groups"] = double(groups);
}

// "Print" over "All" (a million movements) as the screen runs it: the
// longest time the main thread went without turning its event loop, and
// the memory the print took on top of the screen's.
void BM_COGSPrintAll(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    auto container = BenchStores::openStore(ShopFixture::path());
    QTemporaryDir folder;
    RecordingOpener opener;
    const ScopedPrinting printing(folder.path(), opener);
    ToastManager toasts;
    double longestStall = 0;
    double peak = 0;
    double pageMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ModelContext context(*container);
        COGSReportModel report(context, toasts);
        report.applyQuickRange(COGSPeriod::QuickRange::All);
        opener.opened.clear();
        const HeapProbe probe;
        state.ResumeTiming();

        QElapsedTimer sinceTick;
        sinceTick.start();
        double stall = 0;
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            stall = std::max(stall, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        ticks.start();
        QEventLoop loop;
        sinceTick.restart();
        COGSReportPrint* job = report.print();
        QObject::connect(job, &COGSReportPrint::finished, &loop, &QEventLoop::quit);
        loop.exec();
        stall = std::max(stall, double(sinceTick.nsecsElapsed()) / 1e6);

        state.PauseTiming();
        longestStall = std::max(longestStall, stall);
        peak = std::max(peak, probe.peakGrowthMB());
        if (opener.opened.size() != 1)
            state.SkipWithError("the report was not handed over");
        else
            pageMB = double(QFileInfo(opener.opened.first().toLocalFile()).size()) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["peak_MB"] = peak;
    state.counters["page_MB"] = pageMB;
}

// The area from construction to its first painted frame (its opening
// month), in a fresh context each time.
void BM_COGSReportFirstPaint(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    auto container = BenchStores::openStore(ShopFixture::path());
    ToastManager toasts;
    for (auto _ : state) {
        ModelContext context(*container);
        COGSReportView view(context, toasts);
        view.resize(1200, 800);
        benchmark::DoNotOptimize(view.grab());
    }
}

// The "1Y" breakdown by item sorted again by one column, as a header click
// does: entries made from the figures' groups and put in order.
void BM_COGSYearBreakdownResort(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    auto container = BenchStores::openStore(ShopFixture::path());
    ModelContext context(*container);
    ToastManager toasts;
    COGSReportModel report(context, toasts);
    report.applyQuickRange(COGSPeriod::QuickRange::Year);
    const auto column = BreakdownSortColumn(state.range(0));
    state.SetLabel(column == BreakdownSortColumn::Name ? "name" : "profit");
    if (column != report.breakdownSortColumn())
        report.sortBreakdownBy(column);
    qsizetype entries = 0;
    for (auto _ : state) {
        const QList<BreakdownEntry> sorted = report.sortedEntries(report.figures().groups);
        entries = sorted.size();
        benchmark::DoNotOptimize(sorted.constData());
    }
    state.counters["entries"] = double(entries);
}

// The "1Y" ledger's rows read and its table scrolled to the last row and
// painted, loading only the records in view.
void BM_COGSYearLedgerToLastRow(benchmark::State& state)
{
    const FixedClock clock(kCOGSBenchNow);
    auto container = BenchStores::openStore(ShopFixture::path());
    ToastManager toasts;
    const COGSPeriod year = COGSPeriod::quick(COGSPeriod::QuickRange::Year);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ModelContext context(*container);
        COGSReportModel report(context, toasts);
        COGSLedgerCard card(context, report);
        card.resize(1100, 800);
        card.table()->setHeightCap(700);
        state.ResumeTiming();
        if (!card.rows().load(year.start, year.end))
            state.SkipWithError("read failed");
        card.table()->scrollToBottom();
        benchmark::DoNotOptimize(card.table()->viewport()->grab());
        rows = card.rows().rowCount();
    }
    state.counters["rows"] = double(rows);
}

}

BENCHMARK(BM_COGSYearBreakdownResort)->Arg(int(BreakdownSortColumn::Name))->Arg(int(BreakdownSortColumn::Profit))
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_COGSYearLedgerToLastRow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreCOGSYearRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawSqliteCOGSYearRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_COGSYearFigures)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_COGSReportFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_COGSDayFiguresOverLongPeriods)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_COGSPrintAll)->Unit(benchmark::kMillisecond)->Iterations(2);

#include "BenchStores.h"
#include "BillShop.h"
#include "HeapProbe.h"
#include "PeopleAndProductionShop.h"
#include "ShopFixture.h"

#include "Models/QBInventoryTransaction.h"
#include "Models/QBPrintQueueEntry.h"
#include "Platform/MappedFile.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/ThreadCpuTimer.h"
#include "Services/Backup/BackupService.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/BackupError.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>
#include <variant>

namespace {

// The writer's half of a full-system backup of the shop: every record read
// and turned into its form, the forms dropped after each run. `peak_MB` is
// the most the resident size grew in one run, `held_MB` what the forms hold
// once the working contexts are gone, `left_MB` what stays after they go.
void BM_BackupReadFullSystem(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    qint64 records = 0;
    double peakMB = 0;
    double heldMB = 0;
    double leftMB = 0;
    for (auto _ : state) {
        const HeapProbe probe;
        qint64 reachedDone = -1;
        qint64 reachedTotal = -2;
        Result<AnyBackupFile> file = BackupService::shared().readBackup(
            BackupScope::FullSystem, *container, QStringLiteral("1.0"), [&](qint64 done, qint64 total) {
                reachedDone = done;
                reachedTotal = total;
            });
        if (!file || reachedDone != reachedTotal
            || std::get<BackupFile>(file.value()).inventoryTransactions.size() != ShopFixture::kTransactions) {
            state.SkipWithError("the backup was not read whole");
            return;
        }
        records = reachedTotal;
        state.PauseTiming();
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        heldMB = probe.heapGrowthMB();
        file = Error{};
        leftMB = probe.heapGrowthMB();
        state.ResumeTiming();
    }
    state.counters["records"] = double(records);
    state.counters["records_per_s"] = benchmark::Counter(double(records), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMB;
    state.counters["held_MB"] = heldMB;
    state.counters["left_MB"] = leftMB;
}

// A full-system backup of the shop at `storePath` written into a fresh
// folder each time: the store read a page at a time and each part written
// and let go of, through to the file in place and pruned. `peak_MB` is the
// most the resident size grew from before the store was opened, the
// opened store included; its twin below copies the same store with
// SQLite's own backup, page by page.
void measureExport(benchmark::State& state, const QString& storePath)
{
    const HeapProbe probe;
    auto container = BenchStores::openStore(storePath);
    BackupService& service = BackupService::shared();
    double fileMB = 0;
    qint64 lastDone = 0;
    qint64 lastTotal = -1;
    const QTemporaryDir folder;
    QDir subfolder(folder.filePath(BackupScopes::subfolder(BackupScope::FullSystem)));
    for (auto _ : state) {
        state.PauseTiming();
        subfolder.removeRecursively();
        lastDone = 0;
        lastTotal = -1;
        state.ResumeTiming();
        const Result<void> exported =
            QCoro::waitFor(service.exportBackup(folder.path(), *container, BackupScope::FullSystem,
                                                [&](qint64 done, qint64 total) {
                                                    lastDone = done;
                                                    lastTotal = total;
                                                }));
        state.PauseTiming();
        if (!exported) {
            state.SkipWithError(exported.error().message.toStdString().c_str());
            break;
        }
        if (lastDone != lastTotal) {
            state.SkipWithError("the progress did not reach its total");
            break;
        }
        const QFileInfoList files = subfolder.entryInfoList(QDir::Files);
        fileMB = files.isEmpty() ? 0 : double(files.first().size()) / 1e6;
        state.ResumeTiming();
    }
    subfolder.removeRecursively();
    state.counters["peak_MB"] = probe.peakGrowthMB();
    state.counters["file_MB"] = fileMB;
    state.counters["records"] = double(lastTotal);
}

// SQLite's backup of the same store into a fresh file, all pages in one step.
void measureRawBackup(benchmark::State& state, const QString& storePath)
{
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(storePath.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        std::abort();
    const QTemporaryDir folder;
    const QByteArray copyPath = folder.filePath(QStringLiteral("copy.sqlite")).toUtf8();
    double fileMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QString::fromUtf8(copyPath));
        state.ResumeTiming();
        sqlite3* copy = nullptr;
        if (sqlite3_open(copyPath.constData(), &copy) != SQLITE_OK)
            std::abort();
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE || sqlite3_backup_finish(backup) != SQLITE_OK)
            std::abort();
        sqlite3_close(copy);
        state.PauseTiming();
        fileMB = double(QFileInfo(QString::fromUtf8(copyPath)).size()) / 1e6;
        state.ResumeTiming();
    }
    sqlite3_close(source);
    state.counters["file_MB"] = fileMB;
}

void BM_StoreBackupExport100k(benchmark::State& state)
{
    measureExport(state, ShopFixture::path());
}

void BM_RawSqliteBackupExport100k(benchmark::State& state)
{
    measureRawBackup(state, ShopFixture::path());
}

// The shop three times over: the same peak, three times the time.
void BM_StoreBackupExport300k(benchmark::State& state)
{
    measureExport(state, ShopFixture::largePath());
}

void BM_RawSqliteBackupExport300k(benchmark::State& state)
{
    measureRawBackup(state, ShopFixture::largePath());
}

// A backup of one scope of the store at `storePath`, written beside the
// scratch stores.
QString writeRestoreBenchBackup(const QString& storePath, BackupScope scope)
{
    auto container = BenchStores::openStore(storePath);
    const Result<QByteArray> text = BackupService::shared().buildBackup(scope, *container, QStringLiteral("1.0"));
    if (!text)
        std::abort();
    const QString written = BenchStores::freshPath() + QStringLiteral(".quenbridge");
    QFile file(written);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.value()) != text.value().size())
        std::abort();
    return written;
}

// The full-system backup of the store at `storePath` written as the export
// writes it, streamed into its file: a large shop's text is never held.
QString exportRestoreBenchBackup(const QString& storePath)
{
    static QTemporaryDir folder;
    auto container = BenchStores::openStore(storePath);
    QDir subfolder(folder.filePath(BackupScopes::subfolder(BackupScope::FullSystem)));
    subfolder.removeRecursively();
    const Result<void> exported =
        QCoro::waitFor(BackupService::shared().exportBackup(folder.path(), *container, BackupScope::FullSystem));
    const QFileInfoList files = subfolder.entryInfoList(QDir::Files);
    if (!exported || files.size() != 1)
        std::abort();
    const QString kept = BenchStores::freshPath() + QStringLiteral(".quenbridge");
    if (!QFile::rename(files.first().filePath(), kept))
        std::abort();
    return kept;
}

// The links a restore must keep for records of other scopes: movements
// booked against a work order, queued labels of a unit.
std::pair<int, int> linksAcrossScopes(ModelContainer& container)
{
    ModelContext& context = container.mainContext();
    const auto booked = FetchDescriptor<QBInventoryTransaction>::where(
        {FieldCondition::notEqual(QBInventoryTransaction::WorkOrder, Value())});
    const auto labelled = FetchDescriptor<QBPrintQueueEntry>::where(
        {FieldCondition::notEqual(QBPrintQueueEntry::SerializedUnit, Value())});
    const Result<int> movements = context.fetchCount(booked);
    const Result<int> labels = context.fetchCount(labelled);
    if (!movements || !labels)
        std::abort();
    return {movements.value(), labels.value()};
}

// The backup restored over a fresh copy of the store it was made from, each
// run: the import's whole work, in one transaction. Every link of other
// scopes' records to the restored ones is there again afterwards.
// `main_cpu_ms` is the processor time of the main thread, whose share of the
// run is `main_share`: the reading and writing run on threads of their own.
void measureRestore(benchmark::State& state, const QString& backup, const QString& storePath, BackupScope scope)
{
    double peakMB = 0;
    double mainCpuMs = 0;
    double wallMs = 0;
    qint64 restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The last run's forms are let go of on a pooled thread.
        QThreadPool::globalInstance()->waitForDone();
        const QString copy = BenchStores::freshCopyOf(storePath);
        auto container = BenchStores::openStore(copy);
        const std::pair<int, int> linksBefore = linksAcrossScopes(*container);
        qint64 lastDone = 0;
        qint64 lastTotal = -1;
        HeapProbe probe;
        QElapsedTimer wall;
        state.ResumeTiming();
        wall.start();
        const ThreadCpuTimer mainCpu;
        const Result<void> imported =
            QCoro::waitFor(BackupService::shared().importBackup(backup, *container, scope,
                                                                [&](qint64 done, qint64 total) {
                                                                    lastDone = done;
                                                                    lastTotal = total;
                                                                }));
        mainCpuMs += mainCpu.elapsedMs();
        wallMs += double(wall.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        if (!imported || lastDone != lastTotal || linksAcrossScopes(*container) != linksBefore)
            std::abort();
        restored = lastTotal;
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        container.reset();
        QFile::remove(copy);
        state.ResumeTiming();
    }
    state.counters["records"] = double(restored);
    state.counters["peak_MB"] = peakMB;
    state.counters["main_cpu_ms"] = mainCpuMs / double(state.iterations());
    state.counters["main_share"] = wallMs > 0 ? mainCpuMs / wallMs : 0;
}

// The whole backup restored over a copy of the shop it was made from: every
// record removed and written anew, in one transaction.
void BM_BackupRestoreFullSystem(benchmark::State& state)
{
    static const QString backup = writeRestoreBenchBackup(ShopFixture::path(), BackupScope::FullSystem);
    measureRestore(state, backup, ShopFixture::path(), BackupScope::FullSystem);
}

// The same for the shop three times over, whose time must stay within 3.3
// times the shop's and whose peak memory under a gigabyte as well.
void BM_BackupRestoreFullSystem300k(benchmark::State& state)
{
    static const QString backup = exportRestoreBenchBackup(ShopFixture::largePath());
    measureRestore(state, backup, ShopFixture::largePath(), BackupScope::FullSystem);
}

// One scope's backup restored over a copy of the shop it came from. Over
// the shop with its bills, the inventory file replaces 100,000 items and a
// million movements and links the bills, their lines and outputs to the new
// items; the BOM file finds each of its 100,000 items among the stored ones
// by SKU. Over the shop with work orders and production, the inventory file
// gives 20,000 of its million movements their work orders back; the
// work-order file matches its 500 customers and gives 20,000 movements their
// work orders back, half by serverId, half by store key; the customer file
// links 20,000 work orders, 6,667 units and 2,000 orders to the restored
// customers; the production file finds its 100,000 items by SKU and its
// units' and orders' customers by name, and gives 10,000 queued labels
// their units back by store key.
void BM_BackupRestoreScope(benchmark::State& state, BackupScope scope, const QString& (*shopPath)())
{
    static QMap<std::pair<BackupScope, QString>, QString> backups;
    const std::pair<BackupScope, QString> backup{scope, shopPath()};
    if (!backups.contains(backup))
        backups.insert(backup, writeRestoreBenchBackup(shopPath(), scope));
    measureRestore(state, backups.value(backup), shopPath(), scope);
}

// A file picked by mistake: two gigabytes of random bytes, refused as no
// backup file before any of it is copied or read.
void BM_BackupImportRefusesJunk(benchmark::State& state)
{
    constexpr qint64 kJunkBytes = qint64(2) << 30;
    static const QString junk = [] {
        const QString path = BenchStores::freshPath() + QStringLiteral(".quenbridge");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        std::mt19937_64 random(1);
        std::vector<quint64> block(size_t(1) << 17);
        for (qint64 written = 0; written < kJunkBytes; written += qint64(block.size() * sizeof(quint64))) {
            std::generate(block.begin(), block.end(), random);
            const auto bytes = qint64(block.size() * sizeof(quint64));
            if (file.write(reinterpret_cast<const char*>(block.data()), bytes) != bytes)
                std::abort();
        }
        return path;
    }();
    auto container = BenchStores::openStore(BenchStores::freshPath());
    for (auto _ : state) {
        const Result<void> imported =
            QCoro::waitFor(BackupService::shared().importBackup(junk, *container, BackupScope::FullSystem));
        if (imported || !BackupError::isInvalidFile(imported.error()))
            std::abort();
    }
    state.counters["file_MB"] = double(kJunkBytes) / 1e6;
}

// The import's reading of a backup file alone: the mapped text turned into
// its forms, as the worker does before the restore. `free_ms` is how long
// letting the forms go takes afterwards, outside the measured time.
void BM_BackupDecode(benchmark::State& state, BackupScope scope, const QString& (*shopPath)())
{
    static QMap<BackupScope, QString> backups;
    if (!backups.contains(scope))
        backups.insert(scope, writeRestoreBenchBackup(shopPath(), scope));
    Result<MappedFile> mapped = MappedFile::open(backups.value(scope));
    if (!mapped)
        std::abort();
    double peakMB = 0;
    double heldMB = 0;
    double freeMs = 0;
    qint64 records = 0;
    for (auto _ : state) {
        const HeapProbe probe;
        Result<AnyBackupFile> decoded =
            AnyBackupFiles::decode(scope, mapped.value().bytes(), mapped.value().readableAfterEnd());
        state.PauseTiming();
        if (!decoded) {
            state.SkipWithError(decoded.error().message.toStdString().c_str());
            break;
        }
        records = AnyBackupFiles::recordCount(decoded.value());
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        heldMB = probe.heapGrowthMB();
        QElapsedTimer freeing;
        freeing.start();
        decoded = Error{};
        freeMs = double(freeing.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    state.counters["records"] = double(records);
    state.counters["file_MB"] = double(mapped.value().bytes().size()) / 1e6;
    state.counters["peak_MB"] = peakMB;
    state.counters["held_MB"] = heldMB;
    state.counters["free_ms"] = freeMs;
}

}

BENCHMARK(BM_BackupReadFullSystem)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteBackupExport100k)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();
BENCHMARK(BM_StoreBackupExport100k)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();
BENCHMARK(BM_RawSqliteBackupExport300k)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(BM_StoreBackupExport300k)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(BM_BackupRestoreFullSystem)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BackupRestoreFullSystem300k)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_BackupRestoreScope, inventory, BackupScope::Inventory, &BillShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BackupRestoreScope, inventoryWithWorkOrders, BackupScope::Inventory, &PeopleAndProductionShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BackupRestoreScope, bom, BackupScope::Bom, &BillShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BackupRestoreScope, workOrders, BackupScope::WorkOrders, &PeopleAndProductionShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BackupRestoreScope, customers, BackupScope::Customers, &PeopleAndProductionShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_BackupRestoreScope, production, BackupScope::Production, &PeopleAndProductionShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_BackupImportRefusesJunk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BackupDecode, fullSystem, BackupScope::FullSystem, &ShopFixture::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_BackupDecode, inventory, BackupScope::Inventory, &BillShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

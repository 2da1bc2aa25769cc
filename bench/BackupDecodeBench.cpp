/*
 * Measures decoding a backup file from mapped memory, in time and in memory used. A backup is
 * built from a benchmark store and written to disk before the timed loop, then mapped once and
 * decoded anew in each iteration. Timing pauses after each decode while the records are counted,
 * the memory read and the forms released.
 */
#include "BenchStores.h"
#include "BillShop.h"
#include "HeapProbe.h"
#include "ShopFixture.h"

#include "Platform/MappedFile.h"
#include "Platform/Store/ModelContainer.h"
#include "Services/Backup/AnyBackupFile.h"
#include "Services/BackupService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A backup of one scope of the store at `storePath`, written once beside the
// scratch stores.
QString decodeBenchBackup(const QString& storePath, BackupScope scope)
{
    // Keyed by scope alone: a later call with the same scope gets the first file back whatever its
    // `storePath`, so each scope must stay paired with one store, as the registrations below do.
    static QMap<BackupScope, QString> written;
    if (written.contains(scope))
        return written.value(scope);
    auto container = BenchStores::openStore(storePath);
    const Result<QByteArray> text = BackupService::shared().buildBackup(scope, *container, QStringLiteral("1.0"));
    if (!text)
        std::abort();
    const QString path = BenchStores::freshPath() + QStringLiteral(".quenbridge");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.value()) != text.value().size())
        std::abort();
    written.insert(scope, path);
    return path;
}

// The import's reading of a backup file: the mapped text turned into its
// forms, as the worker does before the restore. `free_ms` is how long
// letting the forms go takes afterwards, outside the measured time.
void BM_BackupDecode(benchmark::State& state, BackupScope scope, const QString& (*shopPath)())
{
    const QString backup = decodeBenchBackup(shopPath(), scope);
    // Stays open for the whole loop, since every iteration decodes straight from its bytes.
    Result<MappedFile> mapped = MappedFile::open(backup);
    if (!mapped)
        std::abort();
    double peakMB = 0;
    double heldMB = 0;
    double freeMs = 0;
    qint64 records = 0;
    for (auto _ : state) {
        // Created anew before each decode, so growth is counted from a point where the previous
        // iteration's forms are already gone.
        const HeapProbe probe;
        Result<AnyBackupFile> decoded =
            AnyBackupFiles::decode(scope, mapped.value().bytes(), mapped.value().readableAfterEnd());
        state.PauseTiming();
        if (!decoded) {
            state.SkipWithError(decoded.error().message.toStdString().c_str());
            // SkipWithError only marks the run as failed; leaving the loop is up to the code here.
            break;
        }
        records = AnyBackupFiles::recordCount(decoded.value());
        // Both readings must come before the forms are dropped. The peak is the highest of all
        // iterations, while the held and freeing figures are those of the last one.
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        heldMB = probe.heapGrowthMB();
        QElapsedTimer freeing;
        freeing.start();
        // Assigning an error replaces the decoded value, which destroys the forms here, between
        // the two clock readings.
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

BENCHMARK_CAPTURE(BM_BackupDecode, fullSystem, BackupScope::FullSystem, &ShopFixture::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_BackupDecode, inventory, BackupScope::Inventory, &BillShop::path)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

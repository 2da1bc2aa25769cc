#include "BenchStores.h"
#include "HeapProbe.h"
#include "ShopFixture.h"

#include "Platform/Store/ModelContainer.h"
#include "Services/BackupService.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A full-system backup of the shared shop written into a fresh folder each
// time: the store read on the main thread, the file encoded and written on
// the worker, through to the file in place and pruned.
void BM_BackupExportFullSystem(benchmark::State& state)
{
    auto container = BenchStores::openStore(ShopFixture::path());
    BackupService& service = BackupService::shared();
    double peak = 0;
    double fileMB = 0;
    qint64 lastDone = 0;
    qint64 lastTotal = -1;
    const QTemporaryDir folder;
    QDir subfolder(folder.filePath(BackupScopes::subfolder(BackupScope::FullSystem)));
    for (auto _ : state) {
        state.PauseTiming();
        subfolder.removeRecursively();
        const HeapProbe probe;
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
        peak = std::max(peak, probe.peakGrowthMB());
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
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = fileMB;
    state.counters["progress_total"] = double(lastTotal);
}

}

BENCHMARK(BM_BackupExportFullSystem)->Unit(benchmark::kMillisecond)->Iterations(3);

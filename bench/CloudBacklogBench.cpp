#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/APISyncService.h"

#include "HeapProbe.h"
#include "SeparateBackend.h"

#include <QCoroTask>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// A shop moving onto cloud sync: every item and every stock movement new to
// the backend, pushed by one machine to the fake backend in a process of its
// own (its memory is not the machine's), in as many runs as the budget of
// one run needs, each run saying honestly how far it got. The whole shared
// shop (100,000 items, 1,000,000 movements) must stay under 1 GB of peak
// resident growth and take at most 11 times as long as a tenth of it.
namespace {

constexpr int kSmallShopItems = 10'000;
constexpr int kMostRuns = 50;

void execOn(const QString& path, const char* sql)
{
    sqlite3* db = BenchStores::openRaw(path);
    BenchStores::execRaw(db, sql);
    sqlite3_close(db);
}

// The shared shop with its movements unsynced too: 1.1M records to push.
QString wholeShopToPush()
{
    const QString path = BenchStores::freshCopyOf(ShopFixture::path());
    execOn(path, "UPDATE QBInventoryTransaction SET syncStatusRaw = 'created', serverId = NULL");
    return path;
}

// A tenth of it: its first 10,000 items and their movements, about ten each.
QString tenthOfTheShopToPush()
{
    const QString path = wholeShopToPush();
    const std::string keep = std::to_string(kSmallShopItems);
    execOn(path, ("DELETE FROM QBInventoryTransaction WHERE item > " + keep).c_str());
    execOn(path, ("DELETE FROM QBInventoryItem WHERE _pk > " + keep).c_str());
    return path;
}

constexpr double kChangesPerRequest = 100;

// What this process has spent on the processor, its user and system time
// over all its threads: the backend's is in its own process.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct BacklogPush {
    int runs = 0;
    double seconds = 0;
    double processorSeconds = 0;
    double peakMB = 0;
    double peakResidentMB = 0;
    qint64 pushed = 0;
    std::optional<std::string> fault;
};

// Runs until one is not paused. Each paused run must have sent something
// and count no more sent than there were; the run called complete must
// leave nothing unsynced.
BacklogPush pushInRuns(const QString& path)
{
    // A shop that synced before: its pull brings what others changed.
    SeparateBackend backend({}, QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
    auto container = BenchStores::openStore(path);
    BacklogPush push;
    const HeapProbe probe;
    QElapsedTimer timer;
    timer.start();
    const double processorAtStart = processorSeconds();
    for (; push.runs < kMostRuns; ++push.runs) {
        const SyncResult result = QCoro::waitFor(backend.sync().performSync(container->mainContext()));
        push.pushed += result.itemsPushed;
        std::fprintf(stderr, "run %d: %s, %d pushed, %s\n", push.runs + 1, result.success ? "success" : "failed",
                     result.itemsPushed,
                     result.paused ? qPrintable(QStringLiteral("paused at %1 of %2")
                                                    .arg(result.paused->sent)
                                                    .arg(result.paused->total))
                                   : "complete");
        if (!result.success) {
            push.fault = result.errors.join(QStringLiteral("; ")).toStdString();
            return push;
        }
        if (result.paused && (result.paused->sent <= 0 || result.paused->sent > result.paused->total)) {
            push.fault = "a paused run that did not say how far it got";
            return push;
        }
        if (!result.paused)
            break;
    }
    push.seconds = double(timer.nsecsElapsed()) / 1e9;
    push.processorSeconds = processorSeconds() - processorAtStart;
    push.peakMB = probe.peakGrowthMB();
    push.peakResidentMB = HeapProbe::peakResidentMB();
    ++push.runs;
    ModelContext check(*container);
    FetchDescriptor<QBInventoryTransaction> unsynced;
    unsynced.predicate = [](const QBInventoryTransaction& movement) { return movement.syncStatusRaw() != u"synced"; };
    if (check.fetchCount(unsynced).valueOr(-1) != 0)
        push.fault = "the run called complete left movements unsynced";
    return push;
}

void report(benchmark::State& state, const BacklogPush& push)
{
    if (push.fault)
        state.SkipWithError(push.fault->c_str());
    state.counters["runs"] = push.runs;
    state.counters["seconds"] = push.seconds;
    state.counters["peak_MB"] = push.peakMB;
    state.counters["peak_resident_MB"] = push.peakResidentMB;
    state.counters["pushed"] = double(push.pushed);
    // The machine's own time for each request of 100 changes, its share of
    // collecting, encoding, journaling and saving the replies included.
    if (push.pushed > 0)
        state.counters["client_cpu_ms_per_request"] =
            push.processorSeconds * 1000 / (double(push.pushed) / kChangesPerRequest);
}

double& tenthSeconds()
{
    static double seconds = 0;
    return seconds;
}

// Each iteration pushes a fresh copy of `source` in runs.
BacklogPush pushCopiesInRuns(benchmark::State& state, const QString& source)
{
    BacklogPush push;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = BenchStores::freshCopyOf(source);
        state.ResumeTiming();
        push = pushInRuns(path);
    }
    return push;
}

void BM_CloudBacklogTenthOfTheShop(benchmark::State& state)
{
    const BacklogPush push = pushCopiesInRuns(state, tenthOfTheShopToPush());
    tenthSeconds() = push.seconds;
    report(state, push);
}
BENCHMARK(BM_CloudBacklogTenthOfTheShop)->Unit(benchmark::kSecond)->Iterations(1);

void BM_CloudBacklogWholeShop(benchmark::State& state)
{
    const BacklogPush push = pushCopiesInRuns(state, wholeShopToPush());
    report(state, push);
    if (!push.fault && push.peakMB >= 1024)
        state.SkipWithError("the whole shop's push passed 1 GB");
    if (!push.fault && tenthSeconds() > 0) {
        state.counters["times_the_tenth"] = push.seconds / tenthSeconds();
        if (push.seconds > 11 * tenthSeconds())
            state.SkipWithError("the whole shop took more than 11 times a tenth of it");
    }
}
BENCHMARK(BM_CloudBacklogWholeShop)->Unit(benchmark::kSecond)->Iterations(1);

}

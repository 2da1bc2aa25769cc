#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Sync/APISyncService.h"

#include "DeviceKeychain.h"
#include "HeapProbe.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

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

struct BacklogPush {
    int runs = 0;
    double seconds = 0;
    double peakMB = 0;
    qint64 pushed = 0;
    std::optional<std::string> fault;
};

// Cloud sync switched on and signed in against a fake backend of its own
// process, its settings gone after.
class SeparateBackend {
public:
    SeparateBackend()
    {
        m_fake.start(QStringLiteral(QUENBRIDGE_FAKE_SYNC_BACKEND), {});
        if (!m_fake.waitForStarted() || !m_fake.waitForReadyRead(10'000))
            std::abort();
        const QString address = QString::fromUtf8(m_fake.readLine()).trimmed();
        APISyncService::enabledSetting().setValue(true);
        APISyncService::pullFixAppliedSetting().setValue(true);
        APISyncService::serverURLSetting().setValue(address);
        // A shop that synced before: its pull brings what others changed.
        APISyncService::setLastSyncedAt(QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
        m_device.keyring->readStatus = SecretStore::ReadStatus::Found;
        m_device.keyring->secret = "0123456789abcdef0123456789ABCDEF";
        m_session.emplace(SupabaseAuthService::Configuration{address, QStringLiteral("anon")}, m_device.network,
                          m_device.keychain);
        if (!QCoro::waitFor(m_session->signIn(QStringLiteral("ann@shop.test"), QStringLiteral("password"))).ok())
            std::abort();
        m_sync.emplace(m_device.network, *m_session, m_device.reporter, m_device.keychain);
    }
    ~SeparateBackend()
    {
        m_sync.reset();
        m_session.reset();
        m_fake.closeWriteChannel();
        m_fake.waitForFinished();
        for (const Setting<bool>* flag : {&APISyncService::enabledSetting(), &APISyncService::pullFixAppliedSetting(),
                                          &APISyncService::syncInProgressSetting()})
            flag->remove();
        APISyncService::serverURLSetting().remove();
        APISyncService::lastSyncedAtSetting().remove();
    }

    APISyncService& sync() { return *m_sync; }

private:
    QProcess m_fake;
    DeviceKeychain m_device;
    std::optional<SupabaseAuthService> m_session;
    std::optional<APISyncService> m_sync;
};

// Runs until one is not paused. Each paused run must have sent something
// and count no more sent than there were; the run called complete must
// leave nothing unsynced.
BacklogPush pushInRuns(const QString& path)
{
    SeparateBackend backend;
    auto container = BenchStores::openStore(path);
    BacklogPush push;
    const HeapProbe probe;
    QElapsedTimer timer;
    timer.start();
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
    push.peakMB = probe.peakGrowthMB();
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
    state.counters["pushed"] = double(push.pushed);
}

double& tenthSeconds()
{
    static double seconds = 0;
    return seconds;
}

void BM_CloudBacklogTenthOfTheShop(benchmark::State& state)
{
    const QString source = tenthOfTheShopToPush();
    BacklogPush push;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = BenchStores::freshCopyOf(source);
        state.ResumeTiming();
        push = pushInRuns(path);
    }
    tenthSeconds() = push.seconds;
    report(state, push);
}
BENCHMARK(BM_CloudBacklogTenthOfTheShop)->Unit(benchmark::kSecond)->Iterations(1);

void BM_CloudBacklogWholeShop(benchmark::State& state)
{
    const QString source = wholeShopToPush();
    BacklogPush push;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = BenchStores::freshCopyOf(source);
        state.ResumeTiming();
        push = pushInRuns(path);
    }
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

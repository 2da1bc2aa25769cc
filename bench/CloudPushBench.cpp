#include "BenchStores.h"

#include "FakeSyncServer.h"
#include "SyncBackend.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Sync/APISyncService.h"

#include "DeviceKeychain.h"
#include "HeapProbe.h"

#include <QCoroTask>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

// A large first push: 10,000 changed items, 500 of them with a 10 KB
// picture, to the loopback fake, the journal and every per-reply save
// included, must take under 5 s and show its progress after each of its
// 120 replies (95 plain chunks of 100, 25 picture chunks of 20).
namespace {

constexpr int kPushedItems = 10'000;
constexpr int kPictureItems = 500;
constexpr int kBigPictureItems = 1000;

// Cloud sync switched on for one benchmark, its run flags gone after.
struct CloudSyncSwitchedOn {
    CloudSyncSwitchedOn()
    {
        APISyncService::enabledSetting().setValue(true);
        APISyncService::pullFixAppliedSetting().setValue(true);
    }
    ~CloudSyncSwitchedOn()
    {
        APISyncService::enabledSetting().remove();
        APISyncService::pullFixAppliedSetting().remove();
        APISyncService::syncInProgressSetting().remove();
    }
};

const QString& changedItemsStorePath()
{
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        const QByteArray picture(10 * 1024, 'p');
        for (int i = 0; i < kPushedItems; ++i) {
            auto* item = context.create<QBInventoryItem>(QStringLiteral("Pushed %1").arg(i),
                                                         QStringLiteral("PUSH-%1").arg(i), i % 40, Decimal(3), 0, 0);
            if (i % (kPushedItems / kPictureItems) == 0)
                item->setImageData(picture);
        }
        if (!context.save().ok())
            std::abort();
        return p;
    }();
    return path;
}

void BM_CloudPush10k(benchmark::State& state)
{
    const QString source = changedItemsStorePath();
    SyncBackend backend;
    FakeSyncServer server(backend);
    if (!backend.signIn())
        std::abort();
    const CloudSyncSwitchedOn switchedOn;
    int replies = 0;
    bool rising = true;
    double last = 0;
    QObject::connect(&backend.sync, &APISyncService::runProgress, [&](double share) {
        rising = rising && share > last;
        last = share;
        ++replies;
    });
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshCopyOf(source));
        replies = 0;
        last = 0;
        rising = true;
        state.ResumeTiming();
        const SyncResult result = QCoro::waitFor(backend.sync.performSync(container->mainContext()));
        if (!result.success || result.itemsPushed != kPushedItems) {
            state.SkipWithError("the push failed or pushed too little");
            break;
        }
    }
    state.counters["replies"] = replies;
    state.counters["progress_rises"] = rising ? 1 : 0;
}
BENCHMARK(BM_CloudPush10k)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1,000 items with a 1 MB picture each, pushed to the fake backend in a
// process of its own, so that only the pushing side's memory is measured:
// its peak must stay under 1.6 GB (all pictures at once in Base64 would
// pass 2.3 GB).
const QString& bigPicturesStorePath()
{
    static const QString path = [] {
        const QString p = BenchStores::freshPath();
        auto container = BenchStores::openStore(p);
        const QByteArray picture(1024 * 1024, 'q');
        for (int first = 0; first < kBigPictureItems; first += 50) {
            ModelContext batch(*container);
            for (int i = first; i < first + 50; ++i) {
                auto* item = batch.create<QBInventoryItem>(QStringLiteral("Pictured %1").arg(i),
                                                           QStringLiteral("PIC-%1").arg(i), 1, Decimal(3), 0, 0);
                item->setImageData(picture);
            }
            if (!batch.save().ok())
                std::abort();
        }
        return p;
    }();
    return path;
}

void BM_CloudPushPictures(benchmark::State& state)
{
    const QString source = bigPicturesStorePath();
    QProcess fake;
    fake.start(QStringLiteral(QUENBRIDGE_FAKE_SYNC_BACKEND), {});
    if (!fake.waitForStarted() || !fake.waitForReadyRead(10'000))
        std::abort();
    const QString address = QString::fromUtf8(fake.readLine()).trimmed();
    const CloudSyncSwitchedOn switchedOn;
    APISyncService::serverURLSetting().setValue(address);
    DeviceKeychain device;
    device.keyring->readStatus = SecretStore::ReadStatus::Found;
    device.keyring->secret = "0123456789abcdef0123456789ABCDEF";
    SupabaseAuthService session(SupabaseAuthService::Configuration{address, QStringLiteral("anon")}, device.network,
                                device.keychain);
    if (!QCoro::waitFor(session.signIn(QStringLiteral("ann@shop.test"), QStringLiteral("password"))).ok())
        std::abort();
    APISyncService sync(device.network, session, device.reporter, device.keychain);
    double peakMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshCopyOf(source));
        state.ResumeTiming();
        const HeapProbe probe;
        const SyncResult result = QCoro::waitFor(sync.performSync(container->mainContext()));
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        if (!result.success || result.itemsPushed != kBigPictureItems) {
            state.SkipWithError("the push failed or pushed too little");
            break;
        }
    }
    state.counters["peak_MB"] = peakMB;
    fake.closeWriteChannel();
    fake.waitForFinished();
    APISyncService::serverURLSetting().remove();
}
BENCHMARK(BM_CloudPushPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

}

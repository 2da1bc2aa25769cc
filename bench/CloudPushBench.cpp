#include "BenchStores.h"

#include "FakeSyncServer.h"
#include "SyncBackend.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/APISyncService.h"

#include "HeapProbe.h"
#include "SeparateBackend.h"

#include <QCoroTask>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// A large first push: 10,000 changed items, 500 of them with a 10 KB
// picture, to the loopback fake, the journal and every per-reply save
// included, must take under 5 s and show its progress after each of its
// 121 replies (95 plain chunks of 100, 25 picture chunks of 20, the pull).
namespace {

constexpr int kPushedItems = 10'000;
constexpr int kPictureItems = 500;
constexpr int kBigPictureItems = 1000;
// 95 plain chunks of 100, 25 picture chunks of 20, then the run's pull.
// The pull may bring pushed records back, as changes since the run's last
// sync, in pages of 2,000: a step more for each page but the last.
constexpr int kReplies = 121;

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

std::string pushFailure(const SyncResult& result, int expected)
{
    return QStringLiteral("pushed %1 of %2: %3")
        .arg(result.itemsPushed)
        .arg(expected)
        .arg(result.errors.join(QStringLiteral("; ")))
        .toStdString();
}

// A store of `items` new items, each `pictureEvery`-th with a picture of
// `pictureBytes` random bytes, which no compression shrinks, as a photo's.
// Saved in batches, so that the building holds one batch's pictures at once.
QString changedItemsStore(int items, int pictureEvery, qsizetype pictureBytes)
{
    constexpr qsizetype kBatchPictureBytes = 64 * 1024 * 1024;
    constexpr int kBatchItems = 2500;
    const QString path = BenchStores::freshPath();
    auto container = BenchStores::openStore(path);
    QRandomGenerator random(7);
    for (int first = 0; first < items;) {
        ModelContext batch(*container);
        qsizetype held = 0;
        int i = first;
        for (; i < items && i - first < kBatchItems && held < kBatchPictureBytes; ++i) {
            auto* item = batch.create<QBInventoryItem>(QStringLiteral("Item %1").arg(i), QStringLiteral("SKU-%1").arg(i),
                                                       i % 40, Decimal(3), 0, 0);
            if (i % pictureEvery != 0)
                continue;
            QByteArray picture(pictureBytes, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / qsizetype(sizeof(quint32)));
            item->setImageData(picture);
            held += picture.size();
        }
        if (!batch.save().ok())
            std::abort();
        first = i;
    }
    return path;
}

void BM_CloudPush10k(benchmark::State& state)
{
    static const QString source = changedItemsStore(kPushedItems, kPushedItems / kPictureItems, 10 * 1024);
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
            state.SkipWithError(pushFailure(result, kPushedItems).c_str());
            break;
        }
        if (replies < kReplies || !rising || last != 1.0) {
            const std::string steps = std::to_string(replies) + " steps for " + std::to_string(kReplies) + " replies";
            state.SkipWithError(("the progress did not rise after each reply to 1: " + steps).c_str());
            break;
        }
    }
    state.counters["replies"] = replies;
}
BENCHMARK(BM_CloudPush10k)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1,000 items with a 1 MB picture each, pushed to the fake backend in a
// process of its own, so that only the pushing side's memory is measured:
// its peak must stay under 1.6 GB (all pictures at once in Base64 would
// pass 2.3 GB).
void BM_CloudPushPictures(benchmark::State& state)
{
    static const QString source = changedItemsStore(kBigPictureItems, 1, 1024 * 1024);
    // A shop that synced before: without a watermark the last reply would
    // bring every picture back, a pull's memory and not the push's.
    SeparateBackend backend({}, QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
    double peakMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshCopyOf(source));
        state.ResumeTiming();
        const HeapProbe probe;
        const SyncResult result = QCoro::waitFor(backend.sync().performSync(container->mainContext()));
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        if (!result.success || result.itemsPushed != kBigPictureItems) {
            state.SkipWithError(pushFailure(result, kBigPictureItems).c_str());
            break;
        }
    }
    state.counters["peak_MB"] = peakMB;
}
BENCHMARK(BM_CloudPushPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

}

#include "BenchStores.h"
#include "SyncBackend.h"

#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/ThreadCpuTimer.h"
#include "Services/Sync/APISyncService.h"
#include "Views/Shared/VariableHeightListView.h"
#include "Views/SyncLog/SyncLogModel.h"
#include "Views/SyncLog/SyncLogView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QToolButton>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kListedEntries = 100'000;
constexpr int kLogPage = SyncLogModel::kPerPage;
// Far more than will ever be read, so "Load More" stays.
constexpr qint64 kServerEntries = 100'000'000;

QByteArray logEntryJson(qint64 number)
{
    // Every third device has a name, so rows take both heights.
    const QByteArray name = number % 3 == 0 ? ",\"device_name\":\"Workshop Mac " + QByteArray::number(number) + '"'
                                            : QByteArray();
    return "{\"id\":\"00000000-0000-4000-8000-" + QByteArray::number(number).rightJustified(12, '0')
        + "\",\"device_id\":\"device-" + QByteArray::number(number % 7) + "\",\"device_type\":\"macOS\"" + name
        + ",\"integration\":\"cloud\",\"direction\":\"push\",\"success\":true,\"items_pushed\":"
        + QByteArray::number(number % 40) + ",\"items_pulled\":2,\"created_at\":\"2026-12-01T09:30:00Z\"}";
}

QByteArray logPageJson(qint64 first, int count)
{
    QByteArray logs;
    logs.reserve(count * 260);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            logs += ',';
        logs += logEntryJson(first + i);
    }
    return "{\"logs\":[" + logs + "],\"total_count\":" + QByteArray::number(kServerEntries)
        + ",\"page\":1,\"per_page\":50}";
}

// The unfiltered first page holds the 100,000 entries at once; each further
// page and each filtered first page holds 50 entries never seen before.
class SyncLogBenchBackend : public SyncBackend {
public:
    SyncLogBenchBackend()
    {
        forgetAnswer(QStringLiteral("GET"), QString::fromLatin1(APISyncService::kSyncLogPath));
        route(QStringLiteral("GET"), QString::fromLatin1(APISyncService::kSyncLogPath), [this](const Request& request) {
            const QUrlQuery query(request.query);
            const qint64 page = query.queryItemValue(QStringLiteral("page")).toLongLong();
            if (page == 1 && !query.hasQueryItem(QStringLiteral("integration")))
                return Answer{200, m_firstPage};
            const qint64 first = kListedEntries + (page + m_filteredPages++ * 1'000'000) * kLogPage;
            return Answer{200, logPageJson(first, kLogPage)};
        });
    }

private:
    const QByteArray m_firstPage = logPageJson(1, kListedEntries);
    std::atomic<int> m_filteredPages{0};
};

void waitForLoad(const SyncLogModel& model)
{
    while (model.isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The list lays its rows out after the change, then draws.
    QCoreApplication::processEvents();
}

struct Span {
    double wallMs = 0;
    double cpuMs = 0;
};

template <typename Work>
Span measure(SyncLogView& view, Work work)
{
    QElapsedTimer wall;
    wall.start();
    const ThreadCpuTimer cpu;
    work();
    view.list()->viewport()->repaint();
    return {double(wall.nsecsElapsed()) / 1e6, cpu.elapsedMs()};
}

// With 100,000 entries listed: appending a page of 50, one Page Down, and
// a pill click (the list emptied, the first page applied). The target is
// under 16 ms each; the main thread's processor time is the iteration's
// time, the wall-clock time (which includes the wait for the loopback
// backend) a counter beside it.
void BM_SyncLog100k(benchmark::State& state)
{
    SyncLogBenchBackend backend;
    if (!backend.signIn())
        std::abort();
    auto container = BenchStores::openStore(BenchStores::freshPath());
    SyncLogView view(container->mainContext(), backend.sync);
    view.resize(1000, 740);
    view.show();
    SyncLogModel& model = view.model();
    waitForLoad(model);
    if (model.logs().size() != kListedEntries) {
        state.SkipWithError("the first page did not list 100,000 entries");
        return;
    }
    QToolButton* cloud = view.pill(QStringLiteral("cloud"));
    Span append, pageDown, pill;
    for (auto _ : state) {
        const Span appended = measure(view, [&] {
            model.loadMore();
            waitForLoad(model);
        });
        const Span paged = measure(view, [&] {
            view.list()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QCoreApplication::processEvents();
        });
        const Span clicked = measure(view, [&] {
            cloud->click();
            waitForLoad(model);
        });
        if (model.logs().size() != kLogPage) {
            state.SkipWithError("the filtered first page was not applied");
            return;
        }
        state.SetIterationTime(std::max({appended.cpuMs, paged.cpuMs, clicked.cpuMs}) / 1000.0);
        const auto pairs = {std::pair{&append, appended}, std::pair{&pageDown, paged}, std::pair{&pill, clicked}};
        for (auto [total, one] : pairs) {
            total->wallMs += one.wallMs;
            total->cpuMs += one.cpuMs;
        }
        // Back to the 100,000 entries, untimed.
        cloud->click();
        waitForLoad(model);
    }
    const double runs = double(state.iterations());
    state.counters["append_cpu_ms"] = append.cpuMs / runs;
    state.counters["append_wall_ms"] = append.wallMs / runs;
    state.counters["page_down_cpu_ms"] = pageDown.cpuMs / runs;
    state.counters["page_down_wall_ms"] = pageDown.wallMs / runs;
    state.counters["pill_cpu_ms"] = pill.cpuMs / runs;
    state.counters["pill_wall_ms"] = pill.wallMs / runs;
}

}

BENCHMARK(BM_SyncLog100k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

#include "HeapProbe.h"

#include "FakePrintServer.h"

#include "Platform/DiscoveryBackend.h"
#include "Services/Printing/PrintServerService.h"

#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

class SilentDiscovery : public DiscoveryBackend {
public:
    void browse(const QString&) override {}
};

// A print server that answers a health check with 300 MB sent in chunks,
// of a type it would not compress (argument 0) or would (1) for a client
// that takes compressed bodies: the client must refuse it without holding
// much of it, and the event loop must keep running meanwhile (targets:
// under 100 MB of growth, no stall of 100 ms).
// `stall_ms` is the longest gap between ticks of a 1 ms timer, `peak_MB`
// the growth of the resident size, `sent_MB` what the server sent of each
// reply before the client hung up.
void BM_PrintServerOversizedReply(benchmark::State& state)
{
    FakePrintServer flood;
    const char* type = state.range(0) == 0 ? "application/octet-stream" : "application/json";
    flood.answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {200, {}, {}, 300'000'000, true, type});
    PrintServerService client{std::make_unique<SilentDiscovery>(), 1h};
    const PrintServerConfig server{QStringLiteral("F"), QStringLiteral("Flood"), QStringLiteral("127.0.0.1"),
                                   flood.port(), false};
    double peak = 0;
    qint64 longestStall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const HeapProbe probe;
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setInterval(1ms);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, sinceTick.restart());
        });
        sinceTick.start();
        ticker.start();
        state.ResumeTiming();
        const bool online = QCoro::waitFor(client.refreshServer(server));
        state.PauseTiming();
        longestStall = std::max(longestStall, sinceTick.elapsed());
        if (online)
            state.SkipWithError("the oversized reply was accepted");
        peak = std::max(peak, probe.peakGrowthMB());
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    state.counters["stall_ms"] = double(longestStall);
    state.counters["sent_MB"] = double(flood.streamedBytesSent()) / (1024.0 * 1024.0) / double(state.iterations());
}
BENCHMARK(BM_PrintServerOversizedReply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}

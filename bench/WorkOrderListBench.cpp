#include "BenchStores.h"
#include "WorkOrderShop.h"

#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderListView.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// The screen from construction to its first painted frame.
void BM_WorkOrderListFirstPaint(benchmark::State& state)
{
    auto container = BenchStores::openStore(WorkOrderShop::path());
    for (auto _ : state) {
        WorkOrderListView view(container->mainContext());
        view.resize(1440, 900);
        benchmark::DoNotOptimize(view.grab());
    }
    state.counters["work orders"] = WorkOrderShop::kWorkOrders;
}

// One search keystroke: the list is filtered again and the board repainted.
void BM_WorkOrderSearchKeystroke(benchmark::State& state)
{
    auto container = BenchStores::openStore(WorkOrderShop::path());
    WorkOrderListView view(container->mainContext());
    view.resize(1440, 900);
    view.grab();
    const QString typed[] = {QStringLiteral("r"), QStringLiteral("re"), QStringLiteral("repair job 1"),
                             QStringLiteral("tag 3"), QStringLiteral("customer 4"), QStringLiteral("")};
    int keystroke = 0;
    for (auto _ : state) {
        view.searchField()->setText(typed[keystroke++ % std::size(typed)]);
        benchmark::DoNotOptimize(view.grab());
    }
    state.counters["shown"] = double(view.model().filteredWorkOrders().size());
}

}

BENCHMARK(BM_WorkOrderListFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkOrderSearchKeystroke)->Unit(benchmark::kMillisecond);

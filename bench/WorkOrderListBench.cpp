#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBCustomer.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderListView.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWorkOrders = 20'000;
constexpr int kCustomers = 500;
constexpr int kTags = 12;

// The shared shop plus a repair shop's years of work orders: every status,
// customers linked and typed, tags, checklists and due dates.
const QString& workOrderStorePath()
{
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        std::vector<QBCustomer*> customers;
        for (int i = 0; i < kCustomers; ++i) {
            customers.push_back(
                context.create<QBCustomer>(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i)));
        }
        QList<QUuid> tags;
        for (int i = 0; i < kTags; ++i) {
            const QString name = QStringLiteral("Tag %1").arg(i);
            tags.append(context.create<QBProgressTag>(name, QStringLiteral("3B82F6"))->tagId());
        }
        const QList<WorkOrderStatus> statuses = kWorkOrderStatuses.allCases();
        const QDateTime start(QDate(2021, 1, 4), QTime(9, 0));
        for (int i = 0; i < kWorkOrders; ++i) {
            auto* workOrder = context.create<QBWorkOrder>(QStringLiteral("Repair job %1").arg(i));
            workOrder->setStatus(statuses[i % statuses.size()]);
            workOrder->setCreatedAt(start.addSecs(qint64(i) * 1800));
            workOrder->setDueDate(start.addSecs(qint64(i) * 1800 + 86400 * 7));
            if (i % 2 == 0)
                workOrder->setCustomer(customers[size_t(i % kCustomers)]);
            workOrder->setCustomerName(QStringLiteral("Customer %1").arg(i % kCustomers));
            workOrder->setWorkOrderDescription(QStringLiteral("Noisy output, check tubes"));
            workOrder->setTagIds({tags[i % kTags], tags[(i + 5) % kTags]});
            workOrder->setChecklistStatus({ChecklistItem(QStringLiteral("Inspect"), i % 3 == 0),
                                           ChecklistItem(QStringLiteral("Test"), false)});
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

// The screen from construction to its first painted frame.
void BM_WorkOrderListFirstPaint(benchmark::State& state)
{
    auto container = BenchStores::openStore(workOrderStorePath());
    for (auto _ : state) {
        WorkOrderListView view(container->mainContext());
        view.resize(1440, 900);
        benchmark::DoNotOptimize(view.grab());
    }
    state.counters["work orders"] = kWorkOrders;
}

// One search keystroke: the list is filtered again and the board repainted.
void BM_WorkOrderSearchKeystroke(benchmark::State& state)
{
    auto container = BenchStores::openStore(workOrderStorePath());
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

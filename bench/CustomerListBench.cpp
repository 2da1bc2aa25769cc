#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Customers/CustomerListModel.h"
#include "Views/Customers/CustomerListView.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kListedCustomers = 20'000;
constexpr int kWorkOrderEvery = 4;

const char* const kFirstNames[] = {"Ann", "Bernd", "Carla", "Dev", "Elif", "Femi", "Greta", "Hiro", "Ines", "Jon"};
const char* const kLastNames[] = {"Lee", "Müller", "Rossi", "Patel", "Yilmaz", "Okafor", "Berg", "Sato", "Silva"};

// The shared shop plus a repair shop's customers: names that repeat as real
// ones do, most with e-mail and phone, some with a company and an address,
// and every fourth with a work order.
const QString& customerStorePath()
{
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        for (int i = 0; i < kListedCustomers; ++i) {
            const QString first = QString::fromUtf8(kFirstNames[i % std::size(kFirstNames)]) + QString::number(i % 97);
            const QString last = QString::fromUtf8(kLastNames[i % std::size(kLastNames)]);
            auto* customer = context.create<QBCustomer>(first, last);
            customer->setEmail(QStringLiteral("customer%1@example.com").arg(i));
            if (i % 3 != 0)
                customer->setPhone(QStringLiteral("+49 30 %1").arg(100'000 + i));
            if (i % 5 == 0)
                customer->setCompany(QStringLiteral("Workshop %1 GmbH").arg(i % 700));
            if (i % 2 == 0)
                customer->setAddress(QStringLiteral("%1 Mill Lane, Springfield").arg(i % 300));
            if (i % kWorkOrderEvery == 0) {
                auto* workOrder = context.create<QBWorkOrder>(QStringLiteral("Repair %1").arg(i));
                workOrder->setCustomer(customer);
            }
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

std::unique_ptr<CustomerListView> paintedScreen(ModelContext& context)
{
    auto screen = std::make_unique<CustomerListView>(context);
    screen->resize(1200, 800);
    screen->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(screen->grab());
    if (screen->model().filteredCustomers().size() != kListedCustomers)
        std::abort();
    return screen;
}

// The router building the screen on a store just opened, up to its first
// painted frame: every customer read, ordered and cached for the search.
void BM_CustomerListFirstPaint(benchmark::State& state)
{
    customerStorePath();
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(customerStorePath());
        state.ResumeTiming();
        auto screen = paintedScreen(container->mainContext());
        state.PauseTiming();
        screen.reset();
        container.reset();
        state.ResumeTiming();
    }
    state.counters["customers"] = kListedCustomers;
}

// Coming back to the area: the customers are in the main context already.
void BM_CustomerListReturnVisit(benchmark::State& state)
{
    auto container = BenchStores::openStore(customerStorePath());
    paintedScreen(container->mainContext()).reset();
    for (auto _ : state) {
        auto screen = paintedScreen(container->mainContext());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}

// One keystroke in the search: all customers matched again and the table repainted.
void BM_CustomerSearchKeystroke(benchmark::State& state)
{
    auto container = BenchStores::openStore(customerStorePath());
    auto screen = paintedScreen(container->mainContext());
    const QString typed[] = {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("ann4 l"),
                             QStringLiteral("WORKSHOP 1"), QStringLiteral("+49 30 1"), QStringLiteral("")};
    int keystroke = 0;
    for (auto _ : state) {
        screen->searchField()->setText(typed[keystroke++ % std::size(typed)]);
        benchmark::DoNotOptimize(screen->grab());
    }
    state.counters["shown"] = double(screen->model().filteredCustomers().size());
}

}

BENCHMARK(BM_CustomerListFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CustomerListReturnVisit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CustomerSearchKeystroke)->Unit(benchmark::kMillisecond);

/*
 * Times three uses of production orders against a store of 20,000 of them: building and painting
 * the list, filtering it as the search text changes, and preparing the form for a new order. The
 * store is seeded once per process, by whichever benchmark first asks for its path, and the others
 * open the same file. Seeding and opening happen ahead of the timed loops, so neither counts
 * toward a result.
 */
#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Production/ProductionOrderFormModel.h"
#include "Views/Production/ProductionOrderListModel.h"
#include "Views/Production/ProductionOrderListView.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kOrders = 20'000;
constexpr int kOrderListCustomers = 500;
constexpr int kManufacturedEvery = 20;

// The shared shop plus years of production orders: every twentieth item
// made in-house, two lines an order (each replaced once by an edit), half
// the orders for customers and a fifth of them closed.
const QString& productionOrderStorePath()
{
    // The static's initializer runs on the first call only. Its container goes out of scope after
    // the save, and each benchmark then opens its own.
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        auto items = context.fetch<QBInventoryItem>();
        if (!items)
            std::abort();
        QList<QBInventoryItem*> manufactured;
        // Indexes 0, 20, 40 and so on are taken. The shop must hold at least one item, because the
        // size of this list is a divisor below.
        for (int i = 0; i < items.value().size(); i += kManufacturedEvery) {
            items.value()[i]->setIsManufactured(true);
            manufactured.append(items.value()[i]);
        }
        for (auto& tag : QBProgressTag::defaultTags())
            context.insert(std::move(tag));
        std::vector<QBCustomer*> customers;
        for (int i = 0; i < kOrderListCustomers; ++i) {
            customers.push_back(
                context.create<QBCustomer>(QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i)));
        }
        // Pending stands twice, so i % 5 makes two fifths of the orders pending and one fifth each
        // of the others.
        const QString statuses[] = {QStringLiteral("Pending"), QStringLiteral("In Progress"),
                                    QStringLiteral("Waiting on Parts"), QStringLiteral("Pending"),
                                    QStringLiteral("Completed")};
        const QDateTime start(QDate(2021, 1, 4), QTime(9, 0));
        for (int i = 0; i < kOrders; ++i) {
            // Padding is to four digits at least: i = 0 gives PO-0001, while i = 9999 widens to
            // PO-10000.
            auto* order = context.create<QBProductionOrder>(QStringLiteral("PO-%1").arg(i + 1, 4, 10, QChar(u'0')));
            order->setDateSubmitted(start.addSecs(qint64(i) * 3600));
            order->setStatusRaw(statuses[i % std::size(statuses)]);
            if (i % 2 == 0) {
                order->setOrderTypeRaw(QStringLiteral("customer"));
                // Here i is even, and so is 500, so only the 250 customers at even indexes get
                // orders, 40 each.
                order->setCustomer(customers[size_t(i % kOrderListCustomers)]);
            }
            order->setNotes(QStringLiteral("Batch for the spring catalog"));
            // Entries 1 and 2 are marked deleted and 3 and 4 stay live, so the 80,000 entries
            // created leave 40,000 live ones.
            for (int line = 0; line < 4; ++line) {
                auto* entry = context.create<QBProductionOrderItem>(line + 1);
                entry->setInventoryItem(manufactured[(i + line) % manufactured.size()]);
                entry->setProductionOrder(order);
                if (line < 2)
                    entry->markDeleted();
            }
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

// The Orders tab from construction to its first painted frame.
void BM_ProductionOrderListFirstPaint(benchmark::State& state)
{
    auto container = BenchStores::openStore(productionOrderStorePath());
    for (auto _ : state) {
        ProductionOrderListView view(container->mainContext(), false);
        view.resize(1200, 800);
        // grab() renders the widget into a pixmap, which forces layout and painting without a
        // window on screen.
        benchmark::DoNotOptimize(view.grab());
    }
    state.counters["orders"] = kOrders;
}

// One search keystroke: the orders are filtered again and the cards in view repainted.
void BM_ProductionOrderSearchKeystroke(benchmark::State& state)
{
    auto container = BenchStores::openStore(productionOrderStorePath());
    ProductionOrderListView view(container->mainContext(), false);
    view.resize(1200, 800);
    // Painting once before the loop keeps the first layout out of the keystroke times.
    view.grab();
    // The texts are taken in turn, the sixth keystroke starting over. QLineEdit signals a change
    // only when the text differs, so neighbours must not be equal.
    const QString typed[] = {QStringLiteral("p"), QStringLiteral("po-1"), QStringLiteral("first4"),
                             QStringLiteral("spring"), QStringLiteral("")};
    int keystroke = 0;
    for (auto _ : state) {
        view.searchField()->setText(typed[keystroke++ % std::size(typed)]);
        benchmark::DoNotOptimize(view.grab());
    }
    // Read after the loop, so it counts the matches of the last text typed.
    state.counters["shown"] = double(view.model().filteredOrders().size());
}

// Opening a new order's form: the manufactured few of the whole catalog, the
// customers and tags, and the next number among every order.
void BM_ProductionOrderFormOpen(benchmark::State& state)
{
    auto container = BenchStores::openStore(productionOrderStorePath());
    for (auto _ : state) {
        ProductionOrderFormModel form(container->mainContext(), ProductionOrderFormMode::add(),
                                      ToastManager::shared());
        form.prepare();
        benchmark::DoNotOptimize(form.orderNumber());
    }
}

}

// A fixed iteration count replaces the library's own choice of how often to repeat; only the
// keystroke benchmark leaves that to the library.
BENCHMARK(BM_ProductionOrderListFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProductionOrderSearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductionOrderFormOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/UnitTableModel.h"
#include "Views/Shared/ToastManager.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kUnits = 20'000;
constexpr int kProductionCustomers = 500;
constexpr int kDealers = 20;
const QString kItemSku = QStringLiteral("SER-AMP");

// The shared shop plus one serialized item with many units, as a maker that
// has built the same amplifier for years keeps them: every status, most
// with a manufacture date, dealers, linked customers and walk-in names.
const QString& productionStorePath()
{
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        auto* item = context.create<QBInventoryItem>(QStringLiteral("Studio Amplifier"), kItemSku, 0, Decimal(), 0, 0);
        item->setIsSerialized(true);
        std::vector<QBCustomer*> customers;
        for (int i = 0; i < kProductionCustomers; ++i)
            customers.push_back(context.create<QBCustomer>(QStringLiteral("First%1").arg(i),
                                                           QStringLiteral("Last%1").arg(i)));
        const QList<SerializedUnitStatus> statuses = kSerializedUnitStatuses.allCases();
        const QDateTime start(QDate(2021, 1, 4), QTime(9, 0));
        for (int i = 0; i < kUnits; ++i) {
            auto* unit = context.create<QBSerializedUnit>(QStringLiteral("SN-%1").arg(i, 5, 10, QLatin1Char('0')), item);
            unit->setStatus(statuses[i % statuses.size()]);
            if (i % 10 != 0)
                unit->setManufacturedDate(start.addSecs(qint64(i) * 3600 * 2));
            unit->setDealerName(QStringLiteral("Dealer %1").arg(i % kDealers));
            if (i % 3 == 0)
                unit->setCustomer(customers[size_t(i % kProductionCustomers)]);
            else if (i % 5 == 0)
                unit->setCustomerName(QStringLiteral("Walk-in %1").arg(i));
            if (i % 7 == 0)
                unit->setNotes(QStringLiteral("Retubed, bias checked"));
            if (i % 1000 == 999)
                unit->markDeleted();
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

QBInventoryItem* serializedItem(ProductionScreenModel& screen)
{
    for (QBInventoryItem* item : screen.serializedItems()) {
        if (item->sku() == kItemSku)
            return item;
    }
    std::abort();
}

// One keystroke in the search with the 20,000-unit item chosen: the list is
// worked out again and the table model takes it, as the screen does.
void BM_ProductionSearchKeystroke(benchmark::State& state)
{
    auto container = BenchStores::openStore(productionStorePath());
    ToastManager toasts;
    ProductionScreenModel screen(container->mainContext(), IntegrationService::shared(), toasts);
    UnitTableModel table(screen);
    screen.setSelectedItem(serializedItem(screen));
    const QString typed[] = {QStringLiteral("s"), QStringLiteral("sn"), QStringLiteral("sn-1"),
                             QStringLiteral("sn-12"), QStringLiteral("sn-123"), QStringLiteral("walk")};
    int keystroke = 0;
    for (auto _ : state) {
        screen.setSearchText(typed[keystroke++ % std::size(typed)]);
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.counters["units"] = double(screen.filteredAndSortedUnits().size());
}

// Choosing the item: its units are read once and sorted by serial.
void BM_ProductionChooseItem(benchmark::State& state)
{
    auto container = BenchStores::openStore(productionStorePath());
    ToastManager toasts;
    ProductionScreenModel screen(container->mainContext(), IntegrationService::shared(), toasts);
    QBInventoryItem* item = serializedItem(screen);
    for (auto _ : state) {
        screen.setSelectedItem(item);
        benchmark::DoNotOptimize(screen.filteredAndSortedUnits().size());
        state.PauseTiming();
        screen.setSelectedItem(nullptr);
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_ProductionSearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductionChooseItem)->Unit(benchmark::kMillisecond)->Iterations(5);

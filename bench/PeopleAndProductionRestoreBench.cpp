#include "BenchStores.h"
#include "HeapProbe.h"
#include "WorkOrderShop.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/BackupService.h"

#include <QCoroTask>
#include <QFile>
#include <QMap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kRestoreBenchUnits = 20'000;
constexpr int kRestoreBenchOrders = 2'000;
constexpr int kRestoreBenchLinkedMovements = 20'000;

// The work-order shop (100,000 items, a million movements, 20,000 work
// orders of 500 customers) with the records the three restores replace or
// link: every work order synced under a serverId and booked against by
// some movements, 20,000 units of the shop's items with two field values
// each, a third of them named for a customer, and 2,000 production orders
// with a line each.
const QString& peopleAndProductionShopPath()
{
    static const QString path = [] {
        const QString p = WorkOrderShop::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        const QList<QBWorkOrder*> workOrders = context.fetch<QBWorkOrder>().value();
        for (qsizetype i = 0; i < workOrders.size(); ++i)
            workOrders[i]->setServerId(QStringLiteral("wo-%1").arg(i));
        FetchDescriptor<QBInventoryTransaction> someMovements;
        someMovements.limit = kRestoreBenchLinkedMovements;
        const QList<QBInventoryTransaction*> movements = context.fetch(someMovements).value();
        for (qsizetype i = 0; i < movements.size(); ++i)
            movements[i]->setWorkOrder(workOrders[i % workOrders.size()]);

        const QList<QBCustomer*> customers = context.fetch<QBCustomer>().value();
        FetchDescriptor<QBInventoryItem> someItems;
        someItems.limit = kRestoreBenchUnits;
        const QList<QBInventoryItem*> items = context.fetch(someItems).value();
        auto* serial = context.create<QBProductionField>(QStringLiteral("Board"), ProductionFieldType::Text, 0);
        auto* tested = context.create<QBProductionField>(QStringLiteral("Tested"), ProductionFieldType::Date, 1);
        for (int i = 0; i < kRestoreBenchUnits; ++i) {
            auto* unit = context.create<QBSerializedUnit>(QStringLiteral("SN-%1").arg(i), items[i % items.size()]);
            if (i % 3 == 0) {
                QBCustomer* customer = customers[i % customers.size()];
                unit->setCustomer(customer);
                unit->setCustomerName(customer->fullName());
            }
            for (QBProductionField* field : {serial, tested}) {
                auto* value = context.create<QBProductionFieldValue>(QStringLiteral("rev %1").arg(i % 7));
                value->setSerializedUnit(unit);
                value->setField(field);
            }
        }
        for (int i = 0; i < kRestoreBenchOrders; ++i) {
            auto* order = context.create<QBProductionOrder>(QStringLiteral("PO-%1").arg(i));
            QBCustomer* customer = customers[i % customers.size()];
            order->setCustomer(customer);
            order->setCustomerName(customer->fullName());
            auto* line = context.create<QBProductionOrderItem>(1 + i % 5);
            line->setInventoryItem(items[i % items.size()]);
            line->setProductionOrder(order);
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}

QString peopleAndProductionBackupPath(BackupScope scope)
{
    static QMap<BackupScope, QString> written;
    if (const auto found = written.constFind(scope); found != written.cend())
        return *found;
    auto container = BenchStores::openStore(peopleAndProductionShopPath());
    const Result<QByteArray> text = BackupService::shared().buildBackup(scope, *container, QStringLiteral("1.0"));
    if (!text)
        std::abort();
    const QString path = BenchStores::freshPath() + QStringLiteral(".quenbridge");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.value()) != text.value().size())
        std::abort();
    written.insert(scope, path);
    return path;
}

// One scope's backup restored over a copy of the shop it came from: the
// work-order file matches its 500 customers and gives 20,000 movements their
// work orders back by serverId; the customer file links 20,000 work orders,
// 6,667 units and 2,000 orders to the restored customers; the production
// file finds its 100,000 items among the stored ones by SKU and its units'
// and orders' customers by name.
void BM_PeopleAndProductionRestore(benchmark::State& state, BackupScope scope)
{
    const QString backup = peopleAndProductionBackupPath(scope);
    double peakMB = 0;
    qint64 restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto container = BenchStores::openStore(BenchStores::freshCopyOf(peopleAndProductionShopPath()));
        qint64 lastDone = 0;
        qint64 lastTotal = -1;
        const HeapProbe probe;
        state.ResumeTiming();
        const Result<void> imported = QCoro::waitFor(
            BackupService::shared().importBackup(backup, *container, scope, [&](qint64 done, qint64 total) {
                lastDone = done;
                lastTotal = total;
            }));
        state.PauseTiming();
        if (!imported || lastDone != lastTotal)
            std::abort();
        restored = lastTotal;
        peakMB = std::max(peakMB, probe.peakGrowthMB());
        container.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = double(restored);
    state.counters["peak_MB"] = peakMB;
}

}

BENCHMARK_CAPTURE(BM_PeopleAndProductionRestore, workOrders, BackupScope::WorkOrders)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_PeopleAndProductionRestore, customers, BackupScope::Customers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_PeopleAndProductionRestore, production, BackupScope::Production)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

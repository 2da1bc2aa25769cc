#include "PeopleAndProductionShop.h"

#include "BenchStores.h"
#include "WorkOrderShop.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <cstdlib>

const QString& PeopleAndProductionShop::path()
{
    static const QString path = [] {
        const QString p = WorkOrderShop::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        const QList<QBWorkOrder*> workOrders = context.fetch<QBWorkOrder>().value();
        for (qsizetype i = 0; i < workOrders.size(); i += 2)
            workOrders[i]->setServerId(QStringLiteral("wo-%1").arg(i));
        FetchDescriptor<QBInventoryTransaction> someMovements;
        someMovements.limit = kLinkedMovements;
        const QList<QBInventoryTransaction*> movements = context.fetch(someMovements).value();
        for (qsizetype i = 0; i < movements.size(); ++i)
            movements[i]->setWorkOrder(workOrders[i % workOrders.size()]);

        const QList<QBCustomer*> customers = context.fetch<QBCustomer>().value();
        FetchDescriptor<QBInventoryItem> someItems;
        someItems.limit = kUnits;
        const QList<QBInventoryItem*> items = context.fetch(someItems).value();
        auto* serial = context.create<QBProductionField>(QStringLiteral("Board"), ProductionFieldType::Text, 0);
        auto* tested = context.create<QBProductionField>(QStringLiteral("Tested"), ProductionFieldType::Date, 1);
        for (int i = 0; i < kUnits; ++i) {
            auto* unit = context.create<QBSerializedUnit>(QStringLiteral("SN-%1").arg(i), items[i % items.size()]);
            if (i % 3 == 0) {
                QBCustomer* customer = customers[i % customers.size()];
                unit->setCustomer(customer);
                unit->setCustomerName(customer->fullName());
            }
            if (i % 2 == 0)
                context.create<QBPrintQueueEntry>()->setSerializedUnit(unit);
            for (QBProductionField* field : {serial, tested}) {
                auto* value = context.create<QBProductionFieldValue>(QStringLiteral("rev %1").arg(i % 7));
                value->setSerializedUnit(unit);
                value->setField(field);
            }
        }
        for (int i = 0; i < kOrders; ++i) {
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

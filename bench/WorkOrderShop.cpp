#include "WorkOrderShop.h"

#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBCustomer.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <cstdlib>
#include <vector>

namespace WorkOrderShop {

const QString& path()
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

QString freshCopy()
{
    return BenchStores::freshCopyOf(path());
}

}

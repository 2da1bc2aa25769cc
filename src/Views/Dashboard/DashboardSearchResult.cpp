#include "Views/Dashboard/DashboardSearchResult.h"

#include "Models/QBBOM.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBWorkOrder.h"
#include "Models/WorkOrderStatus.h"
#include "Platform/Color.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"

#include <QStringList>

namespace {

DashboardSearchResult itemSearchResult(const QBInventoryItem& item)
{
    return {{}, item.name(), u"SKU: " + item.sku() + u" \u2014 Qty: " + item.formattedQuantity(),
            QStringLiteral("shippingbox.fill"), AppTheme::accent(), QStringLiteral("Inventory"),
            SidebarDestination::Inventory, item.persistentModelID()};
}

DashboardSearchResult workOrderSearchResult(const QBWorkOrder& workOrder)
{
    // A customer name that is present stands, even an empty one.
    const QString subtitle = workOrder.customerName().value_or(WorkOrderStatuses::displayName(workOrder.status()));
    return {{}, workOrder.title(), subtitle, QStringLiteral("wrench.and.screwdriver.fill"), AppTheme::info(),
            QStringLiteral("Work Orders"), SidebarDestination::WorkOrders, workOrder.persistentModelID()};
}

DashboardSearchResult customerSearchResult(const QBCustomer& customer)
{
    QStringList details;
    for (const std::optional<QString>& detail : {customer.email(), customer.phone(), customer.company()}) {
        if (detail)
            details.append(*detail);
    }
    return {{}, customer.fullName(), details.join(u" \u00B7 "), QStringLiteral("person.fill"), AppTheme::success(),
            QStringLiteral("Customers"), SidebarDestination::Customers, customer.persistentModelID()};
}

DashboardSearchResult bomSearchResult(const QBBOM& bom)
{
    const QBInventoryItem* output = bom.outputItem();
    const QString cost = LocaleFormatter::shared().currency(bom.estimatedCost(), u"USD");
    return {{}, bom.name(),
            u"Output: " + (output ? output->name() : QStringLiteral("None")) + u" \u2014 Cost: " + cost,
            QStringLiteral("list.clipboard.fill"), AppTheme::warning(), QStringLiteral("BOMs"),
            SidebarDestination::Bom, bom.persistentModelID()};
}

DashboardSearchResult productionOrderSearchResult(const QBProductionOrder& order)
{
    const QString party = order.displayCustomer();
    return {{}, order.orderNumber(),
            order.statusRaw() + u" \u2014 " + (party.isEmpty() ? QStringLiteral("Stock Order") : party),
            QStringLiteral("hammer.fill"), Color::fromHex(u"3B82F6"), QStringLiteral("Production"),
            SidebarDestination::Production, order.persistentModelID()};
}

}

std::optional<DashboardSearchResult> DashboardSearchResult::of(const PersistentModel& record)
{
    std::optional<DashboardSearchResult> result;
    const EntityDescriptor* entity = &record.entity();
    if (entity == &QBInventoryItem::entity())
        result = itemSearchResult(static_cast<const QBInventoryItem&>(record));
    else if (entity == &QBWorkOrder::entity())
        result = workOrderSearchResult(static_cast<const QBWorkOrder&>(record));
    else if (entity == &QBCustomer::entity())
        result = customerSearchResult(static_cast<const QBCustomer&>(record));
    else if (entity == &QBBOM::entity())
        result = bomSearchResult(static_cast<const QBBOM&>(record));
    else if (entity == &QBProductionOrder::entity())
        result = productionOrderSearchResult(static_cast<const QBProductionOrder&>(record));
    if (result)
        result->id = QUuid::createUuid();
    return result;
}

#include "Views/Dashboard/DashboardRows.h"

#include "Models/ProductionOrderType.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBWorkOrder.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Email/EmailService.h"
#include "Views/Production/OrderStatusBadge.h"
#include "Views/Production/ProductionOrderCard.h"

DashboardRows::ReorderAlert DashboardRows::reorderAlert(const QBInventoryItem& item)
{
    const LocaleFormatter& format = LocaleFormatter::shared();
    return {item.name(), item.sku(), tr("Qty: %1").arg(item.formattedQuantity()),
            tr("/ %1").arg(format.integer(item.reorderPoint())),
            tr("Order %1").arg(format.integer(item.reorderQuantity()))};
}

QString DashboardRows::reorderCount(qsizetype count)
{
    // English keeps "items" for one too; the languages with a singular use it.
    return tr("%n items", nullptr, int(count));
}

DashboardRows::ProductionOrder DashboardRows::productionOrder(const QBProductionOrder& order,
                                                              const QList<QBProgressTag*>& progressTags,
                                                              const QDateTime& now)
{
    ProductionOrder row;
    row.orderNumber = order.orderNumber();
    row.status = order.statusRaw();
    row.statusColor = OrderStatusBadge::badgeColor(ProductionOrderCard::statusTag(order, progressTags));
    if (order.orderType() == ProductionOrderType::Customer) {
        const QString customer = order.displayCustomer();
        row.party = customer.isEmpty() ? QStringLiteral("No Customer") : customer;
    } else {
        row.party = tr("Stock Order");
    }
    row.pieces = ProductionOrderCard::itemCountText(order.itemCount());
    if (order.isTBD()) {
        row.due = tr("Due: TBD");
        row.dueTone = DueTone::Tertiary;
    } else if (const auto due = order.dateDue()) {
        row.due = tr("Due: %1").arg(LocaleFormatter::shared().abbreviatedDate(*due));
        row.dueTone = *due < now ? DueTone::Danger : DueTone::Secondary;
    }
    return row;
}

DashboardRows::RecentWorkOrder DashboardRows::recentWorkOrder(const QBWorkOrder& workOrder)
{
    return {workOrder.title(), workOrder.customerName(), workOrder.status(), EmailService::canEmail(workOrder),
            LocaleFormatter::shared().abbreviatedDate(workOrder.createdAt())};
}

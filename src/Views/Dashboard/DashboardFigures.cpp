#include "Views/Dashboard/DashboardFigures.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBWorkOrder.h"
#include "Models/WorkOrderStatus.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDashboard, "com.marrowindgear.quenbridge.DashboardView")

namespace {

void addItemFigures(ModelContext& context, DashboardFigures& figures)
{
    FetchDescriptor<QBInventoryItem> live;
    live.liveOnly = true;
    const auto rows = context.fetchValues(live, {QBInventoryItem::Quantity, QBInventoryItem::UnitCost,
                                                 QBInventoryItem::ReorderPoint, QBInventoryItem::ReorderQuantity});
    if (!rows) {
        qCWarning(lcDashboard) << "Could not read the items:" << rows.error().message;
        return;
    }
    const ValueRows& items = rows.value();
    for (qsizetype row = 0; row < items.size(); ++row) {
        const qint64 quantity = items.get<qint64>(row, 0);
        figures.inventoryValue += Decimal(quantity) * items.get<Decimal>(row, 1);
        const qint64 reorderPoint = items.get<qint64>(row, 2);
        if (reorderPoint < 1 || quantity > reorderPoint)
            continue;
        ++figures.lowStockCount;
        if (items.get<qint64>(row, 3) >= 1)
            figures.reorderAlertItemIds.append(items.id(row));
    }
}

void addOpenWorkOrders(ModelContext& context, DashboardFigures& figures)
{
    auto open = FetchDescriptor<QBWorkOrder>::where(
        {FieldCondition::notEqual(QBWorkOrder::StatusRaw, kWorkOrderStatuses.raw(WorkOrderStatus::Completed)),
         FieldCondition::notEqual(QBWorkOrder::StatusRaw, kWorkOrderStatuses.raw(WorkOrderStatus::Cancelled))});
    open.liveOnly = true;
    const auto counted = context.fetchCount(open);
    if (!counted) {
        qCWarning(lcDashboard) << "Could not count the work orders:" << counted.error().message;
        return;
    }
    figures.activeOrderCount = counted.value();
}

void addActiveProductionOrders(ModelContext& context, DashboardFigures& figures)
{
    auto active = FetchDescriptor<QBProductionOrder>::where(
        {FieldCondition::notEqual(QBProductionOrder::StatusRaw, QStringLiteral("Completed")),
         FieldCondition::notEqual(QBProductionOrder::StatusRaw, QStringLiteral("Canceled"))});
    active.sortFields = {SortField::descendingBy(QBProductionOrder::DateSubmitted)};
    const auto found = context.fetchLive(active);
    if (!found) {
        qCWarning(lcDashboard) << "Could not read the production orders:" << found.error().message;
        return;
    }
    figures.activeProductionOrders = found.value();
}

}

DashboardFigures DashboardFigures::compute(ModelContext& context)
{
    DashboardFigures figures;
    addItemFigures(context, figures);
    addOpenWorkOrders(context, figures);
    addActiveProductionOrders(context, figures);
    return figures;
}

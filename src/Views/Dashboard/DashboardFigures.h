#pragma once

#include "Platform/Decimal.h"

#include <QList>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDashboard)

class ModelContext;
class QBProductionOrder;

// The figures of the dashboard that take a pass over every live item, work
// order or production order, computed together so they always come from one
// reading of the store. Items are summed from four of their stored columns,
// never loaded: a shop of 100,000 items opens the dashboard at once. A store
// that cannot be read is logged and gives the figures of an empty shop.
struct DashboardFigures {
    // Quantity times unit cost over every item, exact; negative stock lowers it.
    Decimal inventoryValue;
    // Items at or below a reorder point of at least 1.
    int lowStockCount = 0;
    // Store ids of the low-stock items that have a quantity to reorder, in
    // the store's order; their records are read when their rows are shown.
    QList<qint64> reorderAlertItemIds;
    // Work orders neither completed nor cancelled (an unknown status reads as pending).
    int activeOrderCount = 0;
    // Production orders whose status is neither "Completed" nor "Canceled"
    // (exactly so), latest submitted first.
    QList<QBProductionOrder*> activeProductionOrders;

    static DashboardFigures compute(ModelContext& context);
};

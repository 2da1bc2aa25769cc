#pragma once

#include "Models/WorkOrderStatus.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QBInventoryItem;
class QBProductionOrder;
class QBProgressTag;
class QBWorkOrder;

// What one row of each dashboard card says, read from its record each time
// the row is drawn, so a row follows its record between two recomputations
// of the figures. Texts are in the interface language; names, numbers and
// statuses taken from records stand as stored.
class DashboardRows {
    Q_DECLARE_TR_FUNCTIONS(DashboardRows)

public:
    DashboardRows() = delete;

    struct ReorderAlert {
        QString name;
        QString sku;
        QString quantity;      // "Qty: 3", in the danger colour
        QString reorderPoint;  // "/ 10"
        QString reorderQuantity;  // "Order 50", in the accent colour
    };
    static ReorderAlert reorderAlert(const QBInventoryItem& item);
    // "3 items", whatever the number: the header's count has no singular.
    static QString reorderCount(qsizetype count);

    enum class DueTone { Tertiary, Secondary, Danger };
    struct ProductionOrder {
        QString orderNumber;
        QString status;
        // Of the first tag by name that carries the status; gray without one.
        QColor statusColor;
        // The customer, "No Customer" or "Stock Order".
        QString party;
        QString pieces;  // "3 items", "1 item"
        // "Due: TBD", "Due: " and the day, or nothing.
        std::optional<QString> due;
        DueTone dueTone = DueTone::Secondary;
    };
    // `progressTags` in ascending order of name; `now` decides what is overdue.
    static ProductionOrder productionOrder(const QBProductionOrder& order, const QList<QBProgressTag*>& progressTags,
                                           const QDateTime& now);

    struct RecentWorkOrder {
        QString title;
        // Absent when the work order has no customer name; an empty one stays.
        std::optional<QString> customerName;
        WorkOrderStatus status = WorkOrderStatus::Pending;
        bool canEmail = false;
        QString created;  // the abbreviated day of creation
    };
    static RecentWorkOrder recentWorkOrder(const QBWorkOrder& workOrder);
};

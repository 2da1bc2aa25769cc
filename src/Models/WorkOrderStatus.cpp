#include "Models/WorkOrderStatus.h"

#include "Platform/Color.h"

namespace WorkOrderStatuses {

QString displayName(WorkOrderStatus status)
{
    switch (status) {
    case WorkOrderStatus::Pending:
        return QStringLiteral("Pending");
    case WorkOrderStatus::InProgress:
        return QStringLiteral("In Progress");
    case WorkOrderStatus::Completed:
        return QStringLiteral("Completed");
    case WorkOrderStatus::Cancelled:
        return QStringLiteral("Cancelled");
    }
    return {};
}

QString icon(WorkOrderStatus status)
{
    switch (status) {
    case WorkOrderStatus::Pending:
        return QStringLiteral("clock.fill");
    case WorkOrderStatus::InProgress:
        return QStringLiteral("wrench.and.screwdriver.fill");
    case WorkOrderStatus::Completed:
        return QStringLiteral("checkmark.circle.fill");
    case WorkOrderStatus::Cancelled:
        return QStringLiteral("xmark.circle.fill");
    }
    return {};
}

QString colorHex(WorkOrderStatus status)
{
    switch (status) {
    case WorkOrderStatus::Pending:
        return QStringLiteral("F59E0B");
    case WorkOrderStatus::InProgress:
        return QStringLiteral("3B82F6");
    case WorkOrderStatus::Completed:
        return QStringLiteral("22C55E");
    case WorkOrderStatus::Cancelled:
        return QStringLiteral("EF4444");
    }
    return {};
}

QColor color(WorkOrderStatus status)
{
    return Color::fromHex(colorHex(status));
}

}

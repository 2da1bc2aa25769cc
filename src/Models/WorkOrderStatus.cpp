/*
 * Gives each work order status its display name, icon and colour, and reads a status back from
 * text. Each property has its own table keyed by the enum, so a new status needs a row in all of
 * them and in the header's raw-value table.
 */
#include "Models/WorkOrderStatus.h"

#include "Platform/Color.h"

namespace {

constexpr auto kWorkOrderStatusNames = makeRawEnum<WorkOrderStatus>({
    {WorkOrderStatus::Pending, u"Pending"},
    {WorkOrderStatus::InProgress, u"In Progress"},
    {WorkOrderStatus::Completed, u"Completed"},
    {WorkOrderStatus::Cancelled, u"Cancelled"},
});

constexpr auto kWorkOrderStatusIcons = makeRawEnum<WorkOrderStatus>({
    {WorkOrderStatus::Pending, u"clock.fill"},
    {WorkOrderStatus::InProgress, u"wrench.and.screwdriver.fill"},
    {WorkOrderStatus::Completed, u"checkmark.circle.fill"},
    {WorkOrderStatus::Cancelled, u"xmark.circle.fill"},
});

constexpr auto kWorkOrderStatusColors = makeRawEnum<WorkOrderStatus>({
    {WorkOrderStatus::Pending, u"F59E0B"},
    {WorkOrderStatus::InProgress, u"3B82F6"},
    {WorkOrderStatus::Completed, u"22C55E"},
    {WorkOrderStatus::Cancelled, u"EF4444"},
});

}

namespace WorkOrderStatuses {

QString displayName(WorkOrderStatus status)
{
    return kWorkOrderStatusNames.raw(status);
}

std::optional<WorkOrderStatus> fromText(QStringView text)
{
    // Accepts either spelling: "in_progress" matches the raw table and "In Progress" the names
    // above, and both give InProgress.
    return kWorkOrderStatuses.fromRawOrName(text, kWorkOrderStatusNames);
}

QString icon(WorkOrderStatus status)
{
    return kWorkOrderStatusIcons.raw(status);
}

QString colorHex(WorkOrderStatus status)
{
    return kWorkOrderStatusColors.raw(status);
}

QColor color(WorkOrderStatus status)
{
    // Derived from colorHex(), so a colour is changed in one table only.
    return Color::fromHex(colorHex(status));
}

}

#pragma once

#include "Platform/RawEnum.h"

#include <QColor>

#include <optional>

// The state of a work order; the board shows one column per case, in this order.
enum class WorkOrderStatus { Pending, InProgress, Completed, Cancelled };

inline constexpr auto kWorkOrderStatuses = makeRawEnum<WorkOrderStatus>({
    {WorkOrderStatus::Pending, u"pending"},
    {WorkOrderStatus::InProgress, u"in_progress"},
    {WorkOrderStatus::Completed, u"completed"},
    {WorkOrderStatus::Cancelled, u"cancelled"},
});

namespace WorkOrderStatuses {

QString displayName(WorkOrderStatus status);
// A status written by a person or a file: its raw value or its display name,
// in any letter case ("In Progress", "in_progress", "IN PROGRESS"). None for any other text.
std::optional<WorkOrderStatus> fromText(QStringView text);
// A name in the platform's symbol image set.
QString icon(WorkOrderStatus status);
// Six hex digits, red-green-blue, without "#".
QString colorHex(WorkOrderStatus status);
QColor color(WorkOrderStatus status);

}

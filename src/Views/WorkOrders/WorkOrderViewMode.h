#pragma once

#include "Platform/RawEnum.h"

// How the work-order screen shows its list: a board of status columns or a table.
enum class WorkOrderViewMode { Kanban, List };

inline constexpr auto kWorkOrderViewModes = makeRawEnum<WorkOrderViewMode>({
    {WorkOrderViewMode::Kanban, u"Kanban"},
    {WorkOrderViewMode::List, u"List"},
});

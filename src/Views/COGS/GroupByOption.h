#pragma once

#include "Platform/RawEnum.h"

// How the cost-of-goods chart and breakdown group the period's movements.
// The raw value is also the picker's label, shown as it stands.
enum class GroupByOption { Item, Type, Day, Month };

inline constexpr auto kGroupByOptions = makeRawEnum<GroupByOption>({
    {GroupByOption::Item, u"By Item"},
    {GroupByOption::Type, u"By Type"},
    {GroupByOption::Day, u"By Day"},
    {GroupByOption::Month, u"By Month"},
});

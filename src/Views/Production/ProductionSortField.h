#pragma once

#include "Platform/RawEnum.h"

// The sort keys of the unit list, in the order the sort control offers them;
// the raw value is the key's title there.
enum class ProductionSortField { MfgDate, Serial, Status };

inline constexpr auto kProductionSortFields = makeRawEnum<ProductionSortField>({
    {ProductionSortField::MfgDate, u"Mfg Date"},
    {ProductionSortField::Serial, u"Serial"},
    {ProductionSortField::Status, u"Status"},
});

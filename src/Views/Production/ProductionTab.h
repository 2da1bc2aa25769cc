#pragma once

#include "Platform/RawEnum.h"

// The tabs of the production screen, in the order the tab control shows
// them; the raw value is the tab's title.
enum class ProductionTab { Orders, History, Serials };

inline constexpr auto kProductionTabs = makeRawEnum<ProductionTab>({
    {ProductionTab::Orders, u"Orders"},
    {ProductionTab::History, u"History"},
    {ProductionTab::Serials, u"Serials"},
});

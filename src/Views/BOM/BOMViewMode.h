#pragma once

#include "Platform/RawEnum.h"

// How the bill-of-materials screen shows its bills: a grid of cards or a
// table. Every visit starts with the cards; the choice is not kept.
enum class BOMViewMode { Cards, List };

inline constexpr auto kBOMViewModes = makeRawEnum<BOMViewMode>({
    {BOMViewMode::Cards, u"Cards"},
    {BOMViewMode::List, u"List"},
});

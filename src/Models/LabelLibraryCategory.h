#pragma once

#include "Platform/RawEnum.h"

// The groups of the built-in label library. The raw value is also the title
// the library shows for the group.
enum class LabelLibraryCategory { Inventory, Warehouse, Repair, Shipping, Specialty };

inline constexpr auto kLabelLibraryCategories = makeRawEnum<LabelLibraryCategory>({
    {LabelLibraryCategory::Inventory, u"Inventory"},
    {LabelLibraryCategory::Warehouse, u"Warehouse"},
    {LabelLibraryCategory::Repair, u"Repair"},
    {LabelLibraryCategory::Shipping, u"Shipping"},
    {LabelLibraryCategory::Specialty, u"Specialty"},
});

namespace LabelLibraryCategories {

// The lower-case key an adopted design keeps in QBLabelDesign::categoryTag().
QString categoryTag(LabelLibraryCategory category);

}

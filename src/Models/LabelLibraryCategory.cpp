/*
 * Maps each library category to its lower-case key, separately from the title in the header, so
 * that rewording a title leaves the keys of adopted designs valid.
 */
#include "Models/LabelLibraryCategory.h"

namespace {

// Kept apart from the titles: adopted designs store these keys.
constexpr auto kLabelLibraryCategoryTags = makeRawEnum<LabelLibraryCategory>({
    {LabelLibraryCategory::Inventory, u"inventory"},
    {LabelLibraryCategory::Warehouse, u"warehouse"},
    {LabelLibraryCategory::Repair, u"repair"},
    {LabelLibraryCategory::Shipping, u"shipping"},
    {LabelLibraryCategory::Specialty, u"specialty"},
});

}

namespace LabelLibraryCategories {

QString categoryTag(LabelLibraryCategory category)
{
    return kLabelLibraryCategoryTags.raw(category);
}

}

/*
 * Keeps the built-in label stock as tables of constant text and turns each table into a list of
 * presets when its accessor is first called. The accessors hand out references to function-local
 * statics, so repeated calls give the same list with the same ids. allSizes() copies eleven of
 * those lists into one, and withModelNumber() searches that joined list, which leaves the
 * kOtherPresets rows out of both.
 */
#include "Models/DymoLabelSize.h"

#include <QHashFunctions>

#include <iterator>

namespace {

// Plain pointers to UTF-16 literals let the tables be constexpr and serve as template arguments.
// The model number comes first here, whereas DymoLabelSize puts the name first.
struct DymoPresetRow {
    const char16_t* modelNumber;
    const char16_t* name;
    // Decimal text, so that 7.48 is stored as 7.48 and never as the nearest double.
    const char16_t* width;
    const char16_t* height;
};

// Each list is built on its first reading, once: a function-local static
// is initialised by exactly one thread while the others wait for it.
template <const auto& Rows>
const QList<DymoLabelSize>& presetsBuiltOnce()
{
    // Each table given as Rows instantiates its own copy of this function, and so its own static
    // list. The ids are therefore made once per table, not once per call.
    static const QList<DymoLabelSize> sizes = [] {
        QList<DymoLabelSize> built;
        // std::size takes the row count from the array type, 11 for kAddressPresets, so adding a
        // row needs no other change.
        built.reserve(qsizetype(std::size(Rows)));
        for (const DymoPresetRow& row : Rows) {
            // Filled by position in the field order of DymoLabelSize: id, name, model number,
            // width, height. The two strings have the same type, so swapping them would still
            // compile. The parsed sizes are dereferenced directly, so every width and height in
            // the tables must be valid decimal text.
            built.append({QUuid::createUuid(), QString::fromUtf16(row.name), QString::fromUtf16(row.modelNumber),
                          *Decimal::fromString(row.width), *Decimal::fromString(row.height)});
        }
        return built;
    }();
    return sizes;
}

// Name and size do not identify a row: 30252 and 30320 are both "Address" at 3.5 by 1.125. Only
// the model number, or the id made at run time, tells them apart.
constexpr DymoPresetRow kAddressPresets[] = {
    {u"30251", u"Address (2-roll)", u"3.5", u"1.125"},
    {u"30252", u"Address", u"3.5", u"1.125"},
    {u"30253", u"Address (2-up)", u"3.5", u"1.125"},
    {u"30254", u"Address Clear", u"3.5", u"1.125"},
    {u"30255", u"Address Yellow", u"3.5", u"1.125"},
    {u"30320", u"Address", u"3.5", u"1.125"},
    {u"30321", u"Large Address", u"3.5", u"1.4"},
    {u"30330", u"Return Address", u"2", u"0.75"},
    {u"30341", u"Address Blue", u"3.5", u"1.125"},
    {u"30342", u"Address Peach", u"3.5", u"1.125"},
    {u"30343", u"Address Lavender", u"3.5", u"1.125"},
};

constexpr DymoPresetRow kShippingPresets[] = {
    {u"30256", u"Shipping", u"4", u"2.3125"},
    {u"30269", u"Shipping Clear", u"4", u"2.3125"},
    {u"30323", u"Shipping", u"4", u"2.125"},
    {u"30344", u"Shipping Red Border", u"4", u"2.3125"},
};

constexpr DymoPresetRow kFileFolderPresets[] = {
    {u"30275", u"File Folder (2-up) Blue", u"3.4375", u"0.5625"},
    {u"30276", u"File Folder (2-up) Red", u"3.4375", u"0.5625"},
    {u"30277", u"File Folder (2-up)", u"3.4375", u"0.5625"},
    {u"30327", u"File Folder (1-up)", u"3.4375", u"0.5625"},
    {u"30376", u"Hanging File Tab Inserts", u"2", u"0.5625"},
};

constexpr DymoPresetRow kMultiPurposePresets[] = {
    {u"30332", u"Square Multi-Purpose", u"1", u"1"},
    {u"30333", u"Small Dual Multi-Purpose", u"1", u"0.5"},
    {u"30334", u"Medium Multi-Purpose", u"2.25", u"1.25"},
    {u"30335", u"Multi-Purpose Extra Small", u"0.5", u"0.5"},
    {u"30336", u"Small Multi-Purpose", u"2.125", u"1"},
    {u"30370", u"Zip Drive Removable", u"2.3125", u"2"},
};

constexpr DymoPresetRow kMediaPresets[] = {
    {u"30258", u"Disk Label", u"2.75", u"2.125"},
    {u"30324", u"Diskette", u"2.75", u"2.125"},
    {u"30325", u"VHS Spine", u"5.875", u"0.75"},
    {u"30326", u"VHS Top", u"3.1", u"1.8"},
    {u"30331", u"Disk Removable", u"2.75", u"2.125"},
    {u"30337", u"Audio Cassette", u"3.5", u"1.625"},
    {u"30339", u"8mm Video", u"2.8125", u"0.375"},
};

// Model numbers vary in length, as 1738595 shows, so code that reads them must not count on five
// digits.
constexpr DymoPresetRow kSpecialtyPresets[] = {
    {u"30299", u"Jewelry Label", u"2.1875", u"0.5"},
    {u"30346", u"Library Barcode", u"3.4375", u"0.5"},
    {u"30347", u"Book Spine", u"1.5", u"1"},
    {u"30373", u"Price Tag (Rat Tail)", u"2", u"0.875"},
    {u"30374", u"Appointment / Business Card", u"3.5", u"2.5"},
    {u"1738595", u"Barcode File Label", u"2.5", u"0.75"},
};

constexpr DymoPresetRow kNameBadgePresets[] = {
    {u"30364", u"Name Badge (Visitor)", u"4", u"2.3125"},
    {u"30365", u"Name Badge Non-Adhesive", u"3.5", u"2.25"},
    {u"30856", u"Name Badge Non-Adhesive", u"4.1875", u"2.4375"},
    {u"30857", u"Name Badge Adhesive", u"4", u"2.25"},
};

constexpr DymoPresetRow kPostagePresets[] = {
    {u"30383", u"Internet Postage 3-Part", u"7", u"2.25"},
    {u"30384", u"Internet Postage 2-Part", u"7.5", u"2.25"},
    {u"30915", u"Internet Postage Stamp", u"1.25", u"1.625"},
};

// Continuous rolls, cut at 12 inches.
constexpr DymoPresetRow kContinuousPresets[] = {
    {u"30572", u"Continuous (1\")", u"1", u"12"},
    {u"30573", u"Continuous (2.25\")", u"2.25", u"12"},
};

// Some rows repeat a size listed above under another number: 99010 measures the same as 30252, and
// 99014 the same as 30323. They stay separate presets.
constexpr DymoPresetRow kEuropeanPresets[] = {
    {u"99010", u"Standard Address", u"3.5", u"1.125"},
    {u"99012", u"Large Address", u"3.5", u"1.4"},
    {u"99014", u"Shipping / Name Badge", u"4", u"2.125"},
    {u"99015", u"Large Multi-Purpose", u"2.75", u"2.125"},
    {u"99017", u"Suspension File", u"2.125", u"0.5"},
    {u"99019", u"Large Lever Arch File", u"7.48", u"2.36"},
};

// The width is not always the longer side: 1744907 is 4 wide and 6 high, so code that needs an
// orientation has to compare the two.
constexpr DymoPresetRow kLargeFormatPresets[] = {
    {u"1744907", u"4XL Shipping (4x6)", u"4", u"6"},
    {u"1785378", u"4XL Shipping (4x2-5/16)", u"4", u"2.3125"},
};

// Reached only through otherSizes(). Looking up "DK-2205" with withModelNumber() therefore gives
// no result.
constexpr DymoPresetRow kOtherPresets[] = {
    {u"DK-2210", u"Brother (29mm)", u"1.14", u"3.5"},
    {u"DK-2205", u"Brother (62mm)", u"2.44", u"3.5"},
};

}

QString DymoLabelSize::displayName() const
{
    // The en dash and the multiplication sign are written as escapes, so the text does not depend
    // on the encoding of the source. Row 30330 reads: 30330 – Return Address (2" × 0.75").
    return modelNumber + u" \u2013 " + name + u" (" + widthInches.toString() + u"\" \u00D7 "
        + heightInches.toString() + u"\")";
}

size_t DymoLabelSize::hash(size_t seed) const noexcept
{
    // Uses the same five fields that the defaulted equality compares, so equal presets hash alike.
    // The id is made anew in each process, so a hash means nothing in a later run.
    return qHashMulti(seed, id, name, modelNumber, widthInches, heightInches);
}

const QList<DymoLabelSize>& DymoLabelSize::addressSizes()
{
    // The table named as the template argument selects the static list. The other group accessors
    // work the same way.
    return presetsBuiltOnce<kAddressPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::shippingSizes()
{
    return presetsBuiltOnce<kShippingPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::fileFolderSizes()
{
    return presetsBuiltOnce<kFileFolderPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::multiPurposeSizes()
{
    return presetsBuiltOnce<kMultiPurposePresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::mediaSizes()
{
    return presetsBuiltOnce<kMediaPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::specialtySizes()
{
    return presetsBuiltOnce<kSpecialtyPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::nameBadgeSizes()
{
    return presetsBuiltOnce<kNameBadgePresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::postageSizes()
{
    return presetsBuiltOnce<kPostagePresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::continuousSizes()
{
    return presetsBuiltOnce<kContinuousPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::europeanSizes()
{
    return presetsBuiltOnce<kEuropeanPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::largeFormatSizes()
{
    return presetsBuiltOnce<kLargeFormatPresets>();
}

const QList<DymoLabelSize>& DymoLabelSize::allSizes()
{
    // Building this list also builds any group list not yet read. None of those accessors may call
    // allSizes(), since that would re-enter the initialisation of this static.
    static const QList<DymoLabelSize> sizes = [] {
        QList<DymoLabelSize> joined;
        // Pointers are used because an initializer list cannot hold references. The order fixes
        // positions in the result: the 11 address presets take indexes 0 to 10, so 30256 follows
        // at 11.
        for (const QList<DymoLabelSize>* part :
             {&addressSizes(), &shippingSizes(), &fileFolderSizes(), &multiPurposeSizes(), &mediaSizes(),
              &specialtySizes(), &nameBadgeSizes(), &postageSizes(), &continuousSizes(), &europeanSizes(),
              &largeFormatSizes()})
            joined.append(*part);
        // Appending copied the presets with their ids, so one taken from addressSizes() equals its
        // counterpart here.
        return joined;
    }();
    return sizes;
}

const QList<DymoLabelSize>& DymoLabelSize::otherSizes()
{
    return presetsBuiltOnce<kOtherPresets>();
}

std::optional<DymoLabelSize> DymoLabelSize::withModelNumber(QStringView modelNumber)
{
    // A linear scan over ready-made presets. No model number occurs twice in the joined tables, so
    // the first match is the only one; a repeated number added later would be hidden behind the
    // earlier row.
    for (const DymoLabelSize& size : allSizes()) {
        if (size.modelNumber == modelNumber)
            return size;
    }
    // Text that matches no row, the empty text included, ends here, so callers must handle an
    // absent result.
    return std::nullopt;
}

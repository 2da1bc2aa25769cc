/*
 * Checks the built-in catalogue of label sizes: its lists, display texts, lookup by model number
 * and equality. The category lists together make up the list of all sizes, and a separate list of
 * other sizes stays outside both that list and the lookup. Presets carry an id that decides
 * equality, so the same preset must have the same id in whichever list it is read, and on
 * whichever thread.
 */
#include "Models/DymoLabelSize.h"

#include <QSet>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

TEST(DymoLabelSize, CatalogueListsHaveTheirEntriesInOrder)
{
    const QList<DymoLabelSize>& all = DymoLabelSize::allSizes();
    ASSERT_EQ(all.size(), 56);
    EXPECT_EQ(all.at(0).modelNumber, u"30251"_s);
    // The address list has 11 entries, so index 11 is the first shipping size. Likewise index 54
    // is the first of the two large format sizes that end the list.
    EXPECT_EQ(all.at(11).modelNumber, u"30256"_s);
    EXPECT_EQ(all.at(54).modelNumber, u"1744907"_s);
    EXPECT_EQ(all.at(55).modelNumber, u"1785378"_s);
    const QList<qsizetype> counts{DymoLabelSize::addressSizes().size(),     DymoLabelSize::shippingSizes().size(),
                                  DymoLabelSize::fileFolderSizes().size(),  DymoLabelSize::multiPurposeSizes().size(),
                                  DymoLabelSize::mediaSizes().size(),       DymoLabelSize::specialtySizes().size(),
                                  DymoLabelSize::nameBadgeSizes().size(),   DymoLabelSize::postageSizes().size(),
                                  DymoLabelSize::continuousSizes().size(),  DymoLabelSize::europeanSizes().size(),
                                  DymoLabelSize::largeFormatSizes().size()};
    // These counts add up to the 56 entries of the full list, so a preset added to one category
    // has to change both numbers.
    EXPECT_EQ(counts, (QList<qsizetype>{11, 4, 5, 6, 7, 6, 4, 3, 2, 6, 2}));
    ASSERT_EQ(DymoLabelSize::otherSizes().size(), 2);

    // A set drops duplicates, so 58 distinct numbers from 56 and 2 entries prove that no model
    // number occurs twice, even across the two lists.
    QSet<QString> models;
    for (const DymoLabelSize& size : all + DymoLabelSize::otherSizes()) {
        models.insert(size.modelNumber);
        EXPECT_GT(size.widthInches, Decimal(0)) << size.modelNumber.toStdString();
        EXPECT_GT(size.heightInches, Decimal(0)) << size.modelNumber.toStdString();
    }
    EXPECT_EQ(models.size(), 58);
}

// The text is the model number, an en dash, the name and then width by height in inches. Sizes are
// written in full without padding, 2.3125 but plain 4. A name may hold brackets of its own, as the
// continuous label does, so the size is not simply the first bracketed part.
TEST(DymoLabelSize, DisplayNameWritesPlainExactDecimals)
{
    const struct {
        const char16_t* model;
        const char16_t* expected;
    } cases[] = {
        {u"30256", u"30256 \u2013 Shipping (4\" \u00D7 2.3125\")"},
        {u"30332", u"30332 \u2013 Square Multi-Purpose (1\" \u00D7 1\")"},
        {u"99019", u"99019 \u2013 Large Lever Arch File (7.48\" \u00D7 2.36\")"},
        {u"30572", u"30572 \u2013 Continuous (1\") (1\" \u00D7 12\")"},
        {u"30326", u"30326 \u2013 VHS Top (3.1\" \u00D7 1.8\")"},
    };
    for (const auto& c : cases) {
        const std::optional<DymoLabelSize> size = DymoLabelSize::withModelNumber(c.model);
        ASSERT_TRUE(size) << QString::fromUtf16(c.model).toStdString();
        EXPECT_EQ(size->displayName(), QString::fromUtf16(c.expected));
    }
    const DymoLabelSize& brother = DymoLabelSize::otherSizes().first();
    // The expected width is parsed from text because 1.14 has no exact binary floating point form.
    EXPECT_EQ(brother.widthInches, *Decimal::fromString(u"1.14"));
    EXPECT_EQ(brother.displayName(), u"DK-2210 \u2013 Brother (29mm) (1.14\" \u00D7 3.5\")"_s);
}

TEST(DymoLabelSize, LookupMatchesTheWholeModelNumberInTheDymoListsOnly)
{
    const std::optional<DymoLabelSize> shipping = DymoLabelSize::withModelNumber(u"30256");
    ASSERT_TRUE(shipping);
    EXPECT_EQ(shipping->name, u"Shipping"_s);
    EXPECT_EQ(shipping->widthInches, Decimal(4));
    EXPECT_EQ(shipping->heightInches, *Decimal::fromString(u"2.3125"));
    // DK-2210 exists among the other sizes and is still not found. Spaces around a number are not
    // trimmed, and a longer number that starts with a known one does not match.
    for (const char16_t* missing : {u"DK-2205", u"DK-2210", u" 30256", u"30256A", u"30256 ", u"", u"99999"})
        EXPECT_FALSE(DymoLabelSize::withModelNumber(missing)) << QString::fromUtf16(missing).toStdString();
}

TEST(DymoLabelSize, PresetsAreEqualOnlyToThemselvesAcrossLists)
{
    const DymoLabelSize& fromBadges = DymoLabelSize::nameBadgeSizes().at(1);
    // The search uses equality, so it finds the entry only if both lists hold the same id for the
    // preset. A miss would give index -1, which is not valid for at().
    const DymoLabelSize& fromAll = DymoLabelSize::allSizes().at(DymoLabelSize::allSizes().indexOf(fromBadges));
    EXPECT_EQ(fromAll, fromBadges);
    // Equal values must hash alike, or sets and hashes keyed by a size would hold one preset
    // twice.
    EXPECT_EQ(qHash(fromAll), qHash(fromBadges));
    EXPECT_EQ(fromAll.modelNumber, u"30365"_s);
    const DymoLabelSize& other = DymoLabelSize::nameBadgeSizes().at(2);
    EXPECT_EQ(other.name, fromBadges.name);
    EXPECT_NE(other, fromBadges);

    // The copy keeps the name, model number and measurements; changing only the id is enough to
    // make it unequal.
    DymoLabelSize twin = fromBadges;
    twin.id = QUuid::createUuid();
    EXPECT_NE(twin, fromBadges) << "the id tells two presets of one name and size apart";
    QSet<QUuid> ids;
    for (const DymoLabelSize& size : DymoLabelSize::allSizes() + DymoLabelSize::otherSizes())
        ids.insert(size.id);
    EXPECT_EQ(ids.size(), 58);
}

TEST(DymoLabelSize, ThreadsReadingAtOnceSeeOneCatalogue)
{
    // A list read for the first time by several threads at once is built
    // once: every thread sees the same ids.
    std::vector<QUuid> seen(8);
    std::vector<std::thread> readers;
    // The vector has its full size before the threads start and each thread writes only its own
    // element, so no lock is needed. The index is captured by value because the loop goes on
    // changing it.
    for (size_t at = 0; at < seen.size(); ++at)
        readers.emplace_back([&seen, at] { seen[at] = DymoLabelSize::otherSizes().last().id; });
    // Joining first makes the threads' writes visible here and keeps the vector alive for as long
    // as they use it.
    for (std::thread& reader : readers)
        reader.join();
    for (const QUuid& id : seen)
        EXPECT_EQ(id, DymoLabelSize::otherSizes().last().id);
}

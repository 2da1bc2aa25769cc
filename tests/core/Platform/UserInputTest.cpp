#include "Platform/DayText.h"
#include "Platform/NameOrder.h"
#include "Platform/UserInput.h"
#include "DefaultLocale.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

TEST(UserInputTest, TrimsSpaceSeparatorsAndTabsButKeepsLineBreaks)
{
    const struct {
        QString typed;
        QString trimmed;
    } cases[] = {
        {u"  Bolt\t"_s, u"Bolt"_s},
        {u"\u00A0\u2003Nut\u3000"_s, u"Nut"_s},
        {u"\nWasher\n"_s, u"\nWasher\n"_s},
        {u" \t "_s, QString()},
        {u"a  b"_s, u"a  b"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserInput::trimmed(c.typed), c.trimmed) << c.typed.toStdString();
    EXPECT_TRUE(UserInput::isBlank(u"\u2002\t"));
    EXPECT_FALSE(UserInput::isBlank(u"\n"));
}

TEST(UserInputTest, ReadsTheLeadingDecimalWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        const char* typed;
        const char* value; // nullptr: no number
    } cases[] = {
        {"12.50", "12.5"}, {"12,50", "12"}, {"abc", nullptr}, {"", nullptr},   {" 5", "5"},
        {"-2.5x", "-2.5"}, {".5", "0.5"},  {"7.", "7"},       {"1e3", "1000"}, {"2e", "2"},
        {"+.", nullptr},   {"$4", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> read = UserInput::leadingDecimal(QString::fromLatin1(c.typed));
        if (c.value)
            EXPECT_EQ(read.value_or(Decimal(-999)).toString(), QString::fromLatin1(c.value)) << c.typed;
        else
            EXPECT_FALSE(read.has_value()) << c.typed;
    }
    QLocale::setDefault(QLocale::c());
}

TEST(UserInputTest, ReadsOnlyStrictWholeNumbers)
{
    const struct {
        const char* typed;
        std::optional<qint64> value;
    } cases[] = {
        {"-3", -3},
        {"+7", 7},
        {"0", 0},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"-9223372036854775809", std::nullopt},
        {"18446744073709551626", std::nullopt},
        {"007", 7},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserInput::wholeNumber(QString::fromLatin1(c.typed)), c.value) << c.typed;
}

TEST(UserInputTest, NameOrderIsCaseInsensitiveAndNumeric)
{
    QStringList names{u"bin 10"_s, u"Bin 2"_s, u"apple"_s, u"Zinc"_s, u"Bolts"_s};
    NameOrder::sortByName(names, [](const QString& name) { return name; });
    EXPECT_EQ(names, (QStringList{u"apple"_s, u"Bin 2"_s, u"bin 10"_s, u"Bolts"_s, u"Zinc"_s}));
}

// Label records: case first, no language rules, composed before comparing,
// and characters beyond U+FFFF after the rest of the BMP (not as UTF-16 puts them).
TEST(UserInputTest, CodePointOrderIsCaseSensitiveComposedAndByWholeCharacters)
{
    EXPECT_TRUE(NameOrder::codePointLessThan(u"Zeta", u"apple"));
    EXPECT_FALSE(NameOrder::codePointLessThan(u"apple", u"Zeta"));
    EXPECT_TRUE(NameOrder::codePointLessThan(u"Bin", u"Bins"));
    const QString composed = u"Caf\u00e9"_s;
    const QString decomposed = u"Cafe\u0301"_s;
    EXPECT_FALSE(NameOrder::codePointLessThan(composed, decomposed));
    EXPECT_FALSE(NameOrder::codePointLessThan(decomposed, composed));
    // Composed, the accent follows "f"; left apart, "e" would come before it.
    EXPECT_TRUE(NameOrder::codePointLessThan(u"Caff", decomposed));
    const QString fullwidthTilde = u"\uff5e"_s;
    const QString emoji = u"\U0001F600"_s;
    EXPECT_TRUE(NameOrder::codePointLessThan(fullwidthTilde, emoji));
    EXPECT_LT(QString::compare(emoji, fullwidthTilde), 0) << "UTF-16 order differs here";

    // Equal names keep the order they came in.
    QList<std::pair<QString, int>> records{{u"b"_s, 1}, {decomposed, 2}, {u"B"_s, 3}, {composed, 4}, {u"b"_s, 5}};
    NameOrder::sortByCodePoints(records, [](const auto& record) { return record.first; });
    QList<int> order;
    for (const auto& record : records)
        order.append(record.second);
    EXPECT_EQ(order, (QList<int>{3, 2, 4, 1, 5}));
}

// A long list is keyed on several threads: each slice must key as the
// main thread does, in the user's language, and keep its place.
TEST(UserInputTest, NameOrderKeysOfALongListMatchOneByOneKeys)
{
    const DefaultLocale german(u"de_DE"_s);
    QList<QString> names;
    for (int i = 0; i < 40'000; ++i)
        names.append((i % 2 ? u"Bin "_s : u"\u00e4pfel "_s) + QString::number(40'000 - i));
    const std::vector<QCollatorSortKey> keys = NameOrder::sortKeys(names);
    ASSERT_EQ(keys.size(), size_t(names.size()));
    for (qsizetype at : {qsizetype(0), qsizetype(9'999), qsizetype(25'001), names.size() - 1})
        EXPECT_EQ(keys[size_t(at)].compare(NameOrder::sortKey(names.at(at))), 0) << at;
    EXPECT_LT(keys[39'991].compare(keys[39'989]), 0); // "Bin 9" before "Bin 11"
    EXPECT_LT(keys[0].compare(keys[39'999]), 0); // "\u00e4pfel 40000" before "Bin 1", across slices
}

TEST(UserInputTest, DayTextRoundTripsOnlyItsOwnForm)
{
    EXPECT_EQ(DayText::format(QDate(2025, 3, 14)), u"2025-03-14"_s);
    EXPECT_EQ(DayText::parse(u"2025-03-14"), QDate(2025, 3, 14));
    EXPECT_FALSE(DayText::parse(u"14/03/2025").has_value());
    EXPECT_FALSE(DayText::parse(u"").has_value());
}

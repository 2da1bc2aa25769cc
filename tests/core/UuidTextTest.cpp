/*
 * Pins the text form of ids: format() writes upper case with hyphens and no braces, and parse()
 * takes that form back in either letter case. Random ids must differ and survive the round trip.
 */
#include "Platform/UuidText.h"

#include <gtest/gtest.h>

namespace {

const QUuid kSample(0xE621E1F8, 0xC36C, 0x495A, 0x93, 0xFC, 0x0C, 0x24, 0x7A, 0x3E, 0x6E, 0x5F);

} // namespace

TEST(UuidTextTest, FormatsUpperCaseWithoutBraces)
{
    EXPECT_EQ(UuidText::format(kSample), QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(UuidText::format(QUuid()), QStringLiteral("00000000-0000-0000-0000-000000000000"));
}

TEST(UuidTextTest, ParsesOnlyTheBareHyphenatedForm)
{
    // The all-zero id is a valid value and must stay distinct from none. The refused rows are near
    // misses: one digit too few or too many, a hyphen one place late at the right length, a plus
    // in place of a hyphen, and U+FF25, a wide letter that looks like E but is no hex digit.
    const struct {
        QStringView text;
        std::optional<QUuid> expected;
    } cases[] = {
        {u"E621E1F8-C36C-495A-93FC-0C247A3E6E5F", kSample},
        {u"e621e1f8-c36c-495a-93fc-0c247a3e6e5f", kSample},
        {u"00000000-0000-0000-0000-000000000000", QUuid()},
        {u"{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}", std::nullopt},
        {u"E621E1F8C36C495A93FC0C247A3E6E5F", std::nullopt},
        {u" E621E1F8-C36C-495A-93FC-0C247A3E6E5F", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC-0C247A3E6E5", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC-0C247A3E6E5F0", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC0-C247A3E6E5F", std::nullopt},
        {u"G621E1F8-C36C-495A-93FC-0C247A3E6E5F", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC+0C247A3E6E5F", std::nullopt},
        {u"\uFF25621E1F8-C36C-495A-93FC-0C247A3E6E5F", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UuidText::parse(c.text), c.expected) << c.text.toString().toStdString();
}

TEST(UuidTextTest, RandomIdsRoundTripThroughText)
{
    const QUuid first = UuidText::random();
    const QUuid second = UuidText::random();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(UuidText::parse(UuidText::format(first)), first);
}

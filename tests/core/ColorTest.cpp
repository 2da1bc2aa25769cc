/*
 * Feeds hex texts to Color and compares the resulting QColor, covering trimming, the six and eight
 * digit forms, and the fallback to opaque black for other lengths.
 */
#include "Platform/Color.h"

#include <gtest/gtest.h>

TEST(ColorTest, ReadsHexTextByItsTrimmedLength)
{
    // Length is counted in characters after trimming. Reading stops at the first character that is
    // not a hex digit, so "12XY56" gives 0x12, which lands in blue. U+1D400 is a letter and counts
    // as the sixth character, leaving 0x0ABCDE, whereas the emoji U+1F600 is trimmed away.
    const struct {
        QStringView hex;
        QColor expected;
    } cases[] = {
        {u"#3B82F6", QColor::fromRgb(0x3B, 0x82, 0xF6)},
        {u"3b82f6", QColor::fromRgb(0x3B, 0x82, 0xF6)},
        {u"  ##22C55E##  ", QColor::fromRgb(0x22, 0xC5, 0x5E)},
        {u"80000000", QColor::fromRgb(0, 0, 0, 0x80)},
        {u"#FF102030", QColor::fromRgb(0x10, 0x20, 0x30, 0xFF)},
        {u"12XY56", QColor::fromRgb(0, 0, 0x12)},
        {u"GG0000", QColor::fromRgb(0, 0, 0)},
        {u"12345", QColor::fromRgb(0, 0, 0)},
        {u"1234567", QColor::fromRgb(0, 0, 0)},
        {u"", QColor::fromRgb(0, 0, 0)},
        {u"###", QColor::fromRgb(0, 0, 0)},
        {u"FFFFFFFFFF102030", QColor::fromRgb(0, 0, 0)},
        {u"\u00e9ABCDE", QColor::fromRgb(0, 0, 0)},
        {u"ABCDE\U0001D400", QColor::fromRgb(0x0A, 0xBC, 0xDE)},
        {u"ABCDEF\U0001F600", QColor::fromRgb(0xAB, 0xCD, 0xEF)},
    };
    for (const auto& c : cases) {
        const QColor color = Color(c.hex);
        EXPECT_EQ(color, c.expected) << c.hex.toString().toStdString();
        EXPECT_EQ(Color::fromHex(c.hex), c.expected);
    }
}

TEST(ColorTest, OpacityIsTheLeadingByteOfEightDigits)
{
    const QColor halfBlack = Color(u"80000000").toQColor();
    EXPECT_EQ(halfBlack.alpha(), 0x80);
    // 0x80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(halfBlack.alphaF(), 0.5, 0.01);
    EXPECT_EQ(Color(u"3B82F6").toQColor().alpha(), 255);
}

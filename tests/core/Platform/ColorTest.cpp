#include "Platform/Color.h"

#include <gtest/gtest.h>

TEST(ColorTest, ReadsHexTextByItsTrimmedLength)
{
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
    EXPECT_NEAR(halfBlack.alphaF(), 0.5, 0.01);
    EXPECT_EQ(Color(u"3B82F6").toQColor().alpha(), 255);
}

TEST(ColorTest, WritesSixUpperCaseDigitsByTruncation)
{
    const struct {
        const char* name;
        QColor color;
        const char* hex;
    } cases[] = {
        {"pure red", QColor::fromRgbF(1.0f, 0.0f, 0.0f), "FF0000"},
        {"0.999 truncates", QColor::fromRgbF(0.999f, 0.999f, 0.0f), "FEFE00"},
        {"opacity ignored", QColor::fromRgb(0x12, 0x34, 0x56, 0x10), "123456"},
        {"other colour models", QColor::fromHsv(0, 255, 255), "FF0000"},
        {"beyond the gamut is clamped", QColor::fromRgbF(1.5f, -0.25f, 0.0f), "FF0000"},
        {"no colour", QColor(), "F59E0B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Color::toHex(c.color), QString::fromLatin1(c.hex)) << c.name;
}

TEST(ColorTest, HexTextSurvivesAReadAndWriteByteForByte)
{
    for (const char* hex : {"F59E0B", "6B7280", "EF4444", "010203", "FFFFFF", "000000", "F5F5F5"}) {
        const QString text = QString::fromLatin1(hex);
        EXPECT_EQ(Color(text).toHex(), text);
    }
    for (int byte = 0; byte < 256; ++byte)
        ASSERT_EQ(Color::toHex(QColor::fromRgb(byte, byte, byte)).left(2).toInt(nullptr, 16), byte);
}

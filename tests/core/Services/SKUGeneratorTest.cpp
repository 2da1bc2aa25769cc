#include "Platform/SecureRandom.h"
#include "Services/Labels/BarcodeGenerator.h"
#include "Services/SKUFormat.h"
#include "Services/SKUGenerator.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct GeneratorCase {
    const char* what;
    SKUFormat format;
    QString itemName;
    std::optional<QString> category;
    std::optional<QString> type;
    QString pattern;
    QString expected; // an anchored pattern
};

}

TEST(SKUGeneratorTest, FollowsEachFormat)
{
    // The user's locale must not change upper-casing (Turkish would dot the i).
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const std::optional<QString> none;
    const GeneratorCase cases[] = {
        {"auto takes the category", SKUFormat::Auto, u"Hex bolt"_s, u"Fasteners"_s, none, {}, u"^FAS-\\d{6}$"_s},
        {"auto falls back to the name", SKUFormat::Auto, u"Hex bolt"_s, none, none, {}, u"^HEX-\\d{6}$"_s},
        {"auto keeps an empty category", SKUFormat::Auto, u"Hex bolt"_s, u""_s, none, {}, u"^-\\d{6}$"_s},
        {"auto upper-cases fully", SKUFormat::Auto, u"x"_s, u"ß-rivets"_s, none, {}, u"^SS-R-\\d{6}$"_s},
        {"auto ignores the locale", SKUFormat::Auto, u"item"_s, none, none, {}, u"^ITE-\\d{6}$"_s},
        {"auto counts user-perceived characters", SKUFormat::Auto, u"e\u0301te\u0301s"_s, none, none, {},
         u"^E\u0301TE\u0301-\\d{6}$"_s},
        {"auto on a short name", SKUFormat::Auto, u"ab"_s, none, none, {}, u"^AB-\\d{6}$"_s},
        {"custom repeats one draw", SKUFormat::Custom, u"Bolt"_s, none, none, u"{NUM6}/{NUM6}"_s,
         u"^(\\d{6})/\\1$"_s},
        {"custom matches case-sensitively", SKUFormat::Custom, u"Bolt"_s, u"Fasteners"_s, none, u"{cat}"_s,
         u"^\\{cat\\}$"_s},
        {"custom with defaults", SKUFormat::Custom, u"Bolt"_s, u"Fasteners"_s, none, u"{CAT}-{TYPE}-{NUM4}"_s,
         u"^FAS-GN-\\d{4}$"_s},
        {"custom without category", SKUFormat::Custom, u"Hex bolt"_s, none, u"bolt"_s, u"{CAT}{TYPE}{PROD4}"_s,
         u"^GENBOHEX $"_s},
        {"a replacement can complete a later token", SKUFormat::Custom, u"x"_s, none, u"6}"_s, u"{NUM{TYPE}"_s,
         u"^\\d{6}$"_s},
        {"custom without tokens", SKUFormat::Custom, u"x"_s, none, none, u"SHOP-1"_s, u"^SHOP-1$"_s},
        {"camel case", SKUFormat::ProductCamelCase, u"  multi  space   name "_s, none, none, {},
         u"^MultiSpaceName$"_s},
        {"camel case lowers the rest", SKUFormat::ProductCamelCase, u"stainless hex BOLT"_s, none, none, {},
         u"^StainlessHexBolt$"_s},
        {"camel case splits at spaces only", SKUFormat::ProductCamelCase, u"a\tb c"_s, none, none, {},
         u"^A\tbC$"_s},
        {"camel case of blanks", SKUFormat::ProductCamelCase, u"   "_s, none, none, {}, u"^$"_s},
        {"category-type-product", SKUFormat::CategoryTypeProduct, u"Hex bolt"_s, u"Fasteners"_s, u"Bolt"_s, {},
         u"^FBHEX $"_s},
        {"category-type-product without either", SKUFormat::CategoryTypeProduct, u"Hex bolt"_s, none, none, {},
         u"^HEX $"_s},
    };
    for (const GeneratorCase& c : cases) {
        const QString sku = SKUGenerator::generate(c.format, c.itemName, c.category, c.type, c.pattern);
        EXPECT_TRUE(QRegularExpression(c.expected).match(sku).hasMatch()) << c.what << ": " << sku.toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

TEST(SKUGeneratorTest, BarcodeIsThreeCharactersAndEightDigits)
{
    const QRegularExpression shape(u"^AB-\\d{8}$"_s);
    EXPECT_TRUE(shape.match(BarcodeGenerator::generate(u"ab"_s)).hasMatch());
    EXPECT_TRUE(QRegularExpression(u"^ITM-\\d{8}$"_s).match(BarcodeGenerator::generate(u"itm"_s)).hasMatch());
}

TEST(SKUGeneratorTest, FormatsReadOnlyTheirExactRawValues)
{
    EXPECT_EQ(SKUFormats::fromRaw(u"auto"), SKUFormat::Auto);
    EXPECT_EQ(SKUFormats::fromRaw(u"product_camelcase"), SKUFormat::ProductCamelCase);
    EXPECT_FALSE(SKUFormats::fromRaw(u"Auto").has_value());
    EXPECT_FALSE(SKUFormats::fromRaw(u"").has_value());
    const QList<SKUFormat> expected{SKUFormat::Auto, SKUFormat::CategoryTypeProduct, SKUFormat::ProductCamelCase,
                                    SKUFormat::Custom};
    EXPECT_EQ(SKUFormats::allCases(), expected);
    for (SKUFormat format : expected)
        EXPECT_EQ(SKUFormats::fromRaw(SKUFormats::raw(format)), format);
    EXPECT_EQ(SKUFormats::displayName(SKUFormat::Custom), u"Custom Pattern"_s);
}

TEST(SKUGeneratorTest, RandomDigitsCoverTheirWholeRange)
{
    QSet<quint32> seen;
    for (int draw = 0; draw < 400; ++draw) {
        const quint32 value = SecureRandom::below(7);
        ASSERT_LT(value, 7u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7);
    EXPECT_EQ(SecureRandom::below(1), 0u);
    EXPECT_EQ(SecureRandom::digits(4).size(), 4);
}

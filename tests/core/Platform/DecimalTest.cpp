#include "Platform/Decimal.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVariant>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

Decimal parsedDecimal(const char* text)
{
    const std::optional<Decimal> value = Decimal::fromString(QString::fromLatin1(text));
    if (!value) {
        ADD_FAILURE() << "does not parse: " << text;
        return {};
    }
    return *value;
}

QString digitsThenZeros(const char* digits, int zeros)
{
    return QString::fromLatin1(digits) + QString(zeros, u'0');
}

const char* const kMaxDigits = "99999999999999999999999999999999999999";

} // namespace

TEST(DecimalTest, ParsesAcceptedFormsToCanonicalText)
{
    const struct {
        const char* text;
        const char* canonical;
    } cases[] = {
        {"12.50", "12.5"},
        {"-3", "-3"},
        {".5", "0.5"},
        {"+4", "4"},
        {"0.000", "0"},
        {"-0", "0"},
        {"5.", "5"},
        {"007", "7"},
        {"-0.0010", "-0.001"},
        {"1e3", "1000"},
        {"1.5E-2", "0.015"},
        {"2.5e+1", "25"},
        {"0e5000000000", "0"},
        {"1234567890123456789012345678901234567850", "1234567890123456789012345678901234567900"},
        {"-0.12345678901234567890123456789012345678449", "-0.12345678901234567890123456789012345678"},
        {"0.000000000012345678901234567890123456789012345678",
         "0.000000000012345678901234567890123456789012345678"},
        {"999999999999999999999999999999999999995", "1000000000000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> value = Decimal::fromString(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->toString(), QString::fromLatin1(c.canonical)) << c.text;
    }
}

TEST(DecimalTest, RejectsAnythingElse)
{
    const char* const cases[] = {
        "", "-", ".", "+.", "1,5", "abc", "1.2.3", "nan", "inf", " 1", "1 ", "+-1",
        "1e", "e5", "1e+", "1e1.5", "0x10", "1e2147483648", "1e99999999999999999999",
    };
    for (const char* text : cases)
        EXPECT_FALSE(Decimal::fromString(QString::fromLatin1(text)).has_value()) << text;
    EXPECT_FALSE(Decimal::fromString(u"\u0663").has_value()) << "non-ASCII digit";
}

TEST(DecimalTest, ConvertsIntegersExactly)
{
    const struct {
        qint64 integer;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-1, "-1"},
        {100000, "100000"},
        {std::numeric_limits<qint64>::max(), "9223372036854775807"},
        {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal(c.integer).toString(), QString::fromLatin1(c.text)) << c.integer;
}

TEST(DecimalTest, ArithmeticRoundsToThirtyEightDigitsHalfAwayFromZero)
{
    const struct {
        const char* left;
        char operation;
        const char* right;
        QString expected;
    } cases[] = {
        {"10", '/', "3", QStringLiteral("3.3333333333333333333333333333333333333")},
        {"2", '/', "3", QStringLiteral("0.66666666666666666666666666666666666667")},
        {"-2", '/', "3", QStringLiteral("-0.66666666666666666666666666666666666667")},
        {"25", '/', "10", QStringLiteral("2.5")},
        {"1", '/', "-8", QStringLiteral("-0.125")},
        {"1.0000000000000000000000000000000000003", '*', "1.5000000000000000000000000000000000000",
         QStringLiteral("1.5000000000000000000000000000000000005")},
        {"-1.0000000000000000000000000000000000003", '*', "1.5000000000000000000000000000000000000",
         QStringLiteral("-1.5000000000000000000000000000000000005")},
        {"9.9999999999999999999999999999999999999", '*', "9.9999999999999999999999999999999999999",
         QStringLiteral("99.999999999999999999999999999999999998")},
        {"0.1", '+', "0.2", QStringLiteral("0.3")},
        {"1.10", '-', "1.1", QStringLiteral("0")},
        {kMaxDigits, '+', "1", digitsThenZeros("1", 38)},
        {"1e37", '+', "0.5", QStringLiteral("10000000000000000000000000000000000001")},
        {"-1e37", '-', "0.5", QStringLiteral("-10000000000000000000000000000000000001")},
        {"1e38", '-', "0.5", digitsThenZeros("1", 38)},
        {"1e50", '+', "1", digitsThenZeros("1", 50)},
        {"1e50", '-', "1", digitsThenZeros("1", 50)},
        {"1e76", '-', kMaxDigits, digitsThenZeros(kMaxDigits, 38)},
        {"1e77", '-', kMaxDigits, digitsThenZeros("1", 77)},
        {"1e-300", '+', "2", QStringLiteral("2")},
        // Coefficients of up to 18 digits are worked in 128 bits: carries,
        // signs, cancellation and trailing zeros at its edges.
        {"999999999999999999", '*', "999999999999999999",
         QStringLiteral("999999999999999998000000000000000001")},
        {"-999999999999999999", '*', "0.000000000000000001", QStringLiteral("-0.999999999999999999")},
        {"2.5", '*', "4", QStringLiteral("10")},
        {"999999999999999999", '+', "0.000000000000000001",
         QStringLiteral("999999999999999999.000000000000000001")},
        {"999999999999999999", '+', "1", digitsThenZeros("1", 18)},
        {"-0.35", '+', "0.35", QStringLiteral("0")},
        {"-12.5", '-', "7.5", QStringLiteral("-20")},
        {"1000000000000000000", '*', "3", digitsThenZeros("3", 18)},
    };
    for (const auto& c : cases) {
        const Decimal left = parsedDecimal(c.left);
        const Decimal right = parsedDecimal(c.right);
        Decimal result;
        switch (c.operation) {
        case '+': result = left + right; break;
        case '-': result = left - right; break;
        case '*': result = left * right; break;
        default: result = left / right; break;
        }
        EXPECT_EQ(result.toString(), c.expected) << c.left << ' ' << c.operation << ' ' << c.right;
    }
}

TEST(DecimalTest, CompoundAssignmentMatchesOperators)
{
    Decimal value = 10;
    value += parsedDecimal("5.5");
    value -= 3;
    value *= 2;
    value /= 5;
    EXPECT_EQ(value.toString(), QStringLiteral("5"));
}

TEST(DecimalTest, DivisionByZeroIsReportedNotFatal)
{
    EXPECT_FALSE(Decimal::divide(1, 0).has_value());
    EXPECT_FALSE(Decimal::divide(0, parsedDecimal("0.000")).has_value());
    EXPECT_THROW(Decimal(1) / Decimal(), std::domain_error);
    Decimal value = 1;
    EXPECT_THROW(value /= 0, std::domain_error);
    EXPECT_EQ(Decimal::divide(0, 7), Decimal());
}

TEST(DecimalTest, ExponentOverflowThrows)
{
    EXPECT_THROW(parsedDecimal("1e2147483647") * 10, std::overflow_error);
    EXPECT_THROW(parsedDecimal("1e-2147483648") / 10, std::overflow_error);
}

TEST(DecimalTest, ComparesValuesAcrossScales)
{
    EXPECT_EQ(parsedDecimal("2.50"), parsedDecimal("2.5"));
    EXPECT_EQ(qHash(parsedDecimal("2.50")), qHash(parsedDecimal("2.5")));
    EXPECT_EQ(parsedDecimal("1e2"), Decimal(100));
    EXPECT_EQ(-Decimal(), Decimal());

    const struct {
        const char* left;
        const char* right;
        std::strong_ordering order;
    } cases[] = {
        {"0.1", "0.25", std::strong_ordering::less},
        {"100", "99.999", std::strong_ordering::greater},
        {"-2", "-10", std::strong_ordering::greater},
        {"-1", "1", std::strong_ordering::less},
        {"0.00001", "0", std::strong_ordering::greater},
        {"-0.00001", "0", std::strong_ordering::less},
        {"1.2e3", "1200.0", std::strong_ordering::equal},
        {"12345678901234567890123456789012345678", "1.2345678901234567890123456789012345679e37",
         std::strong_ordering::less},
        {"-12345678901234567890123456789012345678", "-1.2345678901234567890123456789012345679e37",
         std::strong_ordering::greater},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE((parsedDecimal(c.left) <=> parsedDecimal(c.right)) == c.order) << c.left << " vs " << c.right;
        EXPECT_TRUE((parsedDecimal(c.right) <=> parsedDecimal(c.left)) == (0 <=> c.order)) << c.right << " vs " << c.left;
    }
}

TEST(DecimalTest, RoundsToScaleHalfAwayFromZero)
{
    const struct {
        const char* value;
        int scale;
        const char* expected;
    } cases[] = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"2.3449", 2, "2.34"},
        {"9.995", 2, "10"},
        {"0.005", 2, "0.01"},
        {"0.0049", 2, "0"},
        {"1e-50", 2, "0"},
        {"0.5", 0, "1"},
        {"1250", -2, "1300"},
        {"7.1", 2, "7.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsedDecimal(c.value).rounded(c.scale).toString(), QString::fromLatin1(c.expected))
            << c.value << " to " << c.scale;
}

TEST(DecimalTest, SignHelpers)
{
    EXPECT_TRUE(parsedDecimal("-0.5").isNegative());
    EXPECT_FALSE(parsedDecimal("-0").isNegative());
    EXPECT_TRUE(parsedDecimal("0.000").isZero());
    EXPECT_EQ(parsedDecimal("-3.75").abs().toString(), QStringLiteral("3.75"));
    EXPECT_EQ((-parsedDecimal("3.75")).toString(), QStringLiteral("-3.75"));
}

TEST(DecimalTest, RoundTripsThroughDouble)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        {-1234.5678, "-1234.5678"},
        {1e300, nullptr},
        {5e-324, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> value = Decimal::fromDouble(c.value);
        ASSERT_TRUE(value.has_value()) << c.value;
        if (c.text) {
            EXPECT_EQ(value->toString(), QString::fromLatin1(c.text));
        }
        EXPECT_EQ(value->toDouble(), c.value);
    }
    EXPECT_EQ((Decimal(1) / 3).toDouble(), 1.0 / 3.0);
    EXPECT_EQ(Decimal::fromDouble(-0.0), Decimal());
    EXPECT_FALSE(Decimal::fromDouble(std::nan("")).has_value());
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).has_value());
}

TEST(DecimalTest, TravelsInVariantsAndHashes)
{
    const QVariant variant = QVariant::fromValue(parsedDecimal("1.25"));
    EXPECT_EQ(variant.value<Decimal>(), parsedDecimal("1.250"));

    QHash<Decimal, int> counts;
    ++counts[parsedDecimal("1.0")];
    ++counts[parsedDecimal("1")];
    EXPECT_EQ(counts.value(Decimal(1)), 2);
}

#include "Platform/LocaleDecimalReader.h"

#include "Platform/LocaleFormatter.h"

#include "DefaultLocale.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* locale;
    const char16_t* text;
    const char* expected; // nullptr: refused
};

}

TEST(LocaleDecimalReader, ReadsTheLanguagesSeparatorsAndRefusesTheRest)
{
    const ReadCase cases[] = {
        {"en_US", u"7.48", "7.48"},
        {"en_US", u"  3.5\t", "3.5"},
        {"en_US", u"1,234.5", "1234.5"},
        {"en_US", u".5", "0.5"},
        {"en_US", u"-0.25", "-0.25"},
        {"en_US", u"0", "0"},
        {"en_US", u"12345678901234567890.123456789", "12345678901234567890.123456789"},
        {"en_US", u"7,48", nullptr},
        {"en_US", u"12,34.5", nullptr},
        {"de_DE", u"7,48", "7.48"},
        {"de_DE", u"1.234,5", "1234.5"},
        {"de_DE", u"1234,5", "1234.5"},
        {"de_DE", u"-0,5", "-0.5"},
        {"de_DE", u"7.48", nullptr},
        {"fr_FR", u"7,48", "7.48"},
        {"fr_FR", u"1 234,5", "1234.5"},
        {"fr_FR", u"1\u202F234,5", "1234.5"},
        {"fr_FR", u"1\u00A0234,5", "1234.5"},
        {"fr_FR", u"7.48", nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + QString::fromUtf16(c.text).toStdString());
        const std::optional<Decimal> read = LocaleDecimalReader::read(c.text, QLocale(QString::fromLatin1(c.locale)));
        if (!c.expected) {
            EXPECT_FALSE(read) << read->toString().toStdString();
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, *Decimal::fromString(QString::fromLatin1(c.expected)));
    }
}

TEST(LocaleDecimalReader, RefusesJunkInEveryLanguage)
{
    const char16_t* junk[] = {u"",     u"   ",  u"abc",   u"3.5in", u"5%",  u"1e3",  u"$5",
                              u"1 2 3.4.5", u"\u221E", u"NaN", u"3.5 4", u"--1", u"0x10"};
    for (const char* name : {"en_US", "de_DE", "fr_FR"}) {
        for (const char16_t* text : junk) {
            SCOPED_TRACE(std::string(name) + " " + QString::fromUtf16(text).toStdString());
            EXPECT_FALSE(LocaleDecimalReader::read(text, QLocale(QString::fromLatin1(name))));
        }
    }
}

TEST(LocaleDecimalReader, ReadsBackExactlyWhatTheFormatterWrites)
{
    const LocaleFormatter formatter([] { return QDateTime(); });
    struct Shown {
        const char* locale;
        const char16_t* value;
        const char16_t* text;
    };
    const Shown cases[] = {
        {"en_US", u"7.48", u"7.48"},       {"en_US", u"1234.5", u"1,234.5"},   {"en_US", u"1.125", u"1.125"},
        {"en_US", u"4", u"4"},             {"de_DE", u"7.48", u"7,48"},        {"de_DE", u"1234.5", u"1.234,5"},
        {"de_DE", u"-0.0625", u"-0,0625"}, {"fr_FR", u"1234.5", u"1\u202F234,5"},
        {"fr_FR", u"2.3125", u"2,3125"},   {"en_US", u"0.000000000000000000001", u"0.000000000000000000001"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + QString::fromUtf16(c.value).toStdString());
        const DefaultLocale locale(QString::fromLatin1(c.locale));
        const Decimal value = *Decimal::fromString(c.value);
        const QString text = formatter.decimal(value);
        EXPECT_EQ(text, QString::fromUtf16(c.text));
        EXPECT_EQ(LocaleDecimalReader::read(text), value);
    }
}

#include "Platform/LocaleFormatter.h"

#include "Platform/Decimal.h"

#include "DefaultLocale.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include <array>

namespace {

const QDateTime kNow(QDate(2025, 6, 5), QTime(15, 41, 0), Qt::UTC);

struct Case {
    qint64 secondsFromNow;
    const char* english;
};

} // namespace

TEST(LocaleFormatter, RelativeTimeTakesTheLargestWholeUnitWithNamedForms)
{
    const DefaultLocale locale(QStringLiteral("en_US"));
    const LocaleFormatter formatter([] { return kNow; });
    const qint64 minute = 60, hour = 3600, day = 86400;
    const std::vector<Case> cases{
        {0, "now"},
        {-25, "25 seconds ago"},
        {-59, "59 seconds ago"},
        {-minute, "1 minute ago"},
        {-(2 * hour + 59 * minute), "2 hours ago"},
        {-(23 * hour), "23 hours ago"},
        {-day, "yesterday"},
        {-(day + 20 * hour), "yesterday"},
        {-3 * day, "3 days ago"},
        {-8 * day, "last week"},
        {-20 * day, "2 weeks ago"},
        {-62 * day, "2 months ago"},
        {-400 * day, "last year"},
        {-(3 * 365 + 10) * day, "3 years ago"},
        {3 * minute, "in 3 minutes"},
        {day, "tomorrow"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(formatter.relativeTime(kNow.addSecs(entry.secondsFromNow)), QLatin1String(entry.english))
            << entry.secondsFromNow << " seconds from now";
    }
    EXPECT_EQ(formatter.relativeTime(QDateTime()), QString());
}

TEST(LocaleFormatter, FollowsTheDefaultLocaleAtEachCall)
{
    const LocaleFormatter formatter([] { return kNow; });
    const QDateTime yesterday = kNow.addDays(-1);
    {
        const DefaultLocale locale(QStringLiteral("en_US"));
        EXPECT_EQ(formatter.relativeTime(yesterday), u"yesterday");
    }
    {
        const DefaultLocale locale(QStringLiteral("de_DE"));
        EXPECT_EQ(formatter.relativeTime(yesterday), u"gestern");
        EXPECT_EQ(formatter.relativeTime(kNow.addSecs(-2 * 3600)), u"vor 2 Stunden");
    }
    {
        const DefaultLocale locale(QStringLiteral("fr_FR"));
        EXPECT_EQ(formatter.relativeTime(yesterday), u"hier");
    }
}

TEST(LocaleFormatter, OneUnitIsSingularInEveryLanguageAndOnADesktopWithoutOne)
{
    const LocaleFormatter formatter([] { return kNow; });
    const struct {
        const char* locale;
        std::array<const char*, 4> words;
    } cases[] = {
        // One second ago, one minute ago, one hour from now, two hours ago.
        {"C", {"1 second ago", "1 minute ago", "in 1 hour", "2 hours ago"}},
        {"en_US", {"1 second ago", "1 minute ago", "in 1 hour", "2 hours ago"}},
        {"de_DE", {"vor 1 Sekunde", "vor 1 Minute", "in 1 Stunde", "vor 2 Stunden"}},
        {"es_ES", {"hace 1 segundo", "hace 1 minuto", "dentro de 1 hora", "hace 2 horas"}},
        {"fr_FR", {"il y a 1 seconde", "il y a 1 minute", "dans 1 heure", "il y a 2 heures"}},
        {"it_IT", {"1 secondo fa", "1 minuto fa", "tra 1 ora", "2 ore fa"}},
        {"ja_JP", {"1 秒前", "1 分前", "1 時間後", "2 時間前"}},
    };
    for (const auto& entry : cases) {
        const DefaultLocale locale(QString::fromLatin1(entry.locale));
        const qint64 offsets[] = {-1, -60, 3600, -7200};
        for (std::size_t i = 0; i < entry.words.size(); ++i) {
            EXPECT_EQ(formatter.relativeTime(kNow.addSecs(offsets[i])), QString::fromUtf8(entry.words[i]))
                << entry.locale << " " << offsets[i];
        }
    }
}

TEST(LocaleFormatter, SharedFormatterReadsTheApplicationClock)
{
    const DefaultLocale locale(QStringLiteral("en_US"));
    // The shared one asks Clock::now(), which tests fix elsewhere; here the real time.
    EXPECT_EQ(LocaleFormatter::shared().relativeTime(QDateTime::currentDateTimeUtc().addSecs(-3 * 3600 - 5)),
              u"3 hours ago");
}

TEST(LocaleFormatter, AbbreviatedDateShowsTheLocalDayWithoutTime)
{
    const LocaleFormatter formatter([] { return kNow; });
    // Late in the local evening: a date read in UTC could fall on the next day.
    const QDateTime evening(QDate(2025, 6, 5), QTime(23, 30), Qt::LocalTime);
    const std::vector<std::pair<const char*, const char*>> cases{
        {"en_US", "Jun 5, 2025"},
        {"de_DE", "05.06.2025"},
        {"fr_FR", "5 juin 2025"},
    };
    for (const auto& [localeName, expected] : cases) {
        const DefaultLocale locale(QString::fromLatin1(localeName));
        EXPECT_EQ(formatter.abbreviatedDate(evening), QString::fromUtf8(expected)) << localeName;
    }
    EXPECT_EQ(formatter.abbreviatedDate(QDateTime()), QString());
}

TEST(LocaleFormatter, ADateEditorWritesItsDayInTheAbbreviatedStyle)
{
    const LocaleFormatter formatter([] { return kNow; });
    const QDateTime day(QDate(2025, 6, 5), QTime(12, 0), Qt::LocalTime);
    for (const char* localeName : {"en_US", "de_DE", "fr_FR", "it_IT", "ja_JP", "es_ES"}) {
        const DefaultLocale locale(QString::fromLatin1(localeName));
        const QString format = formatter.abbreviatedDateEditFormat();
        EXPECT_EQ(QLocale().toString(day.date(), format), formatter.abbreviatedDate(day))
            << localeName << " " << format.toStdString();
    }
    const DefaultLocale locale(QStringLiteral("en_US"));
    EXPECT_EQ(formatter.abbreviatedDateEditFormat(), QStringLiteral("MMM d, yyyy"));
}

// What abbreviatedDate() writes reads back as its day in each language,
// late in the evening included; a day the month lacks, or more than the
// date, reads as nothing.
TEST(LocaleFormatter, AnAbbreviatedDateReadsBackAsItsDay)
{
    const LocaleFormatter formatter([] { return kNow; });
    const QDateTime evening(QDate(2025, 1, 5), QTime(23, 30), Qt::LocalTime);
    for (const char* localeName : {"en_US", "de_DE", "fr_FR", "it_IT", "ja_JP", "es_ES"}) {
        const DefaultLocale locale(QString::fromLatin1(localeName));
        const QString written = formatter.abbreviatedDate(evening);
        EXPECT_EQ(formatter.dayFromAbbreviatedDate(written), evening.date()) << localeName << " " << written.toStdString();
        EXPECT_EQ(formatter.dayFromAbbreviatedDate(written + QStringLiteral(" 12:00")), std::nullopt) << localeName;
    }
    const DefaultLocale locale(QStringLiteral("en_US"));
    EXPECT_EQ(formatter.dayFromAbbreviatedDate(QStringLiteral("\tFeb 28, 2024 ")), QDate(2024, 2, 28));
    EXPECT_EQ(formatter.dayFromAbbreviatedDate(QStringLiteral("Feb 30, 2024")), std::nullopt);
    EXPECT_EQ(formatter.dayFromAbbreviatedDate(QString()), std::nullopt);
}

// With other languages given, a day any of them wrote reads back under any
// present language; without, only the present language's form does.
TEST(LocaleFormatter, AnAbbreviatedDateReadsBackInTheLanguagesGiven)
{
    const LocaleFormatter formatter([] { return kNow; });
    const QDateTime day(QDate(2025, 3, 1), QTime(9, 0), Qt::LocalTime);
    const QStringList names{QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("ja_JP"),
                            QStringLiteral("fr_FR")};
    QList<QLocale> languages;
    for (const QString& name : names)
        languages.append(QLocale(name));
    for (const QString& writer : names) {
        QString written;
        {
            const DefaultLocale locale(writer);
            written = formatter.abbreviatedDate(day);
        }
        for (const QString& reader : names) {
            const DefaultLocale locale(reader);
            EXPECT_EQ(formatter.dayFromAbbreviatedDate(written, languages), day.date())
                << writer.toStdString() << " read in " << reader.toStdString() << ": " << written.toStdString();
        }
    }
    const DefaultLocale locale(QStringLiteral("en_US"));
    EXPECT_EQ(formatter.dayFromAbbreviatedDate(QStringLiteral("01.03.2025")), std::nullopt);
    EXPECT_EQ(formatter.dayFromAbbreviatedDate(QStringLiteral("31.02.2025"), languages), std::nullopt);
}

TEST(LocaleFormatter, DateTimesCurrencyAndIntegersFollowTheLanguage)
{
    const LocaleFormatter formatter([] { return kNow; });
    const QDateTime afternoon(QDate(2025, 3, 4), QTime(15, 41), Qt::LocalTime);
    const QDateTime withSeconds(QDate(2025, 3, 4), QTime(15, 41, 7), Qt::LocalTime);
    {
        const DefaultLocale locale(QStringLiteral("en_US"));
        // ICU 72 puts a narrow no-break space before AM/PM.
        EXPECT_EQ(formatter.longDateShortTime(afternoon), QString::fromUtf8("March 4, 2025 at 3:41\u202fPM"));
        EXPECT_EQ(formatter.abbreviatedDateShortTime(afternoon), QString::fromUtf8("Mar 4, 2025 at 3:41\u202fPM"));
        EXPECT_EQ(formatter.currency(*Decimal::fromString(u"1234.5"), u"USD"), u"$1,234.50");
        // More digits than a double holds come out exactly.
        EXPECT_EQ(formatter.currency(*Decimal::fromString(u"12345678901234567.89"), u"USD"),
                  u"$12,345,678,901,234,567.89");
        EXPECT_EQ(formatter.currency(Decimal(-3), u"USD"), u"-$3.00");
        EXPECT_EQ(formatter.abbreviatedDateTimeWithSeconds(withSeconds),
                  QString::fromUtf8("Mar 4, 2025, 3:41:07\u202fPM"));
        EXPECT_EQ(formatter.percent(-56.26), u"-56.3%");
        EXPECT_EQ(formatter.integer(1250), u"1250");
        EXPECT_EQ(formatter.integer(-3), u"-3");
        EXPECT_EQ(formatter.longDateShortTime(QDateTime()), QString());
        EXPECT_EQ(formatter.abbreviatedMonthDayTime(afternoon), QString::fromUtf8("Mar 4, 3:41\u202fPM"));
        EXPECT_EQ(formatter.abbreviatedMonthDayTime(QDateTime()), QString());
    }
    {
        const DefaultLocale locale(QStringLiteral("de_DE"));
        EXPECT_EQ(formatter.currency(*Decimal::fromString(u"1234.5"), u"USD"), QString::fromUtf8("1.234,50\u00a0$"));
        EXPECT_EQ(formatter.abbreviatedDateShortTime(afternoon), u"04.03.2025 um 15:41");
        EXPECT_EQ(formatter.abbreviatedDateTimeWithSeconds(withSeconds), u"04.03.2025, 15:41:07");
        EXPECT_EQ(formatter.abbreviatedMonthDayTime(afternoon), QString::fromUtf8("4. M\u00e4rz, 15:41"));
        EXPECT_EQ(formatter.percent(-56.26), QString::fromUtf8("-56,3\u00a0%"));
        EXPECT_EQ(formatter.integer(1250), u"1250");
    }
}

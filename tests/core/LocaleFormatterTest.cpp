#include "Platform/LocaleFormatter.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

const QDateTime kNow(QDate(2025, 6, 5), QTime(15, 41, 0), Qt::UTC);

// Puts a default locale in place for one test and restores the previous one.
class DefaultLocale {
public:
    explicit DefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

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

#include "Platform/LocalTime.h"

#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace {

QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

TEST(LocalTimeTest, ATimeTheClockSkipsMovesForwardByTheGap)
{
    struct Case {
        const char* zone;
        QDate date;
        QTime time;
        QDateTime expected;
    };
    const Case cases[] = {
        // Before, inside and after the hour Berlin skips on 30 March 2025.
        {"Europe/Berlin", QDate(2025, 3, 30), QTime(1, 59), utc(2025, 3, 30, 0, 59)},
        {"Europe/Berlin", QDate(2025, 3, 30), QTime(2, 0), utc(2025, 3, 30, 1, 0)},
        {"Europe/Berlin", QDate(2025, 3, 30), QTime(2, 30), utc(2025, 3, 30, 1, 30)},
        {"Europe/Berlin", QDate(2025, 3, 30), QTime(3, 0), utc(2025, 3, 30, 1, 0)},
        {"Europe/Berlin", QDate(2025, 7, 1), QTime(12, 0), utc(2025, 7, 1, 10, 0)},
        // New York skips 02:00-03:00 on 9 March 2025.
        {"America/New_York", QDate(2025, 3, 9), QTime(2, 15), utc(2025, 3, 9, 7, 15)},
        // Samoa skipped the whole of 30 December 2011.
        {"Pacific/Apia", QDate(2011, 12, 30), QTime(9, 0), utc(2011, 12, 30, 19, 0)},
    };
    for (const Case& c : cases) {
        const ScopedTimeZone zone(c.zone);
        const QDateTime instant = LocalTime::instant(c.date, c.time);
        EXPECT_EQ(instant, c.expected) << c.zone << " " << c.date.toString(Qt::ISODate).toStdString() << " "
                                       << c.time.toString().toStdString();
        EXPECT_EQ(instant.timeSpec(), Qt::UTC);
    }
}

TEST(LocalTimeTest, MovingToADayKeepsTheTimeOfDayAndNothingInvalidComesOut)
{
    const ScopedTimeZone zone("Europe/Berlin");
    const QDateTime halfPastTwo = utc(2025, 3, 20, 1, 30);
    EXPECT_EQ(LocalTime::onDay(halfPastTwo, QDate(2025, 4, 2)), utc(2025, 4, 2, 0, 30));
    EXPECT_EQ(LocalTime::onDay(halfPastTwo, QDate(2025, 3, 30)), utc(2025, 3, 30, 1, 30)) << "past the gap";
    EXPECT_EQ(LocalTime::onDay(halfPastTwo, QDate()), halfPastTwo) << "no day: the time stays";
    EXPECT_FALSE(LocalTime::instant(QDate(2025, 1, 1), QTime()).isValid());
}

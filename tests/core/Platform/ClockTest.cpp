#include "Platform/Clock.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kClockNoon(QDate(2025, 6, 5), QTime(12, 0, 0, 250), Qt::UTC);

bool isSystemTime(const QDateTime& time)
{
    return qAbs(time.msecsTo(QDateTime::currentDateTimeUtc())) < 60'000;
}

} // namespace

TEST(ClockTest, FixedClockHoldsAdvancesAndRestores)
{
    {
        FixedClock clock(kClockNoon);
        EXPECT_EQ(Clock::now(), kClockNoon);
        EXPECT_EQ(Clock::now(), kClockNoon);
        clock.advance(1'500);
        EXPECT_EQ(Clock::now(), kClockNoon.addMSecs(1'500));
    }
    EXPECT_TRUE(isSystemTime(Clock::now()));
}

TEST(ClockTest, NowIsAlwaysUtc)
{
    EXPECT_EQ(Clock::now().timeSpec(), Qt::UTC);

    const QDateTime offsetTime(QDate(2025, 6, 5), QTime(14, 0, 0, 250), Qt::OffsetFromUTC, 2 * 3600);
    Clock::setNowProvider([offsetTime] { return offsetTime; });
    const QDateTime now = Clock::now();
    Clock::reset();

    EXPECT_EQ(now.timeSpec(), Qt::UTC);
    EXPECT_EQ(now.time(), kClockNoon.time());
    EXPECT_TRUE(isSystemTime(Clock::now()));
}

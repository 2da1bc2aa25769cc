#pragma once

#include <QDate>
#include <QDateTime>

// The period of the cost-of-goods report: two instants, both inclusive.
// The end is the last instant of the local day the "To" picker shows, so a
// movement recorded later on that day, or dated anywhere in it, counts.
// Moving back is calendar arithmetic in local time that keeps the time of
// day, so "7D" across a change to summer time still starts at the same
// hour; a time of day the change skips on the day reached moves forward by
// the gap (LocalTime), and a date the calendar cannot form leaves the
// instant as it is.
struct COGSPeriod {
    enum class QuickRange { Week, Month, Quarter, Year, All };

    QDateTime start;
    QDateTime end;

    // One calendar month back from now, up to the end of today: the report's opening period.
    static COGSPeriod initial();
    // The quick range back from now, up to the end of today.
    static COGSPeriod quick(QuickRange range);
    // The button's text in the interface language: "7D", "30D", "90D", "1Y", "All".
    static QString quickRangeTitle(QuickRange range);

    // `bound` moved to `date`, keeping its local time of day (past the gap
    // when the day skips it).
    static QDateTime onDate(const QDateTime& bound, QDate date);
    // The last millisecond of `date` in local time.
    static QDateTime endOfDay(QDate date);
};

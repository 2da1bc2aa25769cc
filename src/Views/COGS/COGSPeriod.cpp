#include "Views/COGS/COGSPeriod.h"

#include "Platform/Clock.h"

namespace {

// `now` in local time moved back by whole days, months or years, at the same
// local time of day; `now` itself when the result is not a valid instant.
QDateTime cogsMovedBack(const QDateTime& now, int days, int months, int years)
{
    const QDateTime local = now.toLocalTime();
    const QDate date = local.date().addDays(-days).addMonths(-months).addYears(-years);
    const QDateTime moved(date, local.time());
    return moved.isValid() ? moved.toUTC() : now;
}

}

COGSPeriod COGSPeriod::initial()
{
    const QDateTime start = cogsMovedBack(Clock::now(), 0, 1, 0);
    return {start, Clock::now()};
}

COGSPeriod COGSPeriod::quick(QuickRange range)
{
    const QDateTime now = Clock::now();
    QDateTime start;
    switch (range) {
    case QuickRange::Week:
        start = cogsMovedBack(now, 7, 0, 0);
        break;
    case QuickRange::Month:
        start = cogsMovedBack(now, 30, 0, 0);
        break;
    case QuickRange::Quarter:
        start = cogsMovedBack(now, 90, 0, 0);
        break;
    case QuickRange::Year:
        start = cogsMovedBack(now, 0, 0, 1);
        break;
    case QuickRange::All:
        start = cogsMovedBack(now, 0, 0, 10);
        break;
    }
    return {start, Clock::now()};
}

QString COGSPeriod::quickRangeTitle(QuickRange range)
{
    switch (range) {
    case QuickRange::Week:
        return QStringLiteral("7D");
    case QuickRange::Month:
        return QStringLiteral("30D");
    case QuickRange::Quarter:
        return QStringLiteral("90D");
    case QuickRange::Year:
        return QStringLiteral("1Y");
    case QuickRange::All:
        return QStringLiteral("All");
    }
    return {};
}

QDateTime COGSPeriod::onDate(const QDateTime& bound, QDate date)
{
    const QDateTime moved(date, bound.toLocalTime().time());
    return moved.isValid() ? moved.toUTC() : bound;
}

#include "Views/COGS/COGSPeriod.h"

#include "Platform/Clock.h"

namespace {

struct COGSQuickRangeSpan {
    const char* title;
    int days;
    int years;
};

// By QuickRange, in its order.
constexpr COGSQuickRangeSpan kCOGSQuickRangeSpans[] = {
    {"7D", 7, 0}, {"30D", 30, 0}, {"90D", 90, 0}, {"1Y", 0, 1}, {"All", 0, 10},
};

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
    const COGSQuickRangeSpan& span = kCOGSQuickRangeSpans[int(range)];
    const QDateTime start = cogsMovedBack(Clock::now(), span.days, 0, span.years);
    return {start, Clock::now()};
}

QString COGSPeriod::quickRangeTitle(QuickRange range)
{
    return QString::fromLatin1(kCOGSQuickRangeSpans[int(range)].title);
}

QDateTime COGSPeriod::onDate(const QDateTime& bound, QDate date)
{
    const QDateTime moved(date, bound.toLocalTime().time());
    return moved.isValid() ? moved.toUTC() : bound;
}

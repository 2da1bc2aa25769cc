#include "Views/COGS/COGSPeriod.h"

#include "Platform/Clock.h"
#include "Platform/LocalTime.h"

#include <QCoreApplication>

namespace {

struct COGSQuickRangeSpan {
    const char* title;
    int days;
    int years;
};

// By QuickRange, in its order.
constexpr COGSQuickRangeSpan kCOGSQuickRangeSpans[] = {
    {QT_TRANSLATE_NOOP("COGSPeriod", "7D"), 7, 0},  {QT_TRANSLATE_NOOP("COGSPeriod", "30D"), 30, 0},
    {QT_TRANSLATE_NOOP("COGSPeriod", "90D"), 90, 0}, {QT_TRANSLATE_NOOP("COGSPeriod", "1Y"), 0, 1},
    {QT_TRANSLATE_NOOP("COGSPeriod", "All"), 0, 10},
};

// `now` in local time moved back by whole days, months or years, at the same
// local time of day (past the gap when a change to summer time skips it);
// `now` itself when the calendar cannot form the date.
QDateTime cogsMovedBack(const QDateTime& now, int days, int months, int years)
{
    const QDate date = now.toLocalTime().date().addDays(-days).addMonths(-months).addYears(-years);
    return LocalTime::onDay(now, date);
}

}

COGSPeriod COGSPeriod::initial()
{
    const QDateTime now = Clock::now();
    return {cogsMovedBack(now, 0, 1, 0), endOfDay(now.toLocalTime().date())};
}

COGSPeriod COGSPeriod::quick(QuickRange range)
{
    const COGSQuickRangeSpan& span = kCOGSQuickRangeSpans[int(range)];
    const QDateTime now = Clock::now();
    return {cogsMovedBack(now, span.days, 0, span.years), endOfDay(now.toLocalTime().date())};
}

QString COGSPeriod::quickRangeTitle(QuickRange range)
{
    return QCoreApplication::translate("COGSPeriod", kCOGSQuickRangeSpans[int(range)].title);
}

QDateTime COGSPeriod::onDate(const QDateTime& bound, QDate date)
{
    return LocalTime::onDay(bound, date);
}

QDateTime COGSPeriod::endOfDay(QDate date)
{
    return LocalTime::instant(date, QTime(23, 59, 59, 999));
}

#include "Platform/LocalTime.h"

namespace {

constexpr qint64 kLocalDayMs = 24 * 60 * 60 * 1000;

}

namespace LocalTime {

QDateTime instant(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local.toUTC();
    // Skipped by a change of offset: a day earlier the zone still kept the
    // offset it had before the change (no zone changes twice in a day).
    const qint64 wallClock = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int offsetBefore = QDateTime::fromMSecsSinceEpoch(wallClock - kLocalDayMs, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(wallClock - qint64(offsetBefore) * 1000, Qt::UTC);
}

QDateTime onDay(const QDateTime& time, QDate day)
{
    if (!time.isValid())
        return time;
    const QDateTime moved = instant(day, time.toLocalTime().time());
    return moved.isValid() ? moved : time;
}

}

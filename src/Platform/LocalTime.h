#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Wall-clock times of the local zone as instants. A wall-clock time that a
// change to summer time skips (02:30 on the last Sunday of March in Berlin)
// is read with the offset in force before the change, so it moves forward by
// the length of the gap (to 03:30), as a clock set by hand would; it never
// falls back to another instant or to no instant at all.
namespace LocalTime {

// In UTC; invalid only for an invalid date or time.
QDateTime instant(QDate date, QTime time);
// `time`'s local time of day on `day`; `time` itself when it is invalid.
QDateTime onDay(const QDateTime& time, QDate day);

}

#pragma once

#include <QDateTime>

#include <functional>

// The one source of "now" for the core, so tests can fix the time. Anything
// that stamps or compares times asks this clock, never QDateTime directly.
class Clock {
public:
    // UTC, to the millisecond.
    static QDateTime now();

    static void setNowProvider(std::function<QDateTime()> provider);
    // Back to the system clock.
    static void reset();
};

#pragma once

#include "Platform/Clock.h"

#include <atomic>
#include <memory>

// Holds Clock::now() at a chosen time for as long as it lives, then hands the
// clock back to the system. Tests move time on explicitly with advance().
class FixedClock {
public:
    explicit FixedClock(const QDateTime& time)
        : m_msecsSinceEpoch(std::make_shared<std::atomic<qint64>>(time.toMSecsSinceEpoch()))
    {
        Clock::setNowProvider([msecs = m_msecsSinceEpoch] {
            return QDateTime::fromMSecsSinceEpoch(msecs->load(), Qt::UTC);
        });
    }

    ~FixedClock() { Clock::reset(); }

    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void advance(qint64 milliseconds) { *m_msecsSinceEpoch += milliseconds; }

private:
    // Shared with the installed provider, which may be called from other threads.
    std::shared_ptr<std::atomic<qint64>> m_msecsSinceEpoch;
};

#include "Platform/Store/StepWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

thread_local int waitsUnderWay = 0;

}

namespace StepWait {

bool until(const std::function<bool()>& attempt, std::chrono::milliseconds limit)
{
    if (attempt())
        return true;
    const QDeadlineTimer deadline = limit < std::chrono::milliseconds::zero()
        ? QDeadlineTimer(QDeadlineTimer::Forever)
        : QDeadlineTimer(limit);
    ++waitsUnderWay;
    bool done = false;
    while (!done && !deadline.hasExpired()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        done = attempt();
    }
    --waitsUnderWay;
    return done;
}

bool isWaiting()
{
    return waitsUnderWay > 0;
}

}

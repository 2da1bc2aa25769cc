#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace TestWaiting {

// Runs the event loop until `condition` holds; false when it did not
// within the time.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

}

#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace TestWaiting {

// Runs the event loop until `condition` holds; false when it did not
// within the time. The default time only ends a wait for something that
// never comes: a busy machine can take seconds for what a quiet one does in
// milliseconds, and a wait that holds returns as soon as it does. A test
// that shows something does not happen names its own, short time.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 120'000)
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

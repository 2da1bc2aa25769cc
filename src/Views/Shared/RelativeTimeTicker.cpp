#include "Views/Shared/RelativeTimeTicker.h"

#include <QMetaMethod>

RelativeTimeTicker& RelativeTimeTicker::shared()
{
    static RelativeTimeTicker ticker;
    return ticker;
}

RelativeTimeTicker::RelativeTimeTicker()
{
    m_timer.setInterval(kDefaultInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The last listener gone, the beat stops until the next comes.
        if (!isSignalConnected(QMetaMethod::fromSignal(&RelativeTimeTicker::tick))) {
            m_timer.stop();
            return;
        }
        Q_EMIT tick();
    });
}

bool RelativeTimeTicker::isBeating() const
{
    return m_timer.isActive();
}

void RelativeTimeTicker::setInterval(std::chrono::milliseconds interval)
{
    m_timer.setInterval(interval);
    if (m_timer.isActive())
        m_timer.start();
}

void RelativeTimeTicker::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&RelativeTimeTicker::tick) && !m_timer.isActive())
        m_timer.start();
}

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
    connect(&m_timer, &QTimer::timeout, this, &RelativeTimeTicker::tick);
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

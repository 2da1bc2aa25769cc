#include "Services/Integrations/Shared/ProviderLane.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>

ProviderLane::Turn::Turn(Turn&& other) noexcept
    : m_lane(std::exchange(other.m_lane, nullptr)), m_kind(other.m_kind)
{
}

ProviderLane::Turn& ProviderLane::Turn::operator=(Turn&& other) noexcept
{
    if (this != &other) {
        end();
        m_lane = std::exchange(other.m_lane, nullptr);
        m_kind = other.m_kind;
    }
    return *this;
}

void ProviderLane::Turn::end()
{
    if (ProviderLane* lane = std::exchange(m_lane, nullptr))
        lane->release(m_kind);
}

bool ProviderLane::Awaiter::await_ready()
{
    if (m_lane.m_busy)
        return false;
    m_lane.m_busy = true;
    return true;
}

void ProviderLane::Awaiter::await_suspend(std::coroutine_handle<> waiting)
{
    m_lane.m_waiting.push_back(waiting);
}

ProviderLane::Awaiter ProviderLane::take(Kind kind)
{
    if (kind == Kind::Sync)
        ++m_syncs;
    return Awaiter(*this, kind);
}

void ProviderLane::release(Kind kind)
{
    if (kind == Kind::Sync)
        --m_syncs;
    if (m_waiting.empty()) {
        m_busy = false;
        return;
    }
    // The lane passes straight to the next in line, so no newcomer slips in
    // between. It resumes from the event loop, not inside the ending run's
    // teardown.
    const std::coroutine_handle<> next = m_waiting.front();
    m_waiting.pop_front();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [next] { next.resume(); }, Qt::QueuedConnection);
}

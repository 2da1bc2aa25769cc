#include "Platform/WorkTurns.h"

#include <thread>

void WorkTurns::offer()
{
    if (!m_asked.load(std::memory_order_acquire))
        return;
    std::unique_lock lock(m_mutex);
    m_parked = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_asked.load(std::memory_order_relaxed); });
    m_parked = false;
}

void WorkTurns::run(const std::function<void()>& work, const std::function<bool()>& wanted,
                    const std::function<void()>& turn, std::chrono::milliseconds interval)
{
    {
        const std::lock_guard lock(m_mutex);
        m_done = false;
    }
    std::thread worker([this, &work] {
        work();
        const std::lock_guard lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    });
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_changed.wait_for(lock, interval, [this] { return m_done; }))
            break;
        if (!wanted())
            continue;
        m_asked.store(true, std::memory_order_release);
        m_changed.wait(lock, [this] { return m_parked || m_done; });
        if (m_parked) {
            lock.unlock();
            turn();
            lock.lock();
        }
        m_asked.store(false, std::memory_order_release);
        m_changed.notify_all();
    }
    lock.unlock();
    worker.join();
}

#include "Services/Backup/Format/Json/BackupWriteQueue.h"

BackupWriteQueue::~BackupWriteQueue()
{
    if (!m_thread.joinable())
        return;
    finish();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void BackupWriteQueue::post(std::function<bool()> job)
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_jobs.size() < kMostWaitingJobs; });
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::thread([this] { runJobs(); });
}

bool BackupWriteQueue::finish()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_running; });
    return !m_failed;
}

void BackupWriteQueue::runJobs()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        if (m_jobs.empty())
            return;
        std::function<bool()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        lock.unlock();
        m_changed.notify_all();
        if (!m_failed && !job())
            m_failed = true;
        // The job's forms are let go of here, before the next is taken.
        job = nullptr;
        lock.lock();
        m_running = false;
        m_changed.notify_all();
    }
}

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
    std::deque<std::function<bool()>> done;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_jobs.size() < kMostWaitingJobs; });
        m_jobs.push_back(std::move(job));
        done.swap(m_done);
    }
    m_changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::thread([this] { runJobs(); });
}

bool BackupWriteQueue::finish()
{
    std::deque<std::function<bool()>> done;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_running; });
    done.swap(m_done);
    lock.unlock();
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
        lock.lock();
        // Letting go of a job's forms costs about half as much as writing
        // them: the thread that posts, which waits on the writing most of
        // the time, does it at its next post.
        m_done.push_back(std::move(job));
        m_running = false;
        m_changed.notify_all();
    }
}

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Parts of one document's long arrays, read by helper threads while the
// document's own reader goes on with the rest of the file; the reader
// takes the parts left once it is through. Each thread reads with a
// `Workspace` of its own (a parser and its buffers). One failed part stops
// the rest: the document is then read again in order.
template <typename Workspace>
class BackupPartQueue {
public:
    using Part = std::function<bool(Workspace& workspace)>;

    explicit BackupPartQueue(int helpers)
        : m_helpers(helpers)
    {
    }

    ~BackupPartQueue() { finish(); }

    BackupPartQueue(const BackupPartQueue&) = delete;
    BackupPartQueue& operator=(const BackupPartQueue&) = delete;

    void add(std::vector<Part> parts)
    {
        {
            const std::lock_guard lock(m_mutex);
            for (Part& part : parts)
                m_parts.push_back(std::move(part));
        }
        // Helpers start with the first parts, so a file without long arrays
        // starts none; without threads to spare, the reader reads every part.
        try {
            while (int(m_threads.size()) < m_helpers)
                m_threads.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            m_helpers = int(m_threads.size());
        }
        m_wake.notify_all();
    }

    void markFailed() { m_failed = true; }

    // Reads the parts no helper has taken, waits for the helpers, and says
    // whether every part was read.
    bool finish()
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_closed)
                return !m_failed;
            m_closed = true;
        }
        m_wake.notify_all();
        if (!m_failed)
            work();
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
        return !m_failed;
    }

private:
    void work()
    {
        Workspace workspace;
        for (;;) {
            Part part;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_closed || m_failed || !m_parts.empty(); });
                if (m_failed || m_parts.empty())
                    return;
                part = std::move(m_parts.front());
                m_parts.pop_front();
            }
            if (!part(workspace)) {
                m_failed = true;
                m_wake.notify_all();
                return;
            }
        }
    }

    int m_helpers;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Part> m_parts;
    bool m_closed = false;
    std::atomic<bool> m_failed = false;
};

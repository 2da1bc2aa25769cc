#pragma once

#include <algorithm>
#include <cstddef>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

// Parts of one document's long arrays, read by helper threads while the
// document's own reader goes on with the rest of the file; the reader
// takes the parts left once it is through. Each thread reads with a
// `Workspace` of its own (a parser and its buffers). One failed part stops
// the rest: the document is then read again in order.
//
// The parts of one array form a group, named by the array's storage, which
// a reader may wait for while helpers read the rest; a thread that waits
// reads parts itself meanwhile, so the wait ends even without helpers.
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

    void add(const void* group, std::vector<Part> parts)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_unread[group] += std::ptrdiff_t(parts.size());
            for (Part& part : parts)
                m_parts.push_back({group, std::move(part)});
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

    void markFailed()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_failed = true;
        }
        m_wake.notify_all();
    }

    // Whether every part of the group is read; false once any part failed.
    bool waitFor(const void* group)
    {
        return readUntil([this, group] { return unreadOf(group) == 0; });
    }

    // Whether every part is read but those of the groups `later`, which
    // the helpers leave until the others are read.
    bool waitForAllBut(const std::vector<const void*>& later)
    {
        const auto isLater = [&later](const void* group) {
            return std::find(later.begin(), later.end(), group) != later.end();
        };
        {
            const std::lock_guard lock(m_mutex);
            std::stable_partition(m_parts.begin(), m_parts.end(),
                                  [&isLater](const QueuedPart& part) { return !isLater(part.group); });
        }
        return readUntil([this, &isLater] {
            return std::all_of(m_unread.begin(), m_unread.end(),
                               [&isLater](const auto& unread) { return unread.second == 0 || isLater(unread.first); });
        });
    }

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
        work();
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
        const std::lock_guard lock(m_mutex);
        return !m_failed;
    }

private:
    struct QueuedPart {
        const void* group = nullptr;
        Part read;
    };

    std::ptrdiff_t unreadOf(const void* group) const
    {
        const auto found = m_unread.find(group);
        return found == m_unread.end() ? 0 : found->second;
    }

    // Called with the lock held and returns with it held.
    bool readTaken(std::unique_lock<std::mutex>& lock, Workspace& workspace)
    {
        QueuedPart part = std::move(m_parts.front());
        m_parts.pop_front();
        lock.unlock();
        const bool read = part.read(workspace);
        lock.lock();
        if (read)
            --m_unread[part.group];
        else
            m_failed = true;
        m_wake.notify_all();
        return read;
    }

    template <typename Done>
    bool readUntil(Done done)
    {
        std::optional<Workspace> workspace;
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_failed)
                return false;
            if (done())
                return true;
            if (m_parts.empty()) {
                m_wake.wait(lock);
                continue;
            }
            if (!workspace)
                workspace.emplace();
            readTaken(lock, *workspace);
        }
    }

    void work()
    {
        Workspace workspace;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_closed || m_failed || !m_parts.empty(); });
            if (m_failed || m_parts.empty())
                return;
            if (!readTaken(lock, workspace))
                return;
        }
    }

    int m_helpers;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QueuedPart> m_parts;
    // The parts of each group not yet read.
    std::unordered_map<const void*, std::ptrdiff_t> m_unread;
    bool m_closed = false;
    bool m_failed = false;
};

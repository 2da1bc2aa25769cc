#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The writing of a backup's text on a thread of its own while the store is
// read for the next part: jobs run one at a time in the order they are
// posted, the first starting the thread. The forms a waiting job holds are
// in memory, so posting waits while too many jobs wait; a job run is let
// go of by the next post, or by finish(). Once a job fails the rest are
// passed over. Dropping the queue waits for the jobs posted.
class BackupWriteQueue {
public:
    BackupWriteQueue() = default;
    ~BackupWriteQueue();

    BackupWriteQueue(const BackupWriteQueue&) = delete;
    BackupWriteQueue& operator=(const BackupWriteQueue&) = delete;

    // `job` says whether it succeeded.
    void post(std::function<bool()> job);
    bool failed() const { return m_failed; }
    // Waits until every job posted has run; false when one failed.
    bool finish();

    static constexpr size_t kMostWaitingJobs = 8;

private:
    void runJobs();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<bool()>> m_jobs;
    // Jobs run, kept for the posting thread to let go of.
    std::deque<std::function<bool()>> m_done;
    bool m_running = false;
    bool m_stopping = false;
    std::atomic<bool> m_failed = false;
    std::thread m_thread;
};

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Makes forms from values a reader has read, on a thread of its own, while
// the reader reads the next ones: jobs run one at a time in the order they
// are handed on. The thread starts with the first job. Values waiting to
// become forms are held in memory, so the reader waits while too many
// jobs wait. Dropping the maker waits for every job.
class BackupFormMaker {
public:
    BackupFormMaker() = default;
    ~BackupFormMaker();

    BackupFormMaker(const BackupFormMaker&) = delete;
    BackupFormMaker& operator=(const BackupFormMaker&) = delete;

    void post(std::function<void()> job);
    // Waits until every job handed on is done.
    void wait();

    static constexpr size_t kMostWaitingJobs = 8;

private:
    void runJobs();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};

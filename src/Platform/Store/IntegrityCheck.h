#pragma once

#include "Platform/Result.h"
#include "Platform/Store/SqliteConnection.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// PRAGMA quick_check of a store file on a thread and a read connection of
// its own: a shop's store takes seconds to check, and its window is up and
// usable meanwhile. Nothing may be written to the file before the verdict
// (ModelContainer::beginWrite waits for it).
class IntegrityCheck {
public:
    // Starts at once. `finished` is called on the check's thread when the
    // verdict is in. Null when the file cannot be opened a second time.
    static std::unique_ptr<IntegrityCheck> start(const QString& path, SqliteConnection::OpenMode mode,
                                                 std::function<void()> finished);
    // Stops a check still running.
    ~IntegrityCheck();
    IntegrityCheck(const IntegrityCheck&) = delete;
    IntegrityCheck& operator=(const IntegrityCheck&) = delete;

    // Blocks for at most `wait`; true once the verdict is in.
    bool waitFor(std::chrono::milliseconds wait);
    // What the check found; only once waitFor() said it is in.
    const Result<void>& verdict() const { return m_verdict; }
    // How long the check took, in milliseconds.
    qint64 elapsedMs() const { return m_elapsedMs; }

private:
    explicit IntegrityCheck(std::unique_ptr<SqliteConnection> connection);
    void run(const std::function<void()>& finished);

    std::unique_ptr<SqliteConnection> m_connection;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    Result<void> m_verdict;
    qint64 m_elapsedMs = 0;
    std::thread m_thread;
};

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// Work on a thread of its own that the caller's thread waits for, the two
// taking turns: the work offers a turn where it holds nothing the caller's
// thread may touch (between the parts of a restore), and the caller's
// thread takes one when it has something to do meanwhile (show progress,
// which lets the window paint), the work waiting until the turn ends.
// Nothing else of the caller's thread runs until the work is done.
class WorkTurns {
public:
    // The work's side: returns at once unless a turn is asked for, else
    // when it is over.
    void offer();

    // Runs `work` on a thread of its own and returns once it is done.
    // Every `interval` meanwhile, when `wanted()`, asks for a turn and runs
    // `turn` in it.
    void run(const std::function<void()>& work, const std::function<bool()>& wanted,
             const std::function<void()>& turn, std::chrono::milliseconds interval);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<bool> m_asked{false};
    bool m_parked = false;
    bool m_done = false;
};

#pragma once

#include <chrono>
#include <functional>

// Waiting on the main thread without freezing the window: each attempt
// blocks for at most one step, well under a frame, and the events that came
// meanwhile run between attempts, so the window keeps painting and timers
// keep firing. The user's own input waits until the end: nothing the user
// does can start on top of the call that is waiting.
namespace StepWait {

constexpr std::chrono::milliseconds kStep{10};
// For a wait that ends only when its attempt succeeds.
constexpr std::chrono::milliseconds kNoLimit{-1};

// Calls `attempt` until it returns true or `limit` has passed; false when
// the limit passed first.
bool until(const std::function<bool()>& attempt, std::chrono::milliseconds limit);
// Whether a wait is under way on this thread, possibly around the caller.
bool isWaiting();

}

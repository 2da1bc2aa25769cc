#pragma once

#include <coroutine>
#include <deque>

// One provider's syncs and single-item pushes, one at a time and in the
// order they asked: two runs at once would each miss the products the
// other is creating and make them again. A sync is refused while another
// sync of the provider runs or waits (syncPending()); pushes wait their
// turn. Main thread only; a waiting turn is resumed from the event loop.
class ProviderLane {
public:
    enum class Kind { Sync, Push };

    // The lane for as long as it lives; move-only.
    class Turn {
    public:
        Turn() = default;
        ~Turn() { end(); }
        Turn(Turn&& other) noexcept;
        Turn& operator=(Turn&& other) noexcept;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        friend class ProviderLane;
        Turn(ProviderLane& lane, Kind kind) : m_lane(&lane), m_kind(kind) {}
        void end();

        ProviderLane* m_lane = nullptr;
        Kind m_kind = Kind::Push;
    };

    class Awaiter {
    public:
        bool await_ready();
        void await_suspend(std::coroutine_handle<> waiting);
        Turn await_resume() { return Turn(m_lane, m_kind); }

    private:
        friend class ProviderLane;
        Awaiter(ProviderLane& lane, Kind kind) : m_lane(lane), m_kind(kind) {}

        ProviderLane& m_lane;
        Kind m_kind;
    };

    ProviderLane() = default;
    ProviderLane(const ProviderLane&) = delete;
    ProviderLane& operator=(const ProviderLane&) = delete;

    // `co_await lane.take(kind)` gives the turn once the lane is free. A
    // sync counts as pending from this call on.
    [[nodiscard]] Awaiter take(Kind kind);
    bool syncPending() const { return m_syncs > 0; }

private:
    void release(Kind kind);

    bool m_busy = false;
    int m_syncs = 0;
    std::deque<std::coroutine_handle<>> m_waiting;
};

#pragma once

#include "Platform/HttpSend.h"
#include "Services/NetworkError.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

// How the provider clients (Shopify, Square, Google Sheets) repeat a
// request: at most three retries per request, whatever the causes. A 429
// waits its Retry-After (2 s without one; past 60 s the request fails at
// once); a throttled reply waits what its caller computes; a 5xx, a time-out
// or a dropped connection is retried after 1, 2 and 4 s, but only for what
// may safely run twice. When the retries are spent the last failure, or the
// last throttled reply, is the answer, unchanged. What may not run twice
// goes out once at the HTTP layer too (httpRepeat()).
class ProviderRequestPolicy {
public:
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    using Wait = std::optional<std::chrono::milliseconds>;

    enum class Repeat {
        // Reads, and changes that set absolute values: running twice does
        // what running once does.
        Always,
        // Creations: a request that timed out or failed on the server may
        // have been applied, so only a refusal before any work (429 or a
        // throttled reply) is sent again.
        OnlyWhenRefused,
    };

    static constexpr int kMaxRetries = 3;
    static constexpr std::chrono::seconds kRetryAfterWhenAbsent{2};
    static constexpr std::chrono::seconds kLongestRetryAfter{60};

    // `sleeper` does every wait; realSleeper() waits on the event loop.
    explicit ProviderRequestPolicy(Sleeper sleeper) : m_sleeper(std::move(sleeper)) {}
    static Sleeper realSleeper();
    const Sleeper& sleeper() const { return m_sleeper; }

    // Runs `attempt` until it answers, may not be repeated or has been
    // repeated kMaxRetries times. `throttled` tells from a 2xx answer how
    // long the provider asks to wait before the same request may run; none
    // when the answer stands.
    template <typename T>
    QCoro::Task<NetworkResult<T>> send(Repeat repeat, std::function<QCoro::Task<NetworkResult<T>>()> attempt,
                                        std::function<Wait(const T&)> throttled = {}) const
    {
        for (int retry = 0;; ++retry) {
            NetworkResult<T> result = co_await attempt();
            const Wait wait = result ? (throttled ? throttled(result.value()) : Wait())
                                     : waitAfter(result.failure(), repeat, retry);
            if (!wait || retry == kMaxRetries)
                co_return result;
            co_await m_sleeper(*wait);
        }
    }

    // How each attempt goes out: one that may run twice may be sent again by
    // the HTTP layer as well; a creation goes out once, and a connection lost
    // after sending it comes back as a lost reply, never as a second send.
    static HttpSend::Repeat httpRepeat(Repeat repeat);

    // The wait before retry `retry` (from 0) after `failure`; none when the
    // request must not be sent again.
    static Wait waitAfter(const NetworkFailure& failure, Repeat repeat, int retry);

private:
    Sleeper m_sleeper;
};

/*
 * Checks when a failed provider request is sent again and how long the policy waits first. The
 * first test asks waitAfter() about single failures, where an empty wait means that the failure
 * stands. The second runs send() with a scripted request and a recorded wait in place of a real
 * one, so it can check the whole sequence without spending the time.
 */
#include "Services/Integrations/Shared/ProviderRequestPolicy.h"

#include <gtest/gtest.h>

#include <QCoroTask>

using namespace std::chrono_literals;

namespace {

using Repeat = ProviderRequestPolicy::Repeat;
using Wait = ProviderRequestPolicy::Wait;

}

TEST(ProviderRequestPolicy, WhatIsRepeatedAndAfterHowLong)
{
    const NetworkFailure timedOut = TransportError{QNetworkReply::TimeoutError, QStringLiteral("The request timed out.")};
    const NetworkFailure dropped = TransportError{QNetworkReply::RemoteHostClosedError, QStringLiteral("closed")};
    const NetworkFailure refusedTls = TransportError{QNetworkReply::SslHandshakeFailedError, QStringLiteral("TLS")};
    const NetworkFailure replyLost = TransportError{QNetworkReply::ContentReSendError, QStringLiteral("lost")};
    struct Case {
        const char* name;
        NetworkFailure failure;
        Repeat repeat;
        // Counts from 0: the retries already made before this failure.
        int retry;
        Wait wait;
    };
    // Without a time from the server, the wait doubles: 1 s, 2 s, 4 s for retry 0, 1 and 2. A
    // usable Retry-After replaces that, up to and including 60 s; beyond it the request is given
    // up. With OnlyWhenRefused a 429 is still repeated, as the server turned the request down, but
    // a 500, a time-out or a lost reply is not, because the creation may have happened and a
    // repeat could make a second one.
    const QList<Case> cases{
        {"429 of 1 s", NetworkError::rateLimited(1), Repeat::OnlyWhenRefused, 0, 1s},
        {"429 of 0.25 s", NetworkError::rateLimited(0.25), Repeat::Always, 2, 250ms},
        {"429 without Retry-After", NetworkError::rateLimited(std::nullopt), Repeat::Always, 0, 2s},
        {"429 of a negative time", NetworkError::rateLimited(-4), Repeat::Always, 0, 2s},
        {"429 of exactly a minute", NetworkError::rateLimited(60), Repeat::Always, 0, 60s},
        {"429 of an hour", NetworkError::rateLimited(3600), Repeat::Always, 0, std::nullopt},
        {"first 500", NetworkError::httpError(500, std::nullopt), Repeat::Always, 0, 1s},
        {"third 503", NetworkError::httpError(503, std::nullopt), Repeat::Always, 2, 4s},
        {"500 of a creation", NetworkError::httpError(500, std::nullopt), Repeat::OnlyWhenRefused, 0, std::nullopt},
        {"time-out", timedOut, Repeat::Always, 1, 2s},
        {"time-out of a creation", timedOut, Repeat::OnlyWhenRefused, 0, std::nullopt},
        {"dropped connection", dropped, Repeat::Always, 0, 1s},
        {"reply lost", replyLost, Repeat::Always, 0, 1s},
        {"reply of a creation lost", replyLost, Repeat::OnlyWhenRefused, 0, std::nullopt},
        {"TLS refused", refusedTls, Repeat::Always, 0, std::nullopt},
        {"404", NetworkError::httpError(404, std::nullopt), Repeat::Always, 0, std::nullopt},
        {"401", NetworkError::unauthorized(), Repeat::Always, 0, std::nullopt},
        {"no address", NetworkError::invalidURL(), Repeat::Always, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProviderRequestPolicy::waitAfter(c.failure, c.repeat, c.retry), c.wait) << c.name;
}

TEST(ProviderRequestPolicy, ThreeRetriesAtMostWhateverTheCauses)
{
    QList<std::chrono::milliseconds> waits;
    const ProviderRequestPolicy policy([&waits](std::chrono::milliseconds wait) -> QCoro::Task<> {
        waits.append(wait);
        // This statement is what makes the lambda a coroutine; it ends at once, so no time passes.
        co_return;
    });
    int attempts = 0;
    // A 500, a throttled answer, a 429, then another 500: the fourth failure stands.
    const auto result = QCoro::waitFor(policy.send<int>(
        Repeat::Always,
        [&attempts]() -> QCoro::Task<NetworkResult<int>> {
            ++attempts;
            // A successful answer whose value goes to the last callback, which asks for 700 + 0
            // ms. Throttling reported inside a success thus uses up a retry like a failure does.
            if (attempts == 2)
                co_return 0;
            if (attempts == 3)
                co_return NetworkError::rateLimited(5);
            co_return NetworkError::httpError(500, QStringLiteral("boom"));
        },
        [](const int& throttledFor) -> Wait { return std::chrono::milliseconds(700 + throttledFor); }));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.failure().description(), QStringLiteral("HTTP 500: boom"));
    EXPECT_EQ(attempts, 4);
    // Three waits for four attempts: the last failure is returned without waiting. The 5 s come
    // from the 429 itself, not from the doubling.
    EXPECT_EQ(waits, (QList<std::chrono::milliseconds>{1s, 700ms, 5s}));
}

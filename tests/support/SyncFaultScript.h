#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <mutex>
#include <random>

// The network faults of one test run of the cloud push, drawn from a seed
// one request after the other, so that a failing run can be told again:
// describe() names the seed and every fault drawn. The relay in front of
// the fake draws one for each request it takes in and hands those that are
// the server's own to the fake.
class SyncFaultScript {
public:
    enum class Fault {
        None,
        // The relay closes the connection before the request reaches the server.
        CloseBeforeReply,
        // The server applies the request; the relay closes without its reply.
        CloseAfterApplying,
        // The server applies the request and answers after the client gave up.
        HoldPastTimeout,
        // 429 with "Retry-After"; nothing applied.
        RateLimited,
        // 500; nothing applied.
        ServerError,
        // The server applies the request and lists one result twice.
        ResultTwice,
        // The server applies the request and answers 500, so the retry gets
        // its first reply replayed.
        ReplayedReply,
    };

    // Each request meets a fault with the chance `share` (0 to 1), the kind
    // drawn evenly.
    SyncFaultScript(unsigned seed, double share);

    Fault draw();
    // The fault drawn for the request the server is handling now: None when
    // it was the relay's.
    Fault takeForServer();
    // "seed 7: 1 none, 2 close-after-applying, …".
    QString describe() const;
    unsigned seed() const { return m_seed; }
    // How many requests met a fault so far.
    int faultsDrawn() const;

    static QString name(Fault fault);

private:
    unsigned m_seed;
    double m_share;
    mutable std::mutex m_mutex;
    std::mt19937 m_random;
    std::deque<Fault> m_forServer;
    QStringList m_drawn;
    int m_faults = 0;
};

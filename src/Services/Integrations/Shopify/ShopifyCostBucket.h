#pragma once

#include "Services/Integrations/Shopify/ShopifyOperation.h"
#include "Services/Integrations/Shopify/ShopifyReplies.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <utility>

// What the client knows of each store's query-cost bucket: its state as
// the last reply's throttleStatus gave it, refilling at its restore rate
// since, and what each operation cost when it last ran. A request waits
// until the bucket is estimated to cover its last cost, so the store need
// not refuse it.
class ShopifyCostBucket {
public:
    // Takes the costs of a reply of `operation` from `shop`, received `at`.
    void note(const QString& shop, ShopifyOperation operation, const ShopifyReplies::QueryCost& cost,
              const QDateTime& at);
    // A wait of the caller's sleeper, during which the clock moved by
    // `clockSeen`. A sleeper that waits on the clock is trusted to the clock
    // alone: a timer that fires early leaves the rest still to wait. One the
    // clock hardly saw (a sleeper that does not wait on the clock) counts
    // its whole wait as time passed.
    void noteSlept(std::chrono::milliseconds wait, std::chrono::milliseconds clockSeen);
    // How long `operation` should wait at `now`; zero when nothing is
    // known or the bucket covers it.
    std::chrono::milliseconds waitBefore(const QString& shop, ShopifyOperation operation, const QDateTime& now) const;

private:
    struct State {
        double available = 0;
        double maximum = 0;
        double restoreRate = 0;
        QDateTime at;
        std::chrono::milliseconds sleptBefore{0};
    };

    QHash<QString, State> m_states;
    QHash<std::pair<QString, int>, double> m_lastCosts;
    std::chrono::milliseconds m_slept{0};
};

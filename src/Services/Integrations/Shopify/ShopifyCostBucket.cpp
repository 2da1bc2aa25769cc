/*
 * Estimates how long a request must wait for its shop's bucket. note() stores the last reply's
 * figures, noteSlept() adds up sleep the clock missed, and waitBefore() combines both with the
 * time passed since.
 */
#include "Services/Integrations/Shopify/ShopifyCostBucket.h"

#include <algorithm>
#include <cmath>

void ShopifyCostBucket::note(const QString& shop, ShopifyOperation operation, const ShopifyReplies::QueryCost& cost,
                             const QDateTime& at)
{
    if (cost.requested)
        m_lastCosts.insert({shop, int(operation)}, *cost.requested);
    if (!cost.available || !cost.maximum || !cost.restoreRate || *cost.restoreRate <= 0)
        return;
    m_states.insert(shop, State{*cost.available, *cost.maximum, *cost.restoreRate, at, m_slept});
}

void ShopifyCostBucket::noteSlept(std::chrono::milliseconds wait, std::chrono::milliseconds clockSeen)
{
    // A wait of 1000 ms during which the clock moved 400 ms is added whole; at 500 ms or more
    // nothing is added.
    if (clockSeen * 2 < wait)
        m_slept += wait;
}

std::chrono::milliseconds ShopifyCostBucket::waitBefore(const QString& shop, ShopifyOperation operation,
                                                        const QDateTime& now) const
{
    const auto state = m_states.constFind(shop);
    const auto lastCost = m_lastCosts.constFind({shop, int(operation)});
    if (state == m_states.cend() || lastCost == m_lastCosts.cend())
        return std::chrono::milliseconds(0);
    const qint64 passed = state->at.msecsTo(now) + qint64((m_slept - state->sleptBefore).count());
    // Capped at the maximum, since a cost above it could never be covered and the caller's waiting
    // loop would not end.
    const double needed = std::min(*lastCost, state->maximum);
    const double estimated = std::min(state->maximum, state->available + state->restoreRate * double(passed) / 1000);
    if (estimated >= needed)
        return std::chrono::milliseconds(0);
    // With 20 available, 50 restored a second and one second passed, 70 are estimated; a cost of
    // 100 then waits 600 ms.
    return std::chrono::milliseconds(qint64(std::ceil((needed - estimated) / state->restoreRate * 1000)));
}

#include "Platform/Clock.h"

#include <atomic>
#include <mutex>

namespace {

// Workers read the clock while a test may swap it; the provider is copied out
// under the lock and called outside it.
std::mutex providerMutex;
std::function<QDateTime()> currentProvider;
// Lets the usual case, the system clock, skip the lock.
std::atomic<bool> hasProvider = false;

} // namespace

QDateTime Clock::now()
{
    if (!hasProvider.load(std::memory_order_acquire))
        return QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch(), Qt::UTC);
    std::function<QDateTime()> provider;
    {
        const std::lock_guard lock(providerMutex);
        provider = currentProvider;
    }
    const QDateTime time = provider ? provider() : QDateTime::currentDateTimeUtc();
    return QDateTime::fromMSecsSinceEpoch(time.toMSecsSinceEpoch(), Qt::UTC);
}

void Clock::setNowProvider(std::function<QDateTime()> provider)
{
    const std::lock_guard lock(providerMutex);
    currentProvider = std::move(provider);
    hasProvider.store(bool(currentProvider), std::memory_order_release);
}

void Clock::reset()
{
    setNowProvider(nullptr);
}

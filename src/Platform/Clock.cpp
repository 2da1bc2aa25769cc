#include "Platform/Clock.h"

#include <mutex>

namespace {

// Workers read the clock while a test may swap it; the provider is copied out
// under the lock and called outside it.
std::mutex providerMutex;
std::function<QDateTime()> currentProvider;

} // namespace

QDateTime Clock::now()
{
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
}

void Clock::reset()
{
    setNowProvider(nullptr);
}

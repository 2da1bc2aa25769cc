/*
 * Lets callers that arrive during a token renewal wait on a shared record of it and get the token
 * it settles with.
 */
#include "Services/Integrations/OAuth/ProviderTokenRefresh.h"

#include "Services/Account/SupabaseAuthService.h"

#include <QCoroSignal>

ProviderTokenRefresh::ProviderTokenRefresh() = default;

ProviderTokenRefresh::~ProviderTokenRefresh() = default;

QCoro::Task<QString> ProviderTokenRefresh::wait()
{
    // Keeps the record alive after run() has dropped it from m_running.
    const std::shared_ptr<SharedTokenRefresh> running = m_running;
    if (!running->outcome)
        co_await qCoro(running.get(), &SharedTokenRefresh::settled);
    QString token = running->outcome->value();
    co_return token;
}

QCoro::Task<QString> ProviderTokenRefresh::run(std::function<QCoro::Task<QString>()> renew)
{
    const std::shared_ptr<SharedTokenRefresh> running = std::make_shared<SharedTokenRefresh>();
    m_running = running;
    QString token = co_await renew();
    // Cleared before settle(), so a waiter woken by it no longer finds this renewal running.
    if (m_running == running)
        m_running.reset();
    running->settle(token);
    co_return token;
}

#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class SharedTokenRefresh;

// One renewal of a provider's direct-mode access token at a time. A caller
// arriving while one runs waits for it and gets the token it ends with,
// rather than the stored one it is replacing, which may have expired.
// Main thread only.
class ProviderTokenRefresh {
public:
    ProviderTokenRefresh();
    ~ProviderTokenRefresh();
    ProviderTokenRefresh(const ProviderTokenRefresh&) = delete;
    ProviderTokenRefresh& operator=(const ProviderTokenRefresh&) = delete;

    bool isRunning() const { return m_running != nullptr; }
    // The token the running renewal ends with. Only while isRunning().
    QCoro::Task<QString> wait();
    // Runs `renew`, whose token is then every waiter's. `renew` must not be
    // a coroutine lambda: it returns the task of a call that holds what it
    // needs.
    QCoro::Task<QString> run(std::function<QCoro::Task<QString>()> renew);

private:
    std::shared_ptr<SharedTokenRefresh> m_running;
};

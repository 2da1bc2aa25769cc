/*
 * A send() puts its value in m_waiting and starts the run() coroutine unless one is already
 * looping. run() sends what it finds there until the slot stays empty, then emits drained, which
 * wakes settled(). The map in of() holds weak pointers, so it finds a living sender without
 * keeping it alive.
 */
#include "Views/Settings/Integrations/GoogleConfigSender.h"

#include "Services/Integrations/IntegrationService.h"

#include <QCoroSignal>
#include <QHash>

#include <utility>

GoogleConfigSender::GoogleConfigSender(IntegrationService& service) : m_service(service) {}

std::shared_ptr<GoogleConfigSender> GoogleConfigSender::of(IntegrationService& service)
{
    static QHash<const IntegrationService*, std::weak_ptr<GoogleConfigSender>> senders;
    std::shared_ptr<GoogleConfigSender> sender = senders.value(&service).lock();
    if (!sender) {
        sender = std::make_shared<GoogleConfigSender>(service);
        senders.insert(&service, sender);
        // A service made later at the same address is another service: it
        // never inherits a sender still waiting on this one's request.
        QObject::connect(&service, &QObject::destroyed, sender.get(),
                         [key = &service] { senders.remove(key); });
    }
    return sender;
}

void GoogleConfigSender::send(const ProviderConfigDTO& config)
{
    m_waiting = config;
    if (!m_sending)
        run(shared_from_this());
}

QCoro::Task<> GoogleConfigSender::run(std::shared_ptr<GoogleConfigSender> sender)
{
    sender->m_sending = true;
    while (sender->m_waiting) {
        // The slot is emptied before the wait, so a newer value put there meanwhile survives: with
        // A under way, B then C leaves only C to send.
        const ProviderConfigDTO next = *std::exchange(sender->m_waiting, std::nullopt);
        co_await sender->m_service.updateConfig(QStringLiteral("google"), next);
    }
    sender->m_sending = false;
    Q_EMIT sender->drained();
}

QCoro::Task<> GoogleConfigSender::settled(std::shared_ptr<GoogleConfigSender> sender)
{
    // Tested again after each wake, since another listener of drained may have started a new
    // send().
    while (sender->m_sending)
        co_await qCoro(sender.get(), &GoogleConfigSender::drained);
}

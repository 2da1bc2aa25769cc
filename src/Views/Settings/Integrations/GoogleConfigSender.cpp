#include "Views/Settings/Integrations/GoogleConfigSender.h"

#include "Services/Integrations/IntegrationService.h"

#include <QCoroSignal>
#include <QHash>

#include <utility>

GoogleConfigSender::GoogleConfigSender(IntegrationService& service) : m_service(service) {}

std::shared_ptr<GoogleConfigSender> GoogleConfigSender::of(IntegrationService& service)
{
    // Never destroyed: the shared service ends after the statics, and its
    // end still takes its entry out.
    static auto& senders = *new QHash<const IntegrationService*, std::weak_ptr<GoogleConfigSender>>();
    std::shared_ptr<GoogleConfigSender> sender = senders.value(&service).lock();
    if (!sender) {
        sender = std::make_shared<GoogleConfigSender>(service);
        senders.insert(&service, sender);
        // A sending cut off by the service's end never drains: a later
        // service at the same address must not queue behind it.
        QObject::connect(&service, &QObject::destroyed, [key = &service] { senders.remove(key); });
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
        const ProviderConfigDTO next = *std::exchange(sender->m_waiting, std::nullopt);
        co_await sender->m_service.updateConfig(QStringLiteral("google"), next);
    }
    sender->m_sending = false;
    Q_EMIT sender->drained();
}

QCoro::Task<> GoogleConfigSender::settled(std::shared_ptr<GoogleConfigSender> sender)
{
    while (sender->m_sending)
        co_await qCoro(sender.get(), &GoogleConfigSender::drained);
}

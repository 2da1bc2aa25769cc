#pragma once

#include "Services/Integrations/Records/ProviderConfigDTO.h"

#include <QObject>

#include <QCoroTask>

#include <memory>
#include <optional>

class IntegrationService;

// Hands Google's sheet settings to the integration service one request at
// a time. A value given while one is on its way waits, replacing any older
// one still waiting, so the service always ends with the newest and no
// slow answer can put an older one after it. The sending outlives the page
// that started it.
class GoogleConfigSender : public QObject, public std::enable_shared_from_this<GoogleConfigSender> {
    Q_OBJECT

public:
    explicit GoogleConfigSender(IntegrationService& service);

    // The service's one sender while anything holds it: a page opened again,
    // or a second page, queues behind what an earlier one is still sending.
    static std::shared_ptr<GoogleConfigSender> of(IntegrationService& service);

    void send(const ProviderConfigDTO& config);
    bool isSending() const { return m_sending; }
    // Finishes once nothing is on its way or waiting.
    static QCoro::Task<> settled(std::shared_ptr<GoogleConfigSender> sender);

Q_SIGNALS:
    void drained();

private:
    static QCoro::Task<> run(std::shared_ptr<GoogleConfigSender> sender);

    IntegrationService& m_service;
    std::optional<ProviderConfigDTO> m_waiting;
    bool m_sending = false;
};

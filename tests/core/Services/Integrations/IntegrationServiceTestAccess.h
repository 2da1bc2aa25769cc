#pragma once

#include "Services/Integrations/IntegrationService.h"

// The service's own steps that its later operations build on, reached
// directly so each can be tested before those operations exist.
class IntegrationServiceTestAccess {
public:
    explicit IntegrationServiceTestAccess(IntegrationService& service) : m_service(service) {}

    QCoro::Task<std::optional<QString>> refreshGoogleTokenIfNeeded() { return m_service.refreshGoogleTokenIfNeeded(); }
    QCoro::Task<std::optional<QString>> refreshSquareTokenIfNeeded() { return m_service.refreshSquareTokenIfNeeded(); }
    QCoro::Task<ProviderToken> resolveProviderToken(const QString& provider)
    {
        return m_service.resolveProviderToken(provider);
    }
    std::optional<ProviderConfigDTO> getDirectConfig(const QString& provider) const
    {
        return m_service.getDirectConfig(provider);
    }
    std::optional<QString> chosenSquareLocation() const { return m_service.chosenSquareLocation(); }

    // The state and verifier the provider's direct attempt holds.
    std::optional<QString> stateNonce(const QString& provider) const
    {
        const auto attempt = m_service.m_directAttempts.find(provider);
        return attempt == m_service.m_directAttempts.end() ? std::nullopt : attempt->second.stateNonce;
    }
    std::optional<QString> codeVerifier(const QString& provider) const
    {
        const auto attempt = m_service.m_directAttempts.find(provider);
        return attempt == m_service.m_directAttempts.end() ? std::nullopt : attempt->second.codeVerifier;
    }

private:
    IntegrationService& m_service;
};

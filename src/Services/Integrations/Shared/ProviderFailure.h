#pragma once

#include "Platform/Outcome.h"
#include "Services/Integrations/Shared/ProviderReplyError.h"
#include "Services/NetworkError.h"

#include <variant>

// Why a call of a provider client has no result: the HTTP client's failure
// as it came (a status, the transport, an address), or the provider's
// answer refused or unreadable. Callers tell provider refusals
// (providerError()) from the rest to choose their message.
class ProviderFailure {
public:
    // No reply yet.
    ProviderFailure() : m_failure(NetworkFailure(NetworkError::noData())) {}
    ProviderFailure(NetworkFailure failure) : m_failure(std::move(failure)) {}
    ProviderFailure(NetworkError error) : m_failure(NetworkFailure(std::move(error))) {}
    ProviderFailure(TransportError error) : m_failure(NetworkFailure(std::move(error))) {}
    ProviderFailure(Error error) : m_failure(NetworkFailure(std::move(error))) {}
    ProviderFailure(OAuthError error) : m_failure(std::move(error)) {}
    ProviderFailure(IntegrationHTTPError error) : m_failure(std::move(error)) {}
    ProviderFailure(const ProviderReplyError& error);

    // Null for the other kinds.
    const NetworkFailure* networkFailure() const { return std::get_if<NetworkFailure>(&m_failure); }
    const OAuthError* oauthError() const { return std::get_if<OAuthError>(&m_failure); }
    const IntegrationHTTPError* providerError() const { return std::get_if<IntegrationHTTPError>(&m_failure); }
    QString description() const;

private:
    std::variant<NetworkFailure, OAuthError, IntegrationHTTPError> m_failure;
};

// A provider client's value of type T, or why there is none.
template <typename T>
using ProviderResult = Outcome<T, ProviderFailure>;

/*
 * Converts a reply error by building the failure its alternative would give and taking over that
 * one's variant, so a plain Error ends up as a NetworkFailure.
 */
#include "Services/Integrations/Shared/ProviderFailure.h"

ProviderFailure::ProviderFailure(const ProviderReplyError& error)
    : m_failure(std::visit([](const auto& alternative) { return ProviderFailure(alternative).m_failure; }, error))
{
}

QString ProviderFailure::description() const
{
    if (const NetworkFailure* failure = networkFailure())
        return failure->description();
    if (const OAuthError* error = oauthError())
        return error->errorDescription();
    // With the other two alternatives ruled out, this pointer is not null.
    return providerError()->errorDescription();
}

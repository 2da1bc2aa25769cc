/*
 * Tries the refusal, then the OAuthError; that leaves Error as the one alternative std::get can
 * meet.
 */
#include "Services/Integrations/Shared/ProviderReplyError.h"

QString providerReplyErrorDescription(const ProviderReplyError& error)
{
    if (const auto* refusal = std::get_if<IntegrationHTTPError>(&error))
        return refusal->errorDescription();
    if (const auto* unusable = std::get_if<OAuthError>(&error))
        return unusable->errorDescription();
    return std::get<Error>(error).message;
}

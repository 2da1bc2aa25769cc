#pragma once

#include "Platform/Result.h"
#include "Services/Integrations/IntegrationHTTPError.h"
#include "Services/Integrations/OAuth/OAuthError.h"

#include <variant>

// Why a provider's answer, read as it came, gives no result: the provider
// refused (an IntegrationHTTPError), the client met a reply it cannot use
// (the OAuthError its Part names) or the bytes are no JSON (the JSON
// reader's words).
using ProviderReplyError = std::variant<IntegrationHTTPError, OAuthError, Error>;

// What a user reads of it.
QString providerReplyErrorDescription(const ProviderReplyError& error);

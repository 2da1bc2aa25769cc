#pragma once

#include "Platform/JsonReply.h"
#include "Services/Integrations/Shared/ProviderFailure.h"

#include <QByteArray>

#include <utility>

// A provider's JSON reply read as T, its keys as sent; one that does not
// read fails as the HTTP client's decoding failure, in the decoder's words.
template <typename T>
ProviderResult<T> decodedProviderReply(const QByteArray& body)
{
    Result<T> decoded = JsonReply::decode<T>(body, JsonReply::Keys::AsSent);
    if (!decoded)
        return NetworkError::decodingError(decoded.error().message);
    return std::move(decoded).value();
}

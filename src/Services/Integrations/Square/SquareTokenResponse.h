#pragma once

#include "Platform/JsonReplyReader.h"

#include <QString>

#include <optional>

// Square's token endpoint's answer to a code exchange or a refresh. The
// expiry times stay the text Square writes.
struct SquareTokenResponse {
    QString accessToken;
    std::optional<QString> refreshToken;
    std::optional<QString> merchantId;
    std::optional<QString> expiresAt;
    std::optional<QString> refreshTokenExpiresAt;

    static SquareTokenResponse decode(JsonReplyReader& reader)
    {
        SquareTokenResponse response;
        response.accessToken = reader.text("accessToken");
        response.refreshToken = reader.optionalText("refreshToken");
        response.merchantId = reader.optionalText("merchantId");
        response.expiresAt = reader.optionalText("expiresAt");
        response.refreshTokenExpiresAt = reader.optionalText("refreshTokenExpiresAt");
        return response;
    }
};

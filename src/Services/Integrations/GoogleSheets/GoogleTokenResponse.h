#pragma once

#include "Platform/JsonReplyReader.h"

#include <QString>

#include <optional>

// Google's OAuth 2.0 token endpoint's answer to a code exchange or a refresh.
struct GoogleTokenResponse {
    QString accessToken;
    std::optional<QString> refreshToken;
    // Seconds from now.
    std::optional<qint64> expiresIn;
    std::optional<QString> tokenType;

    static GoogleTokenResponse decode(JsonReplyReader& reader)
    {
        GoogleTokenResponse response;
        response.accessToken = reader.text("accessToken");
        response.refreshToken = reader.optionalText("refreshToken");
        response.expiresIn = reader.optionalInteger("expiresIn");
        response.tokenType = reader.optionalText("tokenType");
        return response;
    }
};

#pragma once

#include "Platform/JsonReplyReader.h"

#include <QString>

// A shop's answer to the exchange of an authorization code at
// "/admin/oauth/access_token".
struct ShopifyTokenResponse {
    QString accessToken;

    static ShopifyTokenResponse decode(JsonReplyReader& reader) { return {reader.text("accessToken")}; }
};

#pragma once

#include "Platform/JsonReplyReader.h"

#include <QMap>
#include <QString>

#include <optional>

// A provider's current token as the relay hands it out. The keys of
// `config` stay as the relay sends them: the Shopify shop domain is under
// "shop_domain".
struct ProviderTokenDTO {
    QString accessToken;
    std::optional<QString> refreshToken;
    std::optional<QMap<QString, QString>> config;

    static ProviderTokenDTO decode(JsonReplyReader& reader)
    {
        ProviderTokenDTO token;
        token.accessToken = reader.text("accessToken");
        token.refreshToken = reader.optionalText("refreshToken");
        if (reader.object("config", false))
            token.config = reader.textMap("config");
        return token;
    }
};

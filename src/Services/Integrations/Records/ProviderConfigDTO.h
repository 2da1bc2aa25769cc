#pragma once

#include "Platform/JsonReplyReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A provider's settings as the backend keeps them: the sheet for Google
// Sheets, location and merchant for Square, location and shop domain for
// Shopify. `locationId` names the store location that stock counts go to.
struct ProviderConfigDTO {
    std::optional<QString> sheetId;
    std::optional<QString> sheetName;
    std::optional<QString> locationId;
    std::optional<QString> merchantId;
    std::optional<QString> shopDomain;

    static ProviderConfigDTO decode(JsonReplyReader& reader);
    // The members present, under their camel-case names ("shopDomain"),
    // absent ones left out.
    JsonReplyReader::Json toJson() const;
    QByteArray encoded() const;

    bool operator==(const ProviderConfigDTO&) const = default;
};

#pragma once

#include <QString>

#include <optional>

// A provider's settings as the backend keeps them. `locationId` names the
// store location that stock counts go to.
struct ProviderConfigDTO {
    std::optional<QString> sheetId;
    std::optional<QString> sheetName;
    std::optional<QString> locationId;
    std::optional<QString> merchantId;
    std::optional<QString> shopDomain;

    bool operator==(const ProviderConfigDTO&) const = default;
};

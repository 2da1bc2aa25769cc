#pragma once

#include <QString>

#include <optional>

// A provider's access token as an operation finds it, with the Shopify shop
// it belongs to when one is known. An empty token: none is available.
struct ProviderToken {
    QString token;
    std::optional<QString> shopDomain;

    bool operator==(const ProviderToken&) const = default;
};

#pragma once

#include <QString>

#include <optional>

// One store location of Shopify or Square.
struct LocationDTO {
    QString id;
    std::optional<QString> name;
    std::optional<QString> status;

    bool operator==(const LocationDTO&) const = default;
};

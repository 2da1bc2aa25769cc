#pragma once

#include "Platform/JsonReplyReader.h"

#include <QString>

#include <optional>

// A remote item (a Shopify product, a Square catalog item) the user keeps
// out of the import previews, named by the provider's id; `name` is only
// shown.
struct ExclusionDTO {
    QString externalId;
    std::optional<QString> name;

    static ExclusionDTO decode(JsonReplyReader& reader);
    // {"externalId", "name"}, "name" left out when absent.
    JsonReplyReader::Json toJson() const;

    bool operator==(const ExclusionDTO&) const = default;
};

#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Integrations/Records/ProviderConfigDTO.h"

#include <QString>

#include <optional>

// One provider's connection as the backend's integration relay sees it.
struct ProviderStatusDTO {
    bool connected = false;
    // Left as the relay writes it.
    std::optional<QString> expiresAt;
    std::optional<ProviderConfigDTO> config;

    static ProviderStatusDTO decode(JsonReplyReader& reader)
    {
        ProviderStatusDTO status;
        status.connected = reader.flag("connected");
        status.expiresAt = reader.optionalText("expiresAt");
        status.config = reader.optionalRecord<ProviderConfigDTO>("config");
        return status;
    }
};

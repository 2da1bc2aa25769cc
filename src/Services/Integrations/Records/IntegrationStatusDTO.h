#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Integrations/Records/ProviderStatusDTO.h"

// The relay's status of the three connections; a reply without one of them
// is no status at all.
struct IntegrationStatusDTO {
    ProviderStatusDTO google;
    ProviderStatusDTO square;
    ProviderStatusDTO shopify;

    static IntegrationStatusDTO decode(JsonReplyReader& reader)
    {
        IntegrationStatusDTO status;
        status.google = reader.record<ProviderStatusDTO>("google");
        status.square = reader.record<ProviderStatusDTO>("square");
        status.shopify = reader.record<ProviderStatusDTO>("shopify");
        return status;
    }
};

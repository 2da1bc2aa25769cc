#include "Platform/DiscoveryBackend.h"

#include "Platform/AvahiDiscoveryBackend.h"

std::unique_ptr<DiscoveryBackend> DiscoveryBackend::makeDefault()
{
    return std::make_unique<AvahiDiscoveryBackend>();
}

#pragma once

#include "FakeSquare.h"
#include "BenchIntegrationService.h"

// An integration service in direct mode whose Square is the fake `square`:
// its access token stored and its one location, "L1", chosen.
struct SquareBenchService : BenchIntegrationService {
    static constexpr const char* kLocation = "L1";

    SquareBenchService(FakeSquare& square, ModelContainer& container);
};

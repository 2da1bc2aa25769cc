#include "SquareBenchService.h"

#include "Platform/UserDefaults.h"

namespace {

IntegrationEndpoints squareEndpoints(const FakeSquare& square)
{
    IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
    endpoints.squareProductionURL = square.baseUrl();
    endpoints.squareSandboxURL = square.baseUrl();
    return endpoints;
}

}

SquareBenchService::SquareBenchService(FakeSquare& square, ModelContainer& container)
    : BenchIntegrationService(squareEndpoints(square), container)
{
    square.addLocation({{"id", kLocation}, {"name", "Workshop"}, {"status", "ACTIVE"}});
    UserDefaults::store().setValue(QStringLiteral("direct.square.locationId"), QString::fromLatin1(kLocation));
    keychain.setProviderToken(QStringLiteral("square"), QStringLiteral("accessToken"),
                              QString::fromLatin1(FakeSquare::kToken));
}

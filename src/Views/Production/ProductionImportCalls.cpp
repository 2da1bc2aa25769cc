#include "Views/Production/ProductionImportCalls.h"

namespace {

// Free coroutines: their frames hold the service, so they outlive the calls
// object that started them.
QCoro::Task<ProductionImportCalls::Preview> fetchFrom(IntegrationService* service)
{
    // An error left by an earlier run must not pass for this fetch's.
    service->setErrorMessage(QStringLiteral("google"), std::nullopt);
    QList<ProductionImportCalls::Group> groups = co_await service->fetchProductionPreview();
    co_return ProductionImportCalls::Preview{std::move(groups), service->errorMessage()};
}

}

ProductionImportCalls ProductionImportCalls::over(IntegrationService& service)
{
    return {
        [&service] { return fetchFrom(&service); },
        [&service](QList<Group> groups) { return service.importProductionUnits(std::move(groups)); },
    };
}

#pragma once

#include "Services/Integrations/IntegrationService.h"

#include <QCoroTask>

#include <functional>
#include <optional>

// What the production screen asks of the integration service to preview and
// import units; tests hand it fakes.
struct ProductionImportCalls {
    using Group = IntegrationService::WorksheetImportGroup;

    // The groups read, or why reading failed.
    struct Preview {
        QList<Group> groups;
        std::optional<QString> errorMessage;
    };

    std::function<QCoro::Task<Preview>()> fetchProductionPreview;
    std::function<QCoro::Task<SyncResult>(QList<Group> groups)> importProductionUnits;

    // The given service's fetch, reporting the error it sets during that
    // fetch only, and its import.
    static ProductionImportCalls over(IntegrationService& service);
    static ProductionImportCalls shared() { return over(IntegrationService::shared()); }
};

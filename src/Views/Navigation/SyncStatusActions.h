#pragma once

#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/SyncDirection.h"
#include "Services/Sync/SyncResult.h"

#include <QString>

#include <QCoroTask>

#include <functional>

class ModelContext;
class QWidget;
class SyncManager;

// The calls behind the sync status bar's pills. Tests set the ones they
// watch; withDefaults() fills the others.
struct SyncStatusActions {
    using ProviderSync = std::function<QCoro::Task<SyncResult>(QString provider, SyncDirection direction,
                                                               IntegrationService::ItemProgress onItemProgress)>;
    using IntegrationRun = std::function<QCoro::Task<SyncResult>(QString provider, SyncDirection direction)>;
    using CloudRun = std::function<QCoro::Task<SyncResult>()>;
    using ProviderPreview = std::function<QCoro::Task<>(QString provider)>;
    using AllPreview = std::function<QCoro::Task<>()>;

    // One provider sync run directly, a step of "Push All".
    ProviderSync syncProvider;
    IntegrationRun performIntegrationSync;
    CloudRun performCloudSync;
    ProviderPreview loadPullPreview;
    AllPreview loadPullPreviewAll;
    // Opens the conflict sheet over `parent`.
    std::function<void(QWidget* parent)> resolveConflicts = {};

    // The empty members become the shared integration service's sync,
    // `manager`'s runs and previews, and the conflict sheet over the shared
    // cloud sync service; cloud sync and the resolutions read and write
    // through `modelContext`, or the main context of the manager's
    // container. The manager outlives the actions.
    SyncStatusActions withDefaults(SyncManager& manager, ModelContext* modelContext) const;
};

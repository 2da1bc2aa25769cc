#include "Views/Navigation/SyncStatusActions.h"

#include "Platform/Store/ModelContainer.h"
#include "Services/Sync/SyncManager.h"

namespace {

QCoro::Task<SyncResult> cloudSyncThrough(SyncManager& manager, ModelContext* modelContext)
{
    if (!modelContext && manager.modelContainer())
        modelContext = &manager.modelContainer()->mainContext();
    if (!modelContext)
        co_return SyncResult::failure(QStringLiteral("Cloud"), QStringLiteral("Model container not available"));
    co_return co_await manager.performCloudSync(*modelContext);
}

} // namespace

SyncStatusActions SyncStatusActions::withDefaults(SyncManager& manager, ModelContext* modelContext) const
{
    SyncStatusActions actions = *this;
    if (!actions.syncProvider) {
        actions.syncProvider = [](QString provider, SyncDirection direction,
                                  IntegrationService::ItemProgress onItemProgress) {
            return IntegrationService::shared().sync(std::move(provider), direction, std::move(onItemProgress));
        };
    }
    if (!actions.performIntegrationSync) {
        actions.performIntegrationSync = [&manager](QString provider, SyncDirection direction) {
            return manager.performIntegrationSync(std::move(provider), direction);
        };
    }
    if (!actions.performCloudSync)
        actions.performCloudSync = [&manager, modelContext] { return cloudSyncThrough(manager, modelContext); };
    if (!actions.loadPullPreview)
        actions.loadPullPreview = [&manager](QString provider) { return manager.loadPullPreview(std::move(provider)); };
    if (!actions.loadPullPreviewAll)
        actions.loadPullPreviewAll = [&manager] { return manager.loadPullPreviewAll(); };
    return actions;
}

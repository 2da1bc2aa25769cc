/*
 * Completes a set of replaceable sync actions: one already set is kept, an empty one gets a
 * default that goes to the manager or a shared service. The defaults hold the manager by reference
 * and the context as a plain pointer, so both have to outlive the returned actions. Without a
 * given context, the manager's container is asked at each call, so a container that appears later
 * is still found.
 */
#include "Views/Navigation/SyncStatusActions.h"

#include "Platform/Store/ModelContainer.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/PendingConflictsSheet.h"

namespace {

ModelContext* contextOf(SyncManager& manager, ModelContext* modelContext)
{
    // A given context wins; the result is null when there is neither a context nor a container.
    if (!modelContext && manager.modelContainer())
        return &manager.modelContainer()->mainContext();
    return modelContext;
}

// As a free coroutine it keeps its parameters in its own frame, whereas the captures of a
// coroutine lambda would be lost if the lambda were destroyed while suspended.
QCoro::Task<SyncResult> cloudSyncThrough(SyncManager& manager, ModelContext* modelContext)
{
    modelContext = contextOf(manager, modelContext);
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
    if (!actions.resolveConflicts) {
        actions.resolveConflicts = [&manager, modelContext](QWidget* parent) {
            // With no context to be had, no sheet opens and nothing is reported.
            if (ModelContext* context = contextOf(manager, modelContext))
                PendingConflictsSheet::present(parent, *context, APISyncService::shared(), manager);
        };
    }
    return actions;
}

/*
 * Runs the provider pushes after a save as one coroutine, then the push to linked items. Each step
 * waits for the one before and first checks that the record can still be read. A failed push is
 * reported and the next one still runs.
 */
#include "Views/Inventory/InventoryItemPush.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

namespace {

// The item is owned by its context; a run that outlives the context (a
// closed test store) stops instead of reading a freed record.
bool stillThere(const QPointer<ModelContext>& context, const QBInventoryItem* item)
{
    // The context is tested first, so the item is not touched once its owner is gone.
    return context && !item->isDeleted();
}

}

InventoryItemPush::Integration InventoryItemPush::Integration::shared()
{
    return {
        [](QBInventoryItem* item, QString provider) {
            return IntegrationService::shared().pushSingleItem(item, std::move(provider));
        },
        [](QBInventoryItem* item) { return IntegrationService::shared().propagateAndPushLinkedItems(item); },
    };
}

QCoro::Task<> InventoryItemPush::run(QBInventoryItem* item, Switches switches, SyncManager& manager,
                                     Integration integration, QPointer<ToastManager> toasts)
{
    // Taken before the first wait; the pointer turns null by itself when the context is destroyed.
    const QPointer<ModelContext> context = item->modelContext();
    SyncHold hold;
    if (switches.any()) {
        hold = manager.takeHold();
        manager.setSyncProgress(0);
        manager.setCurrentOperation(QStringLiteral("Syncing ") + item->name() + QStringLiteral("..."));
    }
    const std::pair<bool, const char*> pushes[] = {
        {switches.google, "google"},
        {switches.square, "square"},
        {switches.shopify, "shopify"},
    };
    for (const auto& [on, provider] : pushes) {
        // Asked again for each provider, since the context may close or the item be deleted during
        // the previous wait.
        if (!on || !stillThere(context, item))
            continue;
        const SyncResult result = co_await integration.pushSingleItem(item, QString::fromLatin1(provider));
        if (!result.success && toasts)
            toasts->show(result.summary(), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
    }
    if (stillThere(context, item))
        co_await integration.propagateAndPushLinkedItems(item);
    // Reached also when the record went away midway, so the progress does not stay at "Syncing".
    hold.release([](SyncManager& idle) {
        idle.setSyncProgress(1.0);
        idle.setCurrentOperation(std::nullopt);
    });
}

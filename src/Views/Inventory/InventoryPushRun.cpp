#include "Views/Inventory/InventoryPushRun.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Manager/SyncManager.h"

namespace InventoryPushRun {

QCoro::Task<> run(QPointer<ModelContext> context, QList<PersistentIdentifier> items, bool pushFlag, bool propagate,
                  SyncManager& manager, InventoryItemPush::Integration integration)
{
    const QPointer<SyncManager> syncManager = &manager;
    // Held also when only the linked items follow: their pushes are pushes,
    // and a sync started meanwhile would send them a second time.
    SyncHold hold;
    if (pushFlag || propagate)
        hold = manager.takeHold();
    if (pushFlag) {
        manager.setSyncProgress(0);
        manager.setCurrentOperation(QStringLiteral("Syncing %1 items...").arg(items.size()));
    }
    const auto current = [&](const PersistentIdentifier& identity) -> QBInventoryItem* {
        if (!context)
            return nullptr;
        auto* item = static_cast<QBInventoryItem*>(context->object(identity));
        return item && !item->isDeleted() ? item : nullptr;
    };
    const std::pair<bool (QBInventoryItem::*)() const, const char*> pushes[] = {
        {&QBInventoryItem::syncToGoogle, "google"},
        {&QBInventoryItem::syncToSquare, "square"},
        {&QBInventoryItem::syncToShopify, "shopify"},
    };
    for (qsizetype at = 0; at < items.size(); ++at) {
        QBInventoryItem* item = current(items[at]);
        if (!item)
            continue;
        if (pushFlag && syncManager) {
            syncManager->setSyncProgress(double(at) / double(items.size()));
            syncManager->setCurrentOperation(QStringLiteral("Syncing ") + item->name() + QStringLiteral("..."));
        }
        for (const auto& [switchedOn, provider] : pushes) {
            item = current(items[at]);
            if (item && (item->*switchedOn)())
                co_await integration.pushSingleItem(item, QString::fromLatin1(provider));
        }
        if (propagate) {
            if ((item = current(items[at])))
                co_await integration.propagateAndPushLinkedItems(item);
        }
    }
    // Without `pushFlag` the run showed nothing, so it has nothing to put at rest.
    hold.release([pushFlag](SyncManager& idle) {
        if (!pushFlag)
            return;
        idle.setSyncProgress(1.0);
        idle.setCurrentOperation(std::nullopt);
    });
}

}

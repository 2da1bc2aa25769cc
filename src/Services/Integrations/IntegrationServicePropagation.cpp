#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Models/SyncStatus.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/IntegrationLogger.h"

namespace {

// The wholesale items sold from `source`, those marked deleted left out.
QList<QBInventoryItem*> liveWholesaleItemsOf(const QBInventoryItem& source)
{
    QList<QBInventoryItem*> items = source.wholesaleLinkedFrom();
    items.removeIf([](const QBInventoryItem* item) {
        return !item->isWholesale() || item->isDeleted() || item->syncStatus() == SyncStatus::Deleted;
    });
    return items;
}

// The propagation follows a save the user already saw succeed, so its own
// failure has no screen to go to: it is logged, and nothing follows it.
bool savedPropagation(ModelContext& context, const char* followers)
{
    const Result<void> saved = context.save();
    if (saved)
        return true;
    context.rollback();
    qCWarning(integrationLogger).noquote() << "Saving the" << followers << "failed:" << saved.error().message;
    return false;
}

}

QCoro::Task<> IntegrationService::propagateAndPushLinkedItems(QBInventoryItem* item)
{
    if (!m_container || !item)
        co_return;
    const PersistentIdentifier identity = item->persistentModelID();
    // The values last saved, never the caller's unsaved edits.
    ModelContext context(*m_container);
    QBInventoryItem* source = inventoryItem(context, identity);
    if (!source)
        co_return;

    if (const std::optional<QString> key = source->internalSku(); key && !key->isEmpty()) {
        QList<QBInventoryItem*> linked = itemsLinkedTo(context, *key);
        // An item naming its own internal SKU is the source: it was pushed by the caller.
        linked.removeOne(source);
        if (!linked.isEmpty()) {
            for (QBInventoryItem* each : std::as_const(linked))
                takeLinkedValues(*each, *source);
            // The pushes send what the store holds: after a failed save
            // they would send the old values as if they were the new ones.
            if (!savedPropagation(context, "linked imports"))
                co_return;
            for (QBInventoryItem* each : std::as_const(linked)) {
                if (each->isShopifyImport() && each->syncToShopify())
                    co_await pushSingleItem(each, QStringLiteral("shopify"));
                if (each->isSquareImport() && each->syncToSquare())
                    co_await pushSingleItem(each, QStringLiteral("square"));
            }
        }
    }

    const QList<QBInventoryItem*> wholesale = liveWholesaleItemsOf(*source);
    if (wholesale.isEmpty())
        co_return;
    for (QBInventoryItem* each : wholesale) {
        each->setQuantity(source->quantity());
        each->setUnitCost(source->unitCost());
        each->setCategory(source->category());
        each->setSubcategory(source->subcategory());
        each->setType(source->type());
        each->markModified();
    }
    savedPropagation(context, "wholesale items");
}

#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSyncConfig.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/Integrations/ImportMatch.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Integrations/Shared/ProviderStockChange.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/Integrations/Shopify/ShopifyVariant.h"
#include "Services/Integrations/Square/SquareRequests.h"
#include "Services/Integrations/Square/SquareStockCount.h"

namespace {

using PreviewRow = ImportPreviewItem;

// The stock after an import: the local count moves by the remote count's
// change since the baseline (importedQuantity()), and the remote count
// becomes the baseline. Without a remote count nothing changes; without a
// baseline the count stays and the remote count becomes one.
struct MergedStock {
    qint64 quantity = 0;
    std::optional<qint64> baseline;
};

MergedStock mergedStock(qint64 quantity, std::optional<qint64> baseline, std::optional<qint64> remote)
{
    if (!remote)
        return {quantity, baseline};
    if (!baseline || *remote == *baseline)
        return {quantity, remote};
    return {importedQuantity(quantity, *baseline, *remote), remote};
}

// An item the row changed is marked modified, so cloud sync sends what came
// in rather than letting another machine's older copy overwrite it unseen;
// one the row left as it was keeps its sync state.
void stampUpdate(QBInventoryItem& item)
{
    if (item.hasChanges()) {
        item.markModified();
        return;
    }
    const QDateTime now = Clock::now();
    item.setUpdatedAt(now);
    item.setLastModifiedLocally(now);
}

void applyBarcode(QBInventoryItem& item, const PreviewRow& row)
{
    if (row.importBarcode && row.barcode && !row.barcode->isEmpty())
        item.setBarcode(row.barcode);
}

void giveInternalSkuIfMissing(QBInventoryItem& item)
{
    if (item.internalSku().value_or(QString()).isEmpty())
        item.setInternalSku(item.internalSkuToGive());
}

QBInventoryItem* newImportedItem(ModelContext& context, const PreviewRow& row, const QString& sku, qint64 quantity)
{
    auto* item = context.create<QBInventoryItem>(row.name, sku, quantity, Decimal(0), 0, 0);
    item->setSalePrice(row.price);
    return item;
}

Result<bool> applyShopifyRow(ModelContext& context, const PreviewRow& row)
{
    // A variant id links, else the SKU of the one item the shop keeps
    // under it (not the stand-in a variant without one is given): a row
    // without an id looks nothing up, since every item without a Shopify
    // link would match an absent id.
    const std::optional<qint64> variantId = UserInput::wholeNumber(row.id);
    QBInventoryItem* match = nullptr;
    if (variantId) {
        Result<QBInventoryItem*> found = ImportMatch::first(context, QBInventoryItem::ShopifyVariantId, *variantId);
        if (!found)
            return found.error();
        match = found.value();
    }
    if (!match && variantId && row.sku != ShopifyVariant::placeholderSku(*variantId)) {
        const Result<QBInventoryItem*> owner =
            ImportMatch::unlinkedBySku(context, row.sku, {QBInventoryItem::ShopifyVariantId});
        if (!owner)
            return owner.error();
        if ((match = owner.value())) {
            match->setShopifyVariantId(variantId);
            match->setShopifyProductId(row.shopifyProductId);
            match->setShopifyInventoryItemId(row.shopifyInventoryItemId);
            // A count it held for an earlier link says nothing of this one.
            match->setLastShopifySyncedQty(std::nullopt);
        }
    }
    if (match) {
        if (row.price)
            match->setSalePrice(row.price);
        const MergedStock stock = mergedStock(match->quantity(), match->lastShopifySyncedQty(), row.quantity);
        match->setQuantity(stock.quantity);
        match->setLastShopifySyncedQty(stock.baseline);
        applyBarcode(*match, row);
        if (!match->shopifyProductId())
            match->setShopifyProductId(row.shopifyProductId);
        if (!match->shopifyInventoryItemId())
            match->setShopifyInventoryItemId(row.shopifyInventoryItemId);
        giveInternalSkuIfMissing(*match);
        stampUpdate(*match);
        return true;
    }
    QBInventoryItem* item = newImportedItem(context, row, row.sku, row.quantity.value_or(0));
    applyBarcode(*item, row);
    item->setInternalSku(QBInventoryItem::newInternalSku());
    item->setShopifyVariantId(variantId);
    item->setShopifyProductId(row.shopifyProductId);
    item->setShopifyInventoryItemId(row.shopifyInventoryItemId);
    item->setIsShopifyImport(true);
    item->setSyncToShopify(true);
    item->setLastShopifySyncedQty(row.quantity.value_or(0));
    return true;
}

// The baseline a Square count merges against. An import whose count was
// never read holds no baseline and started from 0: its stock is what moved
// here since, which Square's count is then added to.
std::optional<qint64> squareBaseline(const QBInventoryItem& item, const std::optional<qint64>& remote)
{
    if (remote && item.isSquareImport() && !item.lastSquareSyncedQty())
        return 0;
    return item.lastSquareSyncedQty();
}

Result<bool> applySquareRow(ModelContext& context, const PreviewRow& row)
{
    // A count that could not be read, or one with a fraction, is none: it
    // moves no stock and makes no baseline, so a push sends no stand-in
    // for it.
    const bool counted = !row.quantityUnknown && !row.fractionalQuantity;
    const std::optional<qint64> remote = counted ? row.quantity : std::nullopt;
    const QString key = row.squareVariationId.value_or(row.id);
    Result<QBInventoryItem*> found = ImportMatch::first(context, QBInventoryItem::SquareVariationId, key);
    if (!found)
        return found.error();
    QBInventoryItem* match = found.value();
    if (!match) {
        const Result<QBInventoryItem*> owner = ImportMatch::unlinkedBySku(
            context, row.sku, {QBInventoryItem::SquareCatalogItemId, QBInventoryItem::SquareVariationId});
        if (!owner)
            return owner.error();
        if ((match = owner.value())) {
            match->setSquareCatalogItemId(row.squareCatalogItemId.value_or(row.id));
            match->setSquareVariationId(row.squareVariationId);
            match->setLastSquareSyncedQty(std::nullopt);
        }
    }
    if (match) {
        if (row.price)
            match->setSalePrice(row.price);
        const MergedStock stock = mergedStock(match->quantity(), squareBaseline(*match, remote), remote);
        match->setQuantity(stock.quantity);
        match->setLastSquareSyncedQty(stock.baseline);
        applyBarcode(*match, row);
        giveInternalSkuIfMissing(*match);
        stampUpdate(*match);
        return true;
    }
    const QString sku = row.sku.isEmpty() ? SquareRequests::placeholderSku(row.id) : row.sku;
    QBInventoryItem* item = newImportedItem(context, row, sku, 0);
    if (remote)
        item->setQuantity(*remote);
    applyBarcode(*item, row);
    item->setInternalSku(QBInventoryItem::newInternalSku());
    item->setSquareCatalogItemId(row.squareCatalogItemId.value_or(row.id));
    item->setSquareVariationId(row.squareVariationId);
    item->setIsSquareImport(true);
    item->setSyncToSquare(true);
    if (counted)
        item->setLastSquareSyncedQty(row.quantity.value_or(0));
    return true;
}

// Whether an item marked deleted carries the internal SKU while no live one
// does: the row stands for an item the shop deleted, which an import must
// not make again beside it.
Result<bool> namesDeletedItem(ModelContext& context, const QString& internalSku)
{
    auto carriers = context.fetch(
        FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(QBInventoryItem::InternalSku, internalSku)}));
    if (!carriers)
        return carriers.error();
    return !carriers.value().isEmpty();
}

// The live item the row stands for, by internal SKU and then by SKU; none
// for a new item, and `deleted` set when the row's internal SKU is a
// deleted item's.
Result<QBInventoryItem*> googleMatch(ModelContext& context, const PreviewRow& row, bool& deleted)
{
    if (row.internalSku && !row.internalSku->isEmpty()) {
        Result<QBInventoryItem*> found = ImportMatch::first(context, QBInventoryItem::InternalSku, *row.internalSku);
        if (!found || found.value())
            return found;
        const Result<bool> gone = namesDeletedItem(context, *row.internalSku);
        if (!gone)
            return gone.error();
        deleted = gone.value();
        if (deleted)
            return static_cast<QBInventoryItem*>(nullptr);
    }
    if (row.sku.isEmpty())
        return static_cast<QBInventoryItem*>(nullptr);
    return ImportMatch::first(context, QBInventoryItem::Sku, row.sku);
}

Result<bool> applyGoogleRow(ModelContext& context, const PreviewRow& row)
{
    bool deleted = false;
    Result<QBInventoryItem*> found = googleMatch(context, row, deleted);
    if (!found)
        return found.error();
    if (deleted)
        return false;
    if (QBInventoryItem* match = found.value()) {
        if (row.price)
            match->setSalePrice(row.price);
        if (row.unitCost)
            match->setUnitCost(*row.unitCost);
        if (row.quantity)
            match->setQuantity(*row.quantity);
        stampUpdate(*match);
        return true;
    }
    if (row.sku.isEmpty())
        return false;
    QBInventoryItem* item = newImportedItem(context, row, row.sku, row.quantity.value_or(0));
    if (row.unitCost)
        item->setUnitCost(*row.unitCost);
    item->setSyncToGoogle(true);
    return true;
}

// One row's work: true when it updated or created an item, false when it
// was passed over.
Result<bool> applyPreviewRow(ModelContext& context, const QString& provider, const PreviewRow& row)
{
    if (provider == u"shopify")
        return applyShopifyRow(context, row);
    if (provider == u"square")
        return applySquareRow(context, row);
    if (provider == u"google")
        return applyGoogleRow(context, row);
    return false;
}

}

QCoro::Task<SyncResult> IntegrationService::importSelectedItems(QList<ImportPreviewItem> items, QString provider)
{
    const QString integration = providerDisplayName(provider);
    if (!m_container)
        co_return SyncResult::failure(integration, ProviderTexts::containerUnavailable());
    items.removeIf([](const ImportPreviewItem& item) { return !item.selected; });
    SyncResult result{integration, true, 0, 0, {}, {}, {}};
    if (items.isEmpty()) {
        result.timestamp = Clock::now();
        co_return result;
    }

    // A context of its own, saved once: a failure drops it whole, leaving no
    // half-imported item for the screens' autosave to write later.
    ModelContext context(*m_container);
    std::optional<Error> failure;
    for (const ImportPreviewItem& row : std::as_const(items)) {
        const Result<bool> applied = applyPreviewRow(context, provider, row);
        if (!applied) {
            failure = applied.error();
            break;
        }
        if (applied.value())
            ++result.itemsPulled;
        if (provider == u"square" && row.fractionalQuantity)
            result.warnings.append(SquareStockCount::leftAlone(row.name, *row.fractionalQuantity));
    }
    if (!failure) {
        if (QBSyncConfig* settings = syncConfigRow(provider, context))
            settings->setLastPullAt(Clock::now());
        if (const Result<void> saved = context.save(); !saved)
            failure = saved.error();
    }
    if (failure) {
        context.rollback();
        result.success = false;
        result.errors.append(importFailedLead() + failure->message);
        result.warnings.clear();
    }
    result.timestamp = Clock::now();
    co_return result;
}

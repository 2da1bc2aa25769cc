/*
 * Translates between the form's link switches and the identifiers stored on items. On a save,
 * apply() handles Square, then Shopify, then, for an edit, the local tie; load() goes the other
 * way and finds the chosen records again from the stored identifiers. Import records changed on
 * the way are collected in an ImportTies, whose undo is handed back to the caller.
 */
#include "Views/Inventory/InventoryItemLinks.h"

#include "Models/QBInventoryItem.h"
#include "Views/Inventory/InventoryItemWriter.h"

#include <algorithm>
#include <vector>

namespace {

bool isImport(const QBInventoryItem& item)
{
    return item.isSquareImport() || item.isShopifyImport();
}

bool hasInternalSku(const QBInventoryItem* item)
{
    return item && item->internalSku() && !item->internalSku()->isEmpty();
}

template <typename Predicate>
QBInventoryItem* firstOf(const QList<QBInventoryItem*>& items, Predicate predicate)
{
    // The first match in list order wins; null means none matched.
    const auto found = std::find_if(items.begin(), items.end(), [&](QBInventoryItem* item) { return predicate(*item); });
    return found == items.end() ? nullptr : *found;
}

// Ties or frees an import, remembering how it was.
class ImportTies {
public:
    void tie(QBInventoryItem& import, const std::optional<QString>& localSku)
    {
        // An unchanged tie is left alone, so the import is neither stamped as modified nor given
        // an undo step.
        if (import.linkedToLocalItemId() == localSku)
            return;
        // Must come before the setters, because the restorer captures the fields as they are at
        // this moment.
        m_undo.push_back(InventoryItemWriter::restorer(import));
        import.setLinkedToLocalItemId(localSku);
        import.markModified();
    }

    std::function<void()> undo() &&
    {
        return [undo = std::move(m_undo)] {
            // Runs backwards, so an import changed twice ends with its earliest values. The
            // restorers refer to the imports themselves, which must still exist when this is
            // called.
            std::for_each(undo.rbegin(), undo.rend(), [](const std::function<void()>& restore) { restore(); });
        };
    }

private:
    std::vector<std::function<void()>> m_undo;
};

void applySquare(const InventoryItemLinks::SaveStep& step, QBInventoryItem& item, ImportTies& ties)
{
    const InventoryFormState& state = step.state;
    // With the switch on but no import chosen, neither branch runs and the stored identifiers stay
    // as they are.
    if (state.linkToSquare && state.selectedSquareImport) {
        QBInventoryItem& import = *state.selectedSquareImport;
        item.setSquareCatalogItemId(import.squareCatalogItemId());
        item.setSquareVariationId(import.squareVariationId());
        // Uses the SKU already written by this save, so an edit that renames the item ties the
        // import to the new one.
        ties.tie(import, item.sku());
    } else if (!state.linkToSquare && step.isEdit) {
        const QString sku = item.sku();
        QBInventoryItem* tied = firstOf(step.allItems, [&](const QBInventoryItem& candidate) {
            const std::optional<QString> link = candidate.linkedToLocalItemId();
            // If the save changed the SKU from "A-1" to "A-2", the import still names "A-1", which
            // only previousSku can match.
            return candidate.isSquareImport() && link && (*link == sku || *link == step.previousSku);
        });
        if (tied)
            ties.tie(*tied, std::nullopt);
        item.setSquareCatalogItemId(std::nullopt);
        item.setSquareVariationId(std::nullopt);
    }
}

void applyShopify(const InventoryItemLinks::SaveStep& step, QBInventoryItem& item)
{
    const InventoryFormState& state = step.state;
    // Only the item's own identifiers change here; the import record is just read, so there is
    // nothing to add to the undo.
    if (state.linkToShopify && state.selectedShopifyImport) {
        item.setShopifyProductId(state.selectedShopifyImport->shopifyProductId());
        item.setShopifyVariantId(state.selectedShopifyImport->shopifyVariantId());
    } else if (!state.linkToShopify && step.isEdit) {
        item.setShopifyProductId(std::nullopt);
        item.setShopifyVariantId(std::nullopt);
    }
}

void applyLocal(const InventoryItemLinks::SaveStep& step, QBInventoryItem& item)
{
    const InventoryFormState& state = step.state;
    const QBInventoryItem* local = state.selectedLocalItem;
    if (state.linkToLocalItem && hasInternalSku(local)) {
        item.setLinkedToLocalItemId(local->internalSku());
        // These replace what the form wrote before: a form quantity of 5 becomes 12 when the
        // followed local item has 12.
        item.setQuantity(local->quantity());
        item.setUnitCost(local->unitCost());
        item.setSalePrice(local->salePrice());
    } else if (!state.linkToLocalItem && step.isImportItem) {
        item.setLinkedToLocalItemId(std::nullopt);
    }
}

}

namespace InventoryItemLinks {

std::function<void()> apply(const SaveStep& step, QBInventoryItem& item)
{
    ImportTies ties;
    applySquare(step, item, ties);
    applyShopify(step, item);
    if (step.isEdit)
        applyLocal(step, item);
    return std::move(ties).undo();
}

void load(const QBInventoryItem& item, const QList<QBInventoryItem*>& allItems, InventoryFormState& state)
{
    // Switches are only turned on here, never off, so the state should come in with them off. The
    // Square switch goes on even when no import is found.
    if (item.squareCatalogItemId()) {
        state.linkToSquare = true;
        state.selectedSquareImport = firstOf(allItems, [&](const QBInventoryItem& candidate) {
            return candidate.isSquareImport() && candidate.linkedToLocalItemId() == item.sku();
        });
    }
    if (const std::optional<qint64> product = item.shopifyProductId()) {
        state.linkToShopify = true;
        state.selectedShopifyImport = firstOf(allItems, [&](const QBInventoryItem& candidate) {
            return candidate.isShopifyImport() && candidate.shopifyProductId() == product;
        });
    }
    const std::optional<QString> local = item.linkedToLocalItemId();
    if (!local || !isImport(item))
        return;
    // Unlike the two ties above, this switch goes on only when the local item is found.
    if (QBInventoryItem* found = firstOf(allItems, [&](const QBInventoryItem& candidate) {
            return !isImport(candidate) && candidate.internalSku() == local;
        })) {
        state.linkToLocalItem = true;
        state.selectedLocalItem = found;
    }
}

}

/*
 * Turns server changes for customers, bills and inventory items into rows. Each applier wraps the
 * change's data and hands applyRow a way to create the row, a writer to complete a new one and a
 * writer for an existing one. The writers for customers and items end by overlaying the written
 * keys on the row's snapshot, the base that mergeServerCopy later compares both sides with. An
 * item's link to another item may have to wait in m_waitingWholesaleLinks until
 * linkWaitingWholesaleItems runs after the reply.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/QBBOM.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Services/Sync/Apply/ServerChangeRow.h"
#include "Services/Sync/Wire/CloudServerChange.h"

// Each table's keys are written in its order; on an existing row an absent
// key, or an integer or decimal that does not read, leaves its field alone.
// A new customer or item takes its whole table after its initializer, so
// that its snapshot learns every key that came.

void APISyncService::applyCustomer(const CloudServerChange& change, ModelContext& context)
{
    // The lambdas below capture this and the context by reference, so they are good only for the
    // length of this call.
    const ServerChangeData data(change.data);
    const auto writeCustomer = [&](QBCustomer& row) {
        data.putText("first_name", row, &QBCustomer::setFirstName);
        data.putText("last_name", row, &QBCustomer::setLastName);
        data.putText("email", row, &QBCustomer::setEmail);
        data.putText("phone", row, &QBCustomer::setPhone);
        data.putText("company", row, &QBCustomer::setCompany);
        data.putText("address", row, &QBCustomer::setAddress);
        data.putText("notes", row, &QBCustomer::setNotes);
        // Has to follow the puts, since it passes on the keys they have written.
        overlayWrittenFields(row, data.written());
    };
    applyRow(change, context,
             ServerChangeRow::of<QBCustomer>(
                 [&] {
                     return std::make_unique<QBCustomer>(data.textOrEmpty("first_name"),
                                                         data.textOrEmpty("last_name"));
                 },
                 writeCustomer, writeCustomer));
}

// The creator already sets name and output quantity, so a new bill needs only its description and
// output item written afterwards; an existing one takes all four.
void APISyncService::applyBOM(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // The lines are changes of their own, linked to their bill as they come.
    const auto writeDetails = [&](QBBOM& row) {
        data.putText("bom_description", row, &QBBOM::setBomDescription);
        // Links by the server id of the output item, which needs the context to find the local
        // row.
        putLink<QBInventoryItem>(data, "output_item_id", row, &QBBOM::setOutputItem, context);
    };
    applyRow(change, context,
             ServerChangeRow::of<QBBOM>(
                 [&] {
                     // A quantity that is missing or does not read makes a new bill for 1, while
                     // an existing bill keeps the quantity it has.
                     return std::make_unique<QBBOM>(data.textOrEmpty("name"),
                                                    data.integer("output_quantity").value_or(1));
                 },
                 writeDetails,
                 [&](QBBOM& row) {
                     data.putText("name", row, &QBBOM::setName);
                     data.putText("bom_description", row, &QBBOM::setBomDescription);
                     data.putInteger("output_quantity", row, &QBBOM::setOutputQuantity);
                     putLink<QBInventoryItem>(data, "output_item_id", row, &QBBOM::setOutputItem, context);
                 }));
}

void APISyncService::applyInventoryItem(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    const auto writeItem = [&](QBInventoryItem& row) { applyInventoryItemFields(row, data, context); };
    applyRow(change, context,
             ServerChangeRow::of<QBInventoryItem>(
                 [&] {
                     // The zeros are placeholders that writeItem overwrites with whatever came. A
                     // new item sent without a quantity therefore stays at 0.
                     return std::make_unique<QBInventoryItem>(data.textOrEmpty("name"), data.textOrEmpty("sku"), 0,
                                                              Decimal(), 0, 0);
                 },
                 writeItem, writeItem));
}

// Serves new and existing items alike, so a field added here reaches both. It also runs inside a
// field merge, where the data holds just the fields taken from the server and the rest of the row
// must stay as it is.
void APISyncService::applyInventoryItemFields(QBInventoryItem& item, const ServerChangeData& data,
                                              ModelContext& context)
{
    data.putText("name", item, &QBInventoryItem::setName);
    data.putText("sku", item, &QBInventoryItem::setSku);
    data.putText("internal_sku", item, &QBInventoryItem::setInternalSku);
    data.putText("item_description", item, &QBInventoryItem::setItemDescription);
    data.putText("location", item, &QBInventoryItem::setLocation);
    data.putText("barcode", item, &QBInventoryItem::setBarcode);
    data.putText("type", item, &QBInventoryItem::setType);
    // Sets the count outright. When both sides moved the stock, mergeServerCopy leaves this key
    // out of the data and sets the combined count itself after the applier returns.
    data.putInteger("quantity", item, &QBInventoryItem::setQuantity);
    data.putDecimal("unit_cost", item, &QBInventoryItem::setUnitCost);
    data.putOptionalDecimal("sale_price", item, &QBInventoryItem::setSalePrice);
    data.putInteger("reorder_point", item, &QBInventoryItem::setReorderPoint);
    data.putInteger("reorder_quantity", item, &QBInventoryItem::setReorderQuantity);
    // Every item has a unit: an empty one is no unit at all.
    if (const std::optional<QString> unit = data.text("unit_of_measure"); unit && !unit->isEmpty())
        data.putText("unit_of_measure", item, &QBInventoryItem::setUnitOfMeasure);
    data.putInteger("units_per_package", item, &QBInventoryItem::setUnitsPerPackage);
    data.putFlag("is_serialized", item, &QBInventoryItem::setIsSerialized);
    data.putFlag("is_wholesale", item, &QBInventoryItem::setIsWholesale);
    putLink<QBCategory>(data, "category_id", item, &QBInventoryItem::setCategory, context);
    putLink<QBSubcategory>(data, "subcategory_id", item, &QBInventoryItem::setSubcategory, context);
    // An item later in the same reply is not here yet: the link waits for
    // the reply's end rather than being lost.
    if (const std::optional<QString> linked = data.text("wholesale_linked_item_id")) {
        // The waiting links are keyed by the linking item's own server id, so an item has at most
        // one.
        const QString itemServerId = item.serverId().value_or(QString());
        // The latest change decides. If an earlier one in the reply left this item waiting for a
        // target and this one clears the link, a leftover entry would set the old target again at
        // the end.
        m_waitingWholesaleLinks.remove(itemServerId);
        // Empty text is a clear and needs no target, so it is written at once, as is a link whose
        // target is already here.
        if (linked->isEmpty() || fetchByServerId(QBInventoryItem::entity(), *linked, context))
            putLink<QBInventoryItem>(data, "wholesale_linked_item_id", item, &QBInventoryItem::setWholesaleLinkedItem,
                                     context);
        else
            m_waitingWholesaleLinks.insert(itemServerId, *linked);
    }
    putBytes(data, "image_data", item, &QBInventoryItem::setImageData);
    data.putFlag("is_component", item, &QBInventoryItem::setIsComponent);
    putBytes(data, "component_data", item, &QBInventoryItem::setComponentData);
    data.putInteger("last_square_synced_qty", item, &QBInventoryItem::setLastSquareSyncedQty);
    data.putInteger("last_shopify_synced_qty", item, &QBInventoryItem::setLastShopifySyncedQty);
    // Comes last so that it covers every key put above. A link left waiting gets its own overlay
    // in linkWaitingWholesaleItems once it is set.
    overlayWrittenFields(item, data.written());
}

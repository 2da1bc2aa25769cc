#include "Services/Sync/APISyncService.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Clock.h"
#include "Services/Sync/Apply/ServerChangeRow.h"
#include "Services/Sync/Wire/CloudServerChange.h"

// A link is resolved once, as its change is applied: a row not here then
// leaves the link empty, and nothing mends it but a later change naming it.
// A new row that goes with a record removed for good (a movement with its
// item, a line with its bill) is not made at all: the machines holding it
// send its deletion once the record's removal reaches them.

void APISyncService::applyBOMItem(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // A line never moves to another bill: "bom_id" counts for a new one only.
    ServerChangeRow row = ServerChangeRow::of<QBBOMItem>(
        [&] { return std::make_unique<QBBOMItem>(data.decimal("quantity").value_or(Decimal(1))); },
        [&](QBBOMItem& line) {
            putLink<QBBOM>(data, "bom_id", line, &QBBOMItem::setBom, context);
            putLink<QBInventoryItem>(data, "item_id", line, &QBBOMItem::setItem, context);
        },
        [&](QBBOMItem& line) {
            data.putDecimal("quantity", line, &QBBOMItem::setQuantity);
            putLink<QBInventoryItem>(data, "item_id", line, &QBBOMItem::setItem, context);
        });
    row.ownerGone = [&] { return ownerIsGone(data, "bom_id", QBBOM::entity(), context); };
    applyRow(change, context, row);
}

void APISyncService::applySerializedUnit(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // A status this version does not know is kept as it came and reads as
    // available; a manufacture date that does not read is none.
    const auto writeUnit = [&](QBSerializedUnit& row) {
        data.putText("serial_number", row, &QBSerializedUnit::setSerialNumber);
        data.putText("status_raw", row, &QBSerializedUnit::setStatusRaw);
        data.putText("notes", row, &QBSerializedUnit::setNotes);
        data.putText("revision", row, &QBSerializedUnit::setRevision);
        data.putText("item_color", row, &QBSerializedUnit::setItemColor);
        data.putText("dealer_name", row, &QBSerializedUnit::setDealerName);
        data.putText("customer_name", row, &QBSerializedUnit::setCustomerName);
        data.putTime("manufactured_date", row, &QBSerializedUnit::setManufacturedDate);
        putLink<QBInventoryItem>(data, "inventory_item_id", row, &QBSerializedUnit::setInventoryItem, context);
        putLink<QBCustomer>(data, "customer_id", row, &QBSerializedUnit::setCustomer, context);
        overlayWrittenFields(row, data.written());
    };
    ServerChangeRow row = ServerChangeRow::of<QBSerializedUnit>(
        [&] { return std::make_unique<QBSerializedUnit>(data.textOrEmpty("serial_number"), nullptr); }, writeUnit,
        writeUnit);
    row.ownerGone = [&] { return ownerIsGone(data, "inventory_item_id", QBInventoryItem::entity(), context); };
    applyRow(change, context, row);
}

void APISyncService::applyProductionOrder(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    const auto writeRest = [&](QBProductionOrder& row) {
        data.putText("order_type_raw", row, &QBProductionOrder::setOrderTypeRaw);
        data.putText("status_raw", row, &QBProductionOrder::setStatusRaw);
        data.putText("customer_name", row, &QBProductionOrder::setCustomerName);
        data.putText("notes", row, &QBProductionOrder::setNotes);
        data.putFlag("is_tbd", row, &QBProductionOrder::setIsTBD);
    };
    const auto writeDates = [&](QBProductionOrder& row) {
        data.putTime("date_ordered", row, &QBProductionOrder::setDateOrdered);
        data.putTime("date_due", row, &QBProductionOrder::setDateDue);
        putLink<QBCustomer>(data, "customer_id", row, &QBProductionOrder::setCustomer, context);
    };
    // The order's lines are changes of their own.
    applyRow(change, context,
             ServerChangeRow::of<QBProductionOrder>(
                 [&] { return std::make_unique<QBProductionOrder>(data.textOrEmpty("order_number")); },
                 [&](QBProductionOrder& row) {
                     writeRest(row);
                     if (const auto submitted = data.time("date_submitted"))
                         row.setDateSubmitted(submitted->value_or(Clock::now()));
                     writeDates(row);
                 },
                 [&](QBProductionOrder& row) {
                     data.putText("order_number", row, &QBProductionOrder::setOrderNumber);
                     writeRest(row);
                     if (const auto submitted = data.time("date_submitted"); submitted && *submitted)
                         row.setDateSubmitted(**submitted);
                     writeDates(row);
                 }));
}

void APISyncService::applyProductionFieldValue(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    const auto linkValue = [&](QBProductionFieldValue& row) {
        putLink<QBSerializedUnit>(data, "serialized_unit_id", row, &QBProductionFieldValue::setSerializedUnit,
                                  context);
        putLink<QBProductionField>(data, "field_id", row, &QBProductionFieldValue::setField, context);
    };
    // The value itself is always written: without the key it is none.
    ServerChangeRow row = ServerChangeRow::of<QBProductionFieldValue>(
        [&] { return std::make_unique<QBProductionFieldValue>(data.text("value")); }, linkValue,
        [&](QBProductionFieldValue& value) {
            value.setValue(data.text("value"));
            linkValue(value);
        });
    row.ownerGone = [&] {
        return ownerIsGone(data, "serialized_unit_id", QBSerializedUnit::entity(), context)
            || ownerIsGone(data, "field_id", QBProductionField::entity(), context);
    };
    applyRow(change, context, row);
}

void APISyncService::applyInventoryTransaction(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // It records a movement that the item's own record has counted already:
    // it never changes the item's quantity, and its total is what came.
    ServerChangeRow row = ServerChangeRow::of<QBInventoryTransaction>(
        [&] {
            const InventoryTransactionType type = kInventoryTransactionTypes.readOr(
                data.text("transaction_type").value_or(QString()), InventoryTransactionType::Adjustment);
            return std::make_unique<QBInventoryTransaction>(type, data.integer("quantity").value_or(0),
                                                            data.decimal("unit_cost").value_or(Decimal()), nullptr);
        },
        [&](QBInventoryTransaction& made) {
            made.setTotalCost(data.decimal("total_cost").value_or(Decimal()));
            if (const auto date = data.time("transaction_date"))
                made.setTransactionDate(date->value_or(Clock::now()));
            data.putText("reference", made, &QBInventoryTransaction::setReference);
            data.putText("notes", made, &QBInventoryTransaction::setNotes);
            putLink<QBInventoryItem>(data, "item_id", made, &QBInventoryTransaction::setItem, context);
            putLink<QBWorkOrder>(data, "work_order_id", made, &QBInventoryTransaction::setWorkOrder, context);
        },
        {});
    row.appendOnly = true;
    row.ownerGone = [&] { return ownerIsGone(data, "item_id", QBInventoryItem::entity(), context); };
    applyRow(change, context, row);
}

void APISyncService::applyProductionOrderItem(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // Unlike a bill's line, an order's line follows "production_order_id".
    const auto linkLine = [&](QBProductionOrderItem& row) {
        putLink<QBProductionOrder>(data, "production_order_id", row, &QBProductionOrderItem::setProductionOrder,
                                   context);
        putLink<QBInventoryItem>(data, "inventory_item_id", row, &QBProductionOrderItem::setInventoryItem, context);
    };
    ServerChangeRow row = ServerChangeRow::of<QBProductionOrderItem>(
        [&] { return std::make_unique<QBProductionOrderItem>(data.integer("quantity").value_or(1)); }, linkLine,
        [&](QBProductionOrderItem& line) {
            data.putInteger("quantity", line, &QBProductionOrderItem::setQuantity);
            linkLine(line);
        });
    row.ownerGone = [&] {
        return ownerIsGone(data, "production_order_id", QBProductionOrder::entity(), context);
    };
    applyRow(change, context, row);
}

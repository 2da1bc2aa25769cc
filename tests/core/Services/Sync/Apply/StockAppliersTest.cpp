/*
 * Covers the stock and production types, whose appliers differ in what they do with a value that
 * is missing or does not read. Transactions may be added or deleted but not changed, and leave the
 * item's quantity alone. Lines of a bill stay with their bill, while lines of a production order
 * follow the order the server names. For numbers and dates an existing row may keep its value,
 * lose it or take a default, depending on the field, so the tests pair updates of seeded rows with
 * creates of new ones.
 */
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"

#include "ServerChangeFixture.h"

using namespace Qt::StringLiterals;

namespace {

// Differs from kApplyTime and from the dates sent below, so a date that was kept cannot be
// mistaken for one that was read or filled in.
const QDateTime kMadeOn(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);

}

TEST_F(ServerChangeTest, AStockTransactionIsOnlyEverAddedOrDeletedAndNeverMovesItsItemsStock)
{
    QBInventoryItem* bolts = known(std::make_unique<QBInventoryItem>(u"Bolts"_s, u"B"_s, 10, Decimal(), 0, 0), "I1");
    auto booked = std::make_unique<QBInventoryTransaction>(InventoryTransactionType::Purchase, 5, Decimal(1), bolts);
    // Edited here five minutes before the clock, at version 1. The server's update is later and
    // has version 9, yet it must change nothing and log no conflict.
    QBInventoryTransaction* purchase = known(std::move(booked), "X1", "modified", 1, 5);
    auto sold = std::make_unique<QBInventoryTransaction>(InventoryTransactionType::Sale, 2, Decimal(1), bolts);
    QBInventoryTransaction* sale = known(std::move(sold), "X9");

    apply({change("inventory_transactions", "create", "X2",
                  {{u"quantity"_s, u"4"_s}, {u"unit_cost"_s, u"2.50"_s}, {u"item_id"_s, u"I1"_s},
                   {u"transaction_type"_s, u"sale"_s}, {u"transaction_date"_s, u"2024-05-01T12:00:00.250Z"_s}},
                  1),
           change("inventory_transactions", "update", "X1", {{u"quantity"_s, u"99"_s}}, 9),
           change("inventory_transactions", "delete", "X9"),
           change("inventory_transactions", "create", "X3",
                  {{u"transaction_type"_s, u"refund"_s}, {u"quantity"_s, u"-3"_s}, {u"total_cost"_s, u"7.5"_s},
                   {u"transaction_date"_s, u"yesterday"_s}}),
           change("inventory_transactions", "create", "X4", {{u"quantity"_s, u"1.5"_s}})});
    ASSERT_TRUE(context().save().ok());

    // A pulled sale of 4 and a deleted sale of 2 both leave the count at 10: transactions are
    // records here, and applying them books nothing.
    EXPECT_EQ(bolts->quantity(), 10);
    EXPECT_TRUE(sale->isDeleted()) << "deleted on the server, with its item elsewhere";
    EXPECT_FALSE(purchase->isDeleted());
    EXPECT_EQ(purchase->quantity(), 5);
    EXPECT_EQ(purchase->syncStatusRaw(), u"modified"_s) << "left as it is, no conflict";
    EXPECT_TRUE(logged().isEmpty());
    const auto transaction = [&](const char* serverId) {
        return static_cast<QBInventoryTransaction*>(
            sync.fetchByServerId(QBInventoryTransaction::entity(), QString::fromLatin1(serverId), context()));
    };
    ASSERT_NE(transaction("X2"), nullptr);
    EXPECT_EQ(transaction("X2")->item(), bolts);
    // The total is not worked out from 4 times 2.50; it is taken from the change or left at
    // Decimal().
    EXPECT_EQ(transaction("X2")->totalCost(), Decimal()) << "no total came";
    EXPECT_EQ(transaction("X2")->unitCost(), Decimal::fromString(u"2.5"_s));
    EXPECT_EQ(transaction("X2")->transactionTypeRaw(), u"sale"_s);
    // The .250 of the sent time is dropped, leaving whole seconds.
    EXPECT_EQ(transaction("X2")->transactionDate(), QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(transaction("X2")->syncVersion(), 1);
    ASSERT_NE(transaction("X3"), nullptr);
    // "refund" is no known type and becomes an adjustment, while its negative quantity is taken as
    // sent.
    EXPECT_EQ(transaction("X3")->transactionTypeRaw(), u"adjustment"_s);
    EXPECT_EQ(transaction("X3")->quantity(), -3);
    EXPECT_EQ(transaction("X3")->totalCost(), Decimal::fromString(u"7.5"_s));
    EXPECT_EQ(transaction("X3")->transactionDate(), kApplyTime) << "a date that does not read is now";
    // "1.5" is not a whole number, so it is neither rounded nor cut to 1 but counts as unreadable
    // and gives 0.
    EXPECT_EQ(transaction("X4")->quantity(), 0);
}

TEST_F(ServerChangeTest, ABillsLineKeepsItsBillWhileAnOrdersLineFollowsItsOrder)
{
    QBBOM* lamp = known(std::make_unique<QBBOM>(u"Lamp"_s, 1), "B1");
    known(std::make_unique<QBBOM>(u"Shade"_s, 1), "B2");
    auto line = std::make_unique<QBBOMItem>(Decimal(2));
    line->setBom(lamp);
    QBBOMItem* bulb = known(std::move(line), "L1");
    QBProductionOrder* first = known(std::make_unique<QBProductionOrder>(u"PO-1"_s), "O1");
    QBProductionOrder* second = known(std::make_unique<QBProductionOrder>(u"PO-2"_s), "O2");
    auto orderLine = std::make_unique<QBProductionOrderItem>(3);
    orderLine->setProductionOrder(first);
    QBProductionOrderItem* lamps = known(std::move(orderLine), "OL1");

    // B2 exists, so L1 staying with its bill comes from the rule for bill lines and not from a
    // failed lookup.
    apply({change("bom_items", "update", "L1", {{u"bom_id"_s, u"B2"_s}, {u"quantity"_s, u"many"_s}}),
           change("bom_items", "create", "L2", {{u"bom_id"_s, u"B404"_s}, {u"quantity"_s, u"2.5"_s}}),
           change("bom_items", "create", "L3", {{u"quantity"_s, u"x"_s}}),
           change("production_order_items", "update", "OL1",
                  {{u"production_order_id"_s, u"O2"_s}, {u"quantity"_s, u"1.5"_s}}),
           change("production_order_items", "create", "OL2", {{u"production_order_id"_s, u"O1"_s}})});

    EXPECT_EQ(bulb->bom(), lamp);
    // "many" does not read as a number, so the existing quantity stays. On the new line L3,
    // unreadable text gives 1 instead.
    EXPECT_EQ(bulb->quantity(), Decimal(2));
    const auto bomLine = [&](const char* serverId) {
        return static_cast<QBBOMItem*>(sync.fetchByServerId(QBBOMItem::entity(), QString::fromLatin1(serverId),
                                                             context()));
    };
    EXPECT_EQ(bomLine("L2"), nullptr) << "a line of a bill that is not here went with it";
    // L3 names no bill at all and is still made, unlike L2, whose bill is named but not here.
    ASSERT_NE(bomLine("L3"), nullptr);
    EXPECT_EQ(bomLine("L3")->quantity(), Decimal(1));
    EXPECT_EQ(lamps->productionOrder(), second);
    // Order lines count in whole numbers: "1.5" is refused and the 3 stays, whereas a bill line
    // accepts 2.5.
    EXPECT_EQ(lamps->quantity(), 3);
    const auto* added = static_cast<QBProductionOrderItem*>(
        sync.fetchByServerId(QBProductionOrderItem::entity(), u"OL2"_s, context()));
    EXPECT_EQ(added->quantity(), 1);
    EXPECT_EQ(added->productionOrder(), first);

    // An order that is not here clears the link of an existing line, which remains in the store.
    apply({change("production_order_items", "update", "OL1", {{u"production_order_id"_s, u"O404"_s}})});
    EXPECT_EQ(lamps->productionOrder(), nullptr);

    // By now OL1 has left O1 and OL2 belongs to it, while L1 is still on B1 in spite of the update
    // that named B2. The two deletes therefore reach OL2 and L1 but not OL1.
    apply({change("production_orders", "delete", "O1"), change("boms", "delete", "B1")});
    ASSERT_TRUE(context().save().ok());
    // Lines the server holds let go of their removed owner and go to the
    // server as deletions of their own; the line that left the order stays.
    EXPECT_EQ(added->productionOrder(), nullptr);
    EXPECT_EQ(added->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(lamps->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(bulb->bom(), nullptr);
    EXPECT_EQ(bulb->syncStatusRaw(), u"deleted"_s);
}

TEST_F(ServerChangeTest, AUnitsManufactureDateStatusAndFieldValues)
{
    auto made = std::make_unique<QBSerializedUnit>(u"SN-1"_s, nullptr);
    made->setManufacturedDate(kMadeOn);
    QBSerializedUnit* unit = known(std::move(made), "U1");
    QBProductionField* colour =
        known(std::make_unique<QBProductionField>(u"Colour"_s, ProductionFieldType::Text, 0), "F1");
    auto value = std::make_unique<QBProductionFieldValue>(u"Red"_s);
    value->setField(colour);
    QBProductionFieldValue* red = known(std::move(value), "V1");

    apply({change("serialized_units", "update", "U1", {{u"status_raw"_s, u"lost"_s}})});
    EXPECT_EQ(unit->manufacturedDate(), kMadeOn) << "absent keeps it";
    // The unknown status is stored as it came, and status() falls back to Available when asked for
    // the enum.
    EXPECT_EQ(unit->statusRaw(), u"lost"_s);
    EXPECT_EQ(unit->status(), SerializedUnitStatus::Available);

    // A full timestamp is read, without its fraction of a second. A date alone and the empty text
    // both clear the field, unlike an absent key.
    const std::pair<const char*, std::optional<QDateTime>> dates[] = {
        {"2024-05-01T12:00:00Z", QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)},
        {"2024-05-01T12:00:00.250Z", QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)},
        {"2024-05-01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : dates) {
        SCOPED_TRACE(text);
        // Set anew in each round. Otherwise the date cleared by "2024-05-01" would carry over, and
        // the empty text would pass without having done anything.
        unit->setManufacturedDate(kMadeOn);
        apply({change("serialized_units", "update", "U1", {{u"manufactured_date"_s, QString::fromLatin1(text)}})});
        EXPECT_EQ(unit->manufacturedDate(), expected);
    }

    // V2 links to U2, which is made in the same reply. The update of V1 has no keys at all: it
    // clears the value but leaves the field link.
    apply({change("serialized_units", "create", "U2", {{u"serial_number"_s, u"SN-2"_s}}),
           change("production_field_values", "update", "V1", {}),
           change("production_field_values", "create", "V2",
                  {{u"value"_s, u"Blue"_s}, {u"serialized_unit_id"_s, u"U2"_s}, {u"field_id"_s, u"F1"_s}})});
    EXPECT_EQ(red->value(), std::nullopt) << "no \"value\": no value";
    EXPECT_EQ(red->field(), colour);
    const auto* added = static_cast<QBSerializedUnit*>(
        sync.fetchByServerId(QBSerializedUnit::entity(), u"U2"_s, context()));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->statusRaw(), u"available"_s);
    EXPECT_EQ(added->notes(), std::nullopt);
    // The unit's own list shows the value, though the link was sent only from the value's side.
    ASSERT_EQ(added->fieldValues().size(), 1);
    EXPECT_EQ(added->fieldValues()[0]->value(), u"Blue"_s);
}

TEST_F(ServerChangeTest, AProductionOrdersDefaultsAndDates)
{
    auto made = std::make_unique<QBProductionOrder>(u"PO-1"_s);
    made->setDateSubmitted(kMadeOn);
    made->setDateDue(kMadeOn);
    QBProductionOrder* order = known(std::move(made), "O1");

    // None of these three texts reads. The submitted date is kept, the due date is cleared, and
    // "yes" counts as false.
    apply({change("production_orders", "update", "O1",
                  {{u"date_submitted"_s, u"soon"_s}, {u"date_due"_s, u"soon"_s}, {u"is_tbd"_s, u"yes"_s}}),
           change("production_orders", "create", "O2", {{u"order_number"_s, u"PO-2"_s}}),
           change("production_orders", "create", "O3",
                  {{u"date_submitted"_s, u"2024-05-01T12:00:00.250Z"_s}, {u"notes"_s, u""_s}})});

    EXPECT_EQ(order->dateSubmitted(), kMadeOn);
    EXPECT_EQ(order->dateDue(), std::nullopt);
    EXPECT_FALSE(order->isTBD());
    const auto created = [&](const char* serverId) {
        return static_cast<QBProductionOrder*>(
            sync.fetchByServerId(QBProductionOrder::entity(), QString::fromLatin1(serverId), context()));
    };
    // Without the key a new order is TBD, so an absent flag and an unreadable one give opposite
    // results.
    EXPECT_TRUE(created("O2")->isTBD());
    EXPECT_EQ(created("O2")->orderTypeRaw(), u"stock"_s);
    EXPECT_EQ(created("O2")->statusRaw(), u"Pending"_s);
    // A new order sent without a submitted date takes the time of the apply.
    EXPECT_EQ(created("O2")->dateSubmitted(), kApplyTime);
    EXPECT_EQ(created("O3")->orderNumber(), QString());
    EXPECT_EQ(created("O3")->dateSubmitted(), QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    // Empty notes are stored as empty text, not as no value.
    EXPECT_EQ(created("O3")->notes(), u""_s);
}

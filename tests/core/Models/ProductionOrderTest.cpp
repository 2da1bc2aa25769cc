/*
 * Checks how production orders are numbered, what a new order starts with, and how its customer
 * text and item count are worked out. The next number is computed from the orders a context can
 * see, so those tests fill a temporary store first and then ask for it. The count and customer
 * tests follow links between records, and tell soft deletion, which keeps a record in place, from
 * removal, which clears links or takes dependent lines along.
 */
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Platform/FixedClock.h"
#include "Platform/Store/SqliteConnection.h"

#include <gtest/gtest.h>

#include <limits>

namespace {


}

TEST(ProductionOrder, NextNumberIsOneAboveTheHighestReadableNumber)
{
    struct Case {
        const char* name;
        std::vector<const char*> stored;
        const char* next;
    };
    // The prefix is stripped, the rest is read as a signed 64-bit number, and the highest plus one
    // is padded to at least four digits. "42" and "PO-00041" read as 42 and 41, giving PO-0043.
    // The highest starts from zero, so -3 alone still leads to PO-0001. A value of 2^63 cannot be
    // read and is passed over, yet 2^63 - 1 must step up to 2^63 without turning negative.
    const Case cases[] = {
        {"no orders", {}, "PO-0001"},
        {"highest, not count", {"PO-0001", "PO-0002", "PO-0010"}, "PO-0011"},
        {"visit order does not matter", {"PO-0010", "PO-0002", "PO-0001"}, "PO-0011"},
        {"wider than four digits", {"PO-9999"}, "PO-10000"},
        {"no prefix and leading zeros", {"42", "PO-00041"}, "PO-0043"},
        {"every prefix removed", {"PO-PO-7"}, "PO-0008"},
        {"unreadable numbers pass",
         {"XPO-12", "po-9", " PO-5", "PO-12A", "PO-ABC", "PO-", "PO-+", "PO-1 "},
         "PO-0001"},
        {"signs", {"PO-+8", "PO--3"}, "PO-0009"},
        {"negatives never lead", {"PO--3"}, "PO-0001"},
        {"out of 64-bit range", {"PO-9223372036854775808", "PO-3"}, "PO-0004"},
        {"top of the 64-bit range", {"PO-9223372036854775807"}, "PO-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new store, since orders left from an earlier case would raise the
        // highest number.
        TempStore store;
        for (const char* number : c.stored)
            store.context().create<QBProductionOrder>(QString::fromUtf8(number));
        ASSERT_TRUE(store.context().save().ok());
        EXPECT_EQ(QBProductionOrder::nextOrderNumber(store.context()).value(), QString::fromUtf8(c.next));
    }
}

TEST(ProductionOrder, SoftDeletedAndUnsavedOrdersKeepTheirNumbers)
{
    TempStore store;
    // The soft-deleted order holds the highest number, 5, so skipping it would give PO-0004 and
    // let PO-0005 be issued again later.
    store.context().create<QBProductionOrder>(QStringLiteral("PO-0005"))->markDeleted();
    store.context().create<QBProductionOrder>(QStringLiteral("PO-0003"));
    // Nothing has been saved yet, so the numbering has to see pending records; the same question
    // after reopening is answered from the file.
    EXPECT_EQ(QBProductionOrder::nextOrderNumber(store.context()).value(), u"PO-0006");
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    EXPECT_EQ(QBProductionOrder::nextOrderNumber(store.context()).value(), u"PO-0006");
}

TEST(ProductionOrder, NumberingFailsWhenTheOrdersCannotBeRead)
{
    TempStore store;
    store.context().create<QBProductionOrder>(QStringLiteral("PO-0007"));
    ASSERT_TRUE(store.context().save().ok());
    // The table is dropped through the store's own connection, so the read fails while the context
    // is still open. The failure has to reach the caller and not look like a store with no orders.
    ASSERT_TRUE(store.container().connection().execute(QStringLiteral("DROP TABLE QBProductionOrder")).ok());
    const Result<QString> next = QBProductionOrder::nextOrderNumber(store.context());
    ASSERT_FALSE(next.ok()) << "a repeated PO-0001 would be a duplicate";
    EXPECT_FALSE(next.error().message.isEmpty());
}

TEST(ProductionOrder, NewOrderStartsAsPendingStockOrderWithItsTimesSet)
{
    // The clock is fixed before the order is built, because the constructor takes its times from
    // it.
    FixedClock clock(kTestStart);
    QBProductionOrder order(QStringLiteral("PO-0001"));
    EXPECT_EQ(order.orderType(), ProductionOrderType::Stock);
    EXPECT_EQ(order.statusRaw(), u"Pending");
    EXPECT_TRUE(order.isTBD());
    EXPECT_EQ(order.customer(), nullptr);
    EXPECT_FALSE(order.customerName());
    EXPECT_FALSE(order.dateDue());
    EXPECT_EQ(order.itemCount(), 0);
    EXPECT_EQ(order.syncStatusRaw(), u"created");
    EXPECT_EQ(order.dateSubmitted(), kTestStart);
    EXPECT_EQ(order.createdAt(), kTestStart);
    EXPECT_EQ(order.lastModifiedLocally(), kTestStart);
}

TEST(ProductionOrder, OrderTypeReadsOnlyExactRawValues)
{
    // Matching is case-sensitive, and any text other than the two exact ones reads as a stock
    // order.
    const std::pair<const char*, ProductionOrderType> cases[] = {
        {"customer", ProductionOrderType::Customer},
        {"stock", ProductionOrderType::Stock},
        {"Customer", ProductionOrderType::Stock},
        {"", ProductionOrderType::Stock},
    };
    for (const auto& [raw, expected] : cases) {
        QBProductionOrder order(QStringLiteral("PO-1"));
        order.setOrderTypeRaw(QString::fromUtf8(raw));
        EXPECT_EQ(order.orderType(), expected) << raw;
    }
}

TEST(ProductionOrder, DisplayCustomerPrefersTheLinkedCustomer)
{
    TempStore store;
    auto* order = store.context().create<QBProductionOrder>(QStringLiteral("PO-1"));
    EXPECT_EQ(order->displayCustomer(), u"");
    order->setCustomerName(QStringLiteral("Walk-in"));
    EXPECT_EQ(order->displayCustomer(), u"Walk-in");

    auto* customer = store.context().create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    customer->setCompany(QStringLiteral("Engines"));
    order->setCustomer(customer);
    // Soft deletion keeps the link, so the linked customer still wins over the typed name
    // "Walk-in".
    customer->markDeleted();
    EXPECT_EQ(order->displayCustomer(), customer->displayLabel());

    // Removal clears the link but leaves the typed name on the order.
    store.context().remove(customer);
    EXPECT_EQ(order->customer(), nullptr);
    EXPECT_EQ(order->customerName(), u"Walk-in");
}

TEST(ProductionOrder, ItemCountLeavesOutReplacedLines)
{
    TempStore store;
    auto* item = store.context().create<QBInventoryItem>(QStringLiteral("Amp"), QStringLiteral("A-1"), 0,
                                                         Decimal(10), 0, 0);
    auto* order = store.context().create<QBProductionOrder>(QStringLiteral("PO-1"));
    for (qint64 quantity : {qint64(2), qint64(3)}) {
        auto* line = store.context().create<QBProductionOrderItem>(quantity);
        line->setProductionOrder(order);
        line->setInventoryItem(item);
    }
    EXPECT_EQ(order->itemCount(), 5);

    // The soft-deleted lines stay in items(), which then holds 3 lines, but they add nothing to
    // the count: only the new line's 4 remains of 2 + 3 + 4.
    for (QBProductionOrderItem* line : order->items())
        line->markDeleted();
    store.context().create<QBProductionOrderItem>(4)->setProductionOrder(order);
    EXPECT_EQ(order->items().size(), 3);
    EXPECT_EQ(order->itemCount(), 4);

    // Removing the inventory item must leave the order's lines in place with an empty link.
    store.context().remove(item);
    for (QBProductionOrderItem* line : order->items())
        EXPECT_EQ(line->inventoryItem(), nullptr);
    // Removing the order takes its lines with it, soft-deleted ones included, so none are left
    // after the save.
    store.context().remove(order);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.context().fetchCount<QBProductionOrderItem>().value(), 0);
}

TEST(ProductionOrder, ItemCountHoldsAtTheLimitsInsteadOfWrapping)
{
    TempStore store;
    auto* order = store.context().create<QBProductionOrder>(QStringLiteral("PO-1"));
    // The largest value plus 5 would overflow a signed 64-bit sum, so the count has to stop at the
    // maximum.
    for (qint64 quantity : {std::numeric_limits<qint64>::max(), qint64(5)})
        store.context().create<QBProductionOrderItem>(quantity)->setProductionOrder(order);
    EXPECT_EQ(order->itemCount(), std::numeric_limits<qint64>::max());
}

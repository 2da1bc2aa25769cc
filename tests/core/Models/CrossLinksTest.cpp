/*
 * Checks what removing a record does to the records linked to it, both in memory and in the store.
 * Links are set from the side that holds them and read back through the lists on the other side.
 * Removing an inventory item takes its serialized units and their field values with it, while the
 * other links tested through the context are only cleared. The last test reads the delete rules
 * from the store file itself, which have to agree with what the context does.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"

#include <gtest/gtest.h>

namespace {

// The context creates the item, so it takes part in the caller's next save. Quantity 3 and cost 10
// are filler; no test here checks them.
QBInventoryItem* makeItem(ModelContext& context)
{
    return context.create<QBInventoryItem>(QStringLiteral("Fuzz"), QStringLiteral("FZ-1"), 3, Decimal(10), 0, 0);
}


}

TEST(CrossLinks, RemovingAnItemTakesItsUnitsAndClearsEverythingElse)
{
    TempStore store;
    ModelContext& context = store.context();
    QBInventoryItem* item = makeItem(context);
    auto* unit = context.create<QBSerializedUnit>(QStringLiteral("SN-1"), item);
    auto* value = context.create<QBProductionFieldValue>(QStringLiteral("blue"));
    // This link makes a chain of two steps, item to unit to field value, so the test covers a
    // cascade that continues past the first record.
    value->setSerializedUnit(unit);
    auto* entry = context.create<QBPrintQueueEntry>();
    entry->setInventoryItem(item);
    auto* line = context.create<QBProductionOrderItem>(2);
    line->setInventoryItem(item);
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(item->serializedUnits(), QList<QBSerializedUnit*>{unit});
    EXPECT_EQ(item->printQueueEntries(), QList<QBPrintQueueEntry*>{entry});
    EXPECT_EQ(item->productionOrderItems(), QList<QBProductionOrderItem*>{line});

    // The cascade and the clearing of links are visible at once, before any save. The unit and its
    // value go; the print entry and the order line stay and lose only their item.
    context.remove(item);
    EXPECT_TRUE(unit->isDeleted());
    EXPECT_TRUE(value->isDeleted());
    EXPECT_FALSE(entry->isDeleted());
    EXPECT_EQ(entry->inventoryItem(), nullptr);
    EXPECT_EQ(line->inventoryItem(), nullptr);
    ASSERT_TRUE(context.save().ok());
    // Counting after a reopen shows that the rows are gone from the file too, and that the print
    // entry's row was kept.
    store.reopen();
    EXPECT_EQ(store.context().fetchCount<QBSerializedUnit>().value(), 0);
    EXPECT_EQ(store.context().fetchCount<QBProductionFieldValue>().value(), 0);
    EXPECT_EQ(store.context().fetchCount<QBPrintQueueEntry>().value(), 1);
}

TEST(CrossLinks, RemovingACustomerOrWorkOrderOnlyClearsLinks)
{
    TempStore store;
    ModelContext& context = store.context();
    auto* customer = context.create<QBCustomer>(QStringLiteral("Ann"), QStringLiteral("Lee"));
    auto* unit = context.create<QBSerializedUnit>(QStringLiteral("SN-2"), nullptr);
    unit->setCustomer(customer);
    auto* order = context.create<QBProductionOrder>(QStringLiteral("PO-0001"));
    order->setCustomer(customer);
    auto* job = context.create<QBWorkOrder>(QStringLiteral("Repair"));
    // The usage also links to an item that is not removed. Item links cascade to transactions, so
    // only the work order link may be what is tested here.
    auto* usage = context.create<QBInventoryTransaction>(InventoryTransactionType::WorkOrderUsage, 1, Decimal(5),
                                                         makeItem(context));
    usage->setWorkOrder(job);
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(customer->serializedUnits(), QList<QBSerializedUnit*>{unit});
    EXPECT_EQ(customer->productionOrders(), QList<QBProductionOrder*>{order});
    EXPECT_EQ(job->inventoryTransactions(), QList<QBInventoryTransaction*>{usage});

    // Neither a customer nor a work order owns what refers to it: the unit, the order and the
    // transaction lose their link, and the save must accept them without it.
    context.remove(customer);
    context.remove(job);
    EXPECT_EQ(unit->customer(), nullptr);
    EXPECT_EQ(order->customer(), nullptr);
    EXPECT_EQ(usage->workOrder(), nullptr);
    EXPECT_FALSE(usage->isDeleted());
    ASSERT_TRUE(context.save().ok());
}

// Reads the foreign key action of each column. CASCADE deletes the referring row along with the
// item, SET NULL keeps the row and empties the column. A bill of materials line therefore outlives
// its item, while a transaction or a serialized unit does not. Changing a rule in the model means
// changing it here as well.
TEST(CrossLinks, StoreBackstopCascadesOnlyWhereTheListDoes)
{
    TempStore store;
    EXPECT_EQ(StoreFiles::onDeleteOf(store.path(), QStringLiteral("QBInventoryTransaction"), QStringLiteral("item")), u"CASCADE");
    EXPECT_EQ(StoreFiles::onDeleteOf(store.path(), QStringLiteral("QBSerializedUnit"), QStringLiteral("inventoryItem")), u"CASCADE");
    EXPECT_EQ(StoreFiles::onDeleteOf(store.path(), QStringLiteral("QBBOMItem"), QStringLiteral("item")), u"SET NULL");
    EXPECT_EQ(StoreFiles::onDeleteOf(store.path(), QStringLiteral("QBPrintQueueEntry"), QStringLiteral("inventoryItem")), u"SET NULL");
    EXPECT_EQ(StoreFiles::onDeleteOf(store.path(), QStringLiteral("QBProductionOrderItem"), QStringLiteral("inventoryItem")), u"SET NULL");
}

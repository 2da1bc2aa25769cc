/*
 * Checks the hand-over of a record through DashboardNavigation, which holds one pending slot for
 * each kind. One side sets a record, the other takes it, and taking empties the slot; signal spies
 * count how often a change is announced.
 */
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Views/Navigation/DashboardNavigation.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

TEST(DashboardNavigation, ARequestIsTakenOnceAndLeavesItsSlotEmpty)
{
    TempStore store;
    auto* item = store.context().create<QBInventoryItem>(QStringLiteral("Widget"), QStringLiteral("WID-1"), 4,
                                                         Decimal(2), 1, 5);
    auto* customer = store.context().create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    // A shared object that outlives this test, which therefore ends with both slots empty again.
    DashboardNavigation& navigation = DashboardNavigation::shared();
    QSignalSpy itemChanges(&navigation, &DashboardNavigation::pendingInventoryItemChanged);
    QSignalSpy customerChanges(&navigation, &DashboardNavigation::pendingCustomerChanged);

    navigation.setPendingInventoryItem(item);
    navigation.setPendingInventoryItem(item);
    EXPECT_EQ(itemChanges.count(), 1) << "the same record again tells nobody";
    navigation.setPendingCustomer(customer);

    EXPECT_EQ(navigation.takePendingInventoryItem(), item);
    EXPECT_EQ(navigation.pendingInventoryItem(), nullptr);
    // One signal for setting and one for the take that emptied the slot; taking from an empty slot
    // below adds none.
    EXPECT_EQ(itemChanges.count(), 2);
    EXPECT_EQ(navigation.takePendingInventoryItem(), nullptr) << "handled exactly once";
    EXPECT_EQ(itemChanges.count(), 2);
    EXPECT_EQ(navigation.pendingCustomer(), customer) << "other kinds stay pending";

    // A record removed from the store meanwhile is not handed out.
    store.context().remove(customer);
    EXPECT_EQ(navigation.takePendingCustomer(), nullptr);
    EXPECT_EQ(navigation.pendingCustomer(), nullptr);
    // Setting was the first change, and the slot becoming empty the second.
    EXPECT_EQ(customerChanges.count(), 2);
}

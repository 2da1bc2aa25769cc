/*
 * Checks stock movements: how the kind decides the sign of a quantity, how the total cost is
 * formed, and how the stored kind text is read back. The arithmetic is tested on bare movements
 * with no item, including the lowest 64-bit quantity, whose sign can't be flipped. Two tests use a
 * store, one to put a raw value into a loaded row and one to show that recording a movement leaves
 * the item's count alone.
 */
#include "DecimalText.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Kind = InventoryTransactionType;
// Its magnitude is one more than kMax, so negating it would overflow, which is undefined for
// signed integers in C++.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

}

// A purchase counts as positive and a sale or work order usage as negative, whatever sign was
// entered. An adjustment keeps the sign it was given.
TEST(StockTransaction, SignedQuantityAndTotalCostFollowTheKind)
{
    struct Case {
        Kind kind;
        qint64 quantity;
        const char* unitCost;
        qint64 signedQuantity;
        // The magnitude of the quantity times the unit cost, as text. Purchase -3 at 2.50 gives 3
        // x 2.50 = 7.5, without the trailing zero. The sign of the unit cost does carry through: 2
        // at -4 gives -8.
        const char* totalCost;
    };
    const Case cases[] = {
        {Kind::Purchase, -3, "2.50", 3, "7.5"},
        {Kind::Adjustment, -2, "4", -2, "8"},
        {Kind::Adjustment, 2, "-4", 2, "-8"},
        {Kind::Sale, 5, "1", -5, "5"},
        {Kind::Sale, -5, "1", -5, "5"},
        {Kind::WorkOrderUsage, 5, "1", -5, "5"},
        {Kind::Purchase, 0, "3", 0, "0"},
        {Kind::Sale, 0, "3", 0, "0"},
        {Kind::WorkOrderUsage, 0, "3", 0, "0"},
        {Kind::Adjustment, 0, "3", 0, "0"},
        // The lowest 64-bit quantity has no magnitude: it is kept one above.
        {Kind::Purchase, kMin, "1", kMax, "9223372036854775807"},
        {Kind::Sale, kMin, "1", -kMax, "9223372036854775807"},
        {Kind::Adjustment, kMin, "1", -kMax, "9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InventoryTransactionTypes::displayName(c.kind).toStdString() + " "
                     + std::to_string(c.quantity));
        const QBInventoryTransaction movement(c.kind, c.quantity, dec(c.unitCost), nullptr);
        // The constructor already moves kMin up to -kMax; other quantities are kept exactly as
        // entered, sign included.
        EXPECT_EQ(movement.quantity(), c.quantity == kMin ? -kMax : c.quantity);
        EXPECT_EQ(movement.signedQuantity(), c.signedQuantity);
        EXPECT_EQ(movement.totalCost().toString(), QString::fromUtf8(c.totalCost));
        EXPECT_EQ(movement.transactionType(), c.kind);
    }
}

TEST(StockTransaction, UnknownStoredKindReadsAsAdjustment)
{
    // Near misses count as unknown too: "Sale" has the wrong case and "purchase " has a trailing
    // space.
    for (const char* stored : {"Sale", "", "refund", "purchase "}) {
        SCOPED_TRACE(stored);
        QBInventoryTransaction movement(Kind::Sale, -4, dec("1"), nullptr);
        movement.setTransactionTypeRaw(QString::fromUtf8(stored));
        EXPECT_EQ(movement.transactionType(), Kind::Adjustment);
        // As an adjustment the movement keeps its -4, where a purchase would have turned it into
        // 4.
        EXPECT_EQ(movement.signedQuantity(), -4);
    }
    // The lookup itself returns nothing for unknown text; the fallback to Adjustment is made by
    // transactionType().
    EXPECT_FALSE(kInventoryTransactionTypes.fromRaw(u"Sale"));
    EXPECT_EQ(kInventoryTransactionTypes.fromRaw(u"work_order_usage"), Kind::WorkOrderUsage);
}

TEST(StockTransaction, StoredLowestQuantityStaysDefined)
{
    TempStore store;
    auto* movement = store.context().create<QBInventoryTransaction>(Kind::Purchase, 1, dec("1"), nullptr);
    ASSERT_TRUE(store.context().save().ok());
    const qint64 id = movement->persistentModelID().id;
    store.reopen();

    // A row written by another program can still hold the lowest value.
    auto* loaded = store.context().object<QBInventoryTransaction>(id);
    // The qualified call writes the attribute through the base class, so kMin gets in without the
    // constructor's correction and signedQuantity() has to cope with it alone.
    loaded->PersistentModel::setValue(QBInventoryTransaction::Quantity, kMin);
    EXPECT_EQ(loaded->signedQuantity(), kMax);
    // Changing the kind alone flips the result, since the sign is worked out on each read and not
    // stored.
    loaded->setTransactionType(Kind::WorkOrderUsage);
    EXPECT_EQ(loaded->signedQuantity(), -kMax);
}

TEST(StockTransaction, KindsShowTheirNamesSymbolsAndColours)
{
    struct Case {
        Kind kind;
        const char16_t* raw;
        const char16_t* name;
        const char16_t* icon;
        QRgb colour;
    };
    const Case cases[] = {
        {Kind::Purchase, u"purchase", u"Purchase", u"arrow.down.circle.fill", 0xFF3B82F6},
        {Kind::Sale, u"sale", u"Sale", u"arrow.up.circle.fill", 0xFF22C55E},
        {Kind::WorkOrderUsage, u"work_order_usage", u"Work Order Usage", u"wrench.and.screwdriver", 0xFFF59E0B},
        {Kind::Adjustment, u"adjustment", u"Adjustment", u"arrow.left.arrow.right", 0xFF6B7280},
    };
    // Filled in table order, so the last check fails if a kind is added, dropped or moved without
    // a matching row here.
    QList<Kind> expectedOrder;
    for (const Case& c : cases) {
        expectedOrder.append(c.kind);
        EXPECT_EQ(kInventoryTransactionTypes.raw(c.kind), QString::fromUtf16(c.raw));
        EXPECT_EQ(InventoryTransactionTypes::displayName(c.kind), QString::fromUtf16(c.name));
        EXPECT_EQ(InventoryTransactionTypes::icon(c.kind), QString::fromUtf16(c.icon));
        EXPECT_EQ(InventoryTransactionTypes::color(c.kind).rgba(), c.colour);
    }
    EXPECT_EQ(kInventoryTransactionTypes.allCases(), expectedOrder);
}

TEST(StockTransaction, RecordingLeavesStockAloneAndStampsFourTimes)
{
    TempStore store;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    FixedClock clock(start);
    auto* item = store.context().create<QBInventoryItem>(QStringLiteral("Fuse"), QStringLiteral("F-1"), 10,
                                                         dec("0.5"), 0, 0);
    auto* movement = store.context().create<QBInventoryTransaction>(Kind::Sale, 4, dec("2"), item);
    // A sale of 4 does not turn 10 into 6: creating the movement is just a record, and changing
    // the count is left to the caller.
    EXPECT_EQ(item->quantity(), 10);
    EXPECT_EQ(movement->item(), item);
    EXPECT_EQ(movement->syncStatus(), SyncStatus::Created);
    EXPECT_FALSE(movement->reference());
    // With the clock held still, the four times must be identical; a time taken from the system
    // clock would differ from `start`.
    for (const QDateTime& stamped : {movement->transactionDate(), movement->createdAt(), movement->updatedAt(),
                                     movement->lastModifiedLocally()}) {
        EXPECT_EQ(stamped, start);
    }
    ASSERT_TRUE(store.context().save().ok());
    // The item's list is the other end of the link passed to the constructor, and it is read here
    // after the save.
    EXPECT_EQ(item->transactions(), QList<QBInventoryTransaction*>{movement});
}

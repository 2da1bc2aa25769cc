#include "DecimalText.h"
#include "TempStore.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct BillFixture {
    TempStore store;
    QBBOM* bill = store.context().create<QBBOM>(QStringLiteral("Pedal"), 1);

    QBInventoryItem* component(const char* unitCost, qint64 perPackage)
    {
        auto* item = store.context().create<QBInventoryItem>(QStringLiteral("Part"), QStringLiteral("P"), 0,
                                                             dec(unitCost), 0, 0);
        item->setUnitsPerPackage(perPackage);
        return item;
    }

    QBBOMItem* line(const char* quantity, QBInventoryItem* item)
    {
        auto* added = store.context().create<QBBOMItem>(dec(quantity));
        added->setBom(bill);
        added->setItem(item);
        return added;
    }
};

}

TEST(BillOfMaterials, EstimatedCostSumsLiveLinesAtCostPerPiece)
{
    struct Case {
        const char* name;
        const char* quantity;
        const char* unitCost;
        qint64 perPackage;
        const char* adds;
    };
    const Case cases[] = {
        {"package of 4", "2.5", "12", 4, "7.5"},
        {"single pieces", "2.5", "12", 1, "30"},
        {"package of 0", "2.5", "12", 0, "30"},
        {"negative line", "-1", "12", 4, "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BillFixture fixture;
        EXPECT_TRUE(fixture.bill->estimatedCost().isZero()) << "a bill without lines costs nothing";
        fixture.line(c.quantity, fixture.component(c.unitCost, c.perPackage));
        EXPECT_EQ(fixture.bill->estimatedCost(), dec(c.adds));
    }
}

TEST(BillOfMaterials, DeletedLinesAndMissingComponentsAddNothing)
{
    BillFixture fixture;
    QBInventoryItem* part = fixture.component("12", 4);
    fixture.line("2.5", part);
    fixture.line("100", part)->markDeleted();
    fixture.line("7", nullptr);
    QBInventoryItem* retired = fixture.component("1", 1);
    fixture.line("2", retired);
    retired->markDeleted();
    ASSERT_TRUE(fixture.store.context().save().ok());

    EXPECT_EQ(fixture.bill->items().size(), 4);
    EXPECT_EQ(fixture.bill->estimatedCost(), dec("9.5")) << "a component marked deleted still counts";
    fixture.bill->setOutputQuantity(10);
    EXPECT_EQ(fixture.bill->estimatedCost(), dec("9.5"));
}

TEST(BillOfMaterials, NewRecordsCarryTheirCreationTimeAndDefaults)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    FixedClock clock(start);
    const QBBOM bill(QStringLiteral("Kit"), -2);
    const QBBOMItem line(dec("0.125"));
    EXPECT_EQ(bill.outputQuantity(), -2);
    EXPECT_FALSE(bill.bomDescription());
    EXPECT_EQ(line.quantity(), dec("0.125"));
    for (const ChangeTrackedModel* record : std::initializer_list<const ChangeTrackedModel*>{&bill, &line}) {
        EXPECT_EQ(record->syncStatusRaw(), u"created");
        EXPECT_EQ(record->createdAt(), start);
        EXPECT_EQ(record->updatedAt(), start);
        EXPECT_EQ(record->lastModifiedLocally(), start);
    }
}

TEST(BillOfMaterials, RemovingABillRemovesItsLines)
{
    BillFixture fixture;
    QBInventoryItem* part = fixture.component("3", 1);
    fixture.line("1", part);
    fixture.line("0.5", part);
    ASSERT_TRUE(fixture.store.context().save().ok());
    EXPECT_EQ(part->bomItems().size(), 2);

    fixture.store.context().remove(fixture.bill);
    ASSERT_TRUE(fixture.store.context().save().ok());
    fixture.store.reopen();
    EXPECT_EQ(fixture.store.context().fetchCount<QBBOMItem>().value(), 0);
    EXPECT_EQ(fixture.store.context().fetchCount<QBInventoryItem>().value(), 1);
}

TEST(BillOfMaterials, ManyBillsReadTheirLiveLinesAtOnceAndCostAsEachOnItsOwn)
{
    BillFixture fixture;
    ModelContext& context = fixture.store.context();
    QBInventoryItem* boxed = fixture.component("12", 4);
    QBInventoryItem* single = fixture.component("5", 1);
    QBBOM* other = context.create<QBBOM>(QStringLiteral("Frame"), 1);
    QBBOMItem* first = fixture.line("2", boxed);
    QBBOMItem* removed = fixture.line("10", single);
    removed->markDeleted();
    auto* otherLine = context.create<QBBOMItem>(dec("1"));
    otherLine->setBom(other);
    otherLine->setItem(single);
    QBBOMItem* last = fixture.line("0.5", single);
    context.create<QBBOM>(QStringLiteral("Empty"), 1);
    ASSERT_TRUE(context.save().ok());
    auto* unsaved = fixture.line("1", nullptr);

    EXPECT_EQ(fixture.bill->liveItems(), (QList<QBBOMItem*>{first, last, unsaved}));
    const auto byBill = QBBOM::liveLinesByBill(context);
    ASSERT_TRUE(byBill.ok());
    EXPECT_EQ(byBill.value().size(), 2) << "a bill without live lines is absent";
    EXPECT_EQ(byBill.value().value(fixture.bill), fixture.bill->liveItems());
    EXPECT_EQ(byBill.value().value(other), QList<QBBOMItem*>{otherLine});

    QBBOM::PieceCosts costs;
    for (const QBBOM* bill : {fixture.bill, other})
        EXPECT_EQ(QBBOM::costOf(byBill.value().value(bill), costs), bill->estimatedCost());
    EXPECT_EQ(fixture.bill->estimatedCost(), dec("8.5"));
}

TEST(BillOfMaterials, ComponentsCostedFromTheirStoredValuesAtOnceCostAsTheirItemsAndUnsavedEditsCount)
{
    BillFixture fixture;
    QBInventoryItem* boxed = fixture.component("12", 4);
    fixture.line("2", boxed);
    fixture.line("3", fixture.component("5", 1));
    fixture.line("1", nullptr);
    ASSERT_TRUE(fixture.store.context().save().ok());

    // A context that has loaded none of the items, as on a store just opened.
    ModelContext fresh(fixture.store.container());
    const auto byBill = QBBOM::liveLinesByBill(fresh);
    ASSERT_TRUE(byBill.ok());
    const QList<QBBOMItem*> lines = byBill.value().values().constFirst();
    QBBOM::PieceCosts stored;
    stored.readComponentsOf(fresh, lines);
    EXPECT_EQ(QBBOM::costOf(lines, stored), dec("21"));

    QBBOMItem* boxedLine = *std::find_if(lines.cbegin(), lines.cend(), [](const QBBOMItem* line) {
        return line->item() && line->item()->unitsPerPackage() == 4;
    });
    boxedLine->item()->setUnitCost(dec("20"));
    QBBOM::PieceCosts edited;
    edited.readComponentsOf(fresh, lines);
    EXPECT_EQ(QBBOM::costOf(lines, edited), dec("25")) << "an unsaved edit is what the bill costs";
}

/*
 * Checks the inventory item: the defaults of a new one, the values it derives, and what storing
 * and removing it does. The derived costs, stock flag, quantity text and source label are tested
 * on items without a store, mostly through tables of edge cases. The store tests then show that
 * field values come back unchanged and that removal deletes an item's transactions while other
 * linked records merely lose the link. Money is handled as exact decimals throughout and is built
 * from text for that reason.
 */
#include "DecimalText.h"
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBSubcategory.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

namespace {


// Makes an item outside any context, with reorder point and quantity at zero so that each test
// sets only what it needs. The cost is passed as text and parsed by dec, which avoids binary
// rounding of values such as 2.50.
QBInventoryItem item(qint64 quantity = 0, const char* unitCost = "0")
{
    return QBInventoryItem(QStringLiteral("Resistor"), QStringLiteral("R-1"), quantity, dec(unitCost), 0, 0);
}

}

TEST(InventoryItem, NewItemHasTheDeclaredDefaultsAndItsTimes)
{
    // Installed before the item, because the constructor reads the time.
    FixedClock clock(kTestStart);
    const QBInventoryItem fresh(QStringLiteral("Cap"), QStringLiteral("C-9"), 12, dec("0.25"), 5, 50);
    EXPECT_EQ(fresh.name(), u"Cap");
    EXPECT_EQ(fresh.sku(), u"C-9");
    EXPECT_EQ(fresh.quantity(), 12);
    EXPECT_EQ(fresh.unitCost(), dec("0.25"));
    EXPECT_EQ(fresh.reorderPoint(), 5);
    EXPECT_EQ(fresh.reorderQuantity(), 50);
    EXPECT_EQ(fresh.unitOfMeasure(), u"ea");
    EXPECT_EQ(fresh.unitsPerPackage(), 1);
    for (bool on : {fresh.isSerialized(), fresh.isWholesale(), fresh.isManufactured(), fresh.isComponent(),
                    fresh.syncToSquare(), fresh.syncToGoogle(), fresh.isSquareImport(), fresh.syncToShopify(),
                    fresh.isShopifyImport()}) {
        EXPECT_FALSE(on);
    }
    EXPECT_EQ(fresh.syncStatusRaw(), u"created");
    EXPECT_EQ(fresh.syncVersion(), 0);
    EXPECT_FALSE(fresh.syncSnapshot());
    EXPECT_FALSE(fresh.serverId());
    // Optional fields start without a value, which is not the same as zero or an empty text. A
    // missing sale price must not be read as free.
    EXPECT_FALSE(fresh.salePrice());
    EXPECT_FALSE(fresh.imageData());
    EXPECT_FALSE(fresh.componentData());
    EXPECT_FALSE(fresh.shopifyProductId());
    EXPECT_FALSE(fresh.squareCatalogItemId());
    EXPECT_EQ(fresh.category(), nullptr);
    EXPECT_EQ(fresh.createdAt(), kTestStart);
    EXPECT_EQ(fresh.updatedAt(), kTestStart);
    EXPECT_EQ(fresh.lastModifiedLocally(), kTestStart);
}

TEST(InventoryItem, CostPerPieceAndTotalValueAreExact)
{
    struct Case {
        const char* unitCost;
        qint64 unitsPerPackage;
        qint64 quantity;
        const char* costPerPiece;
        const char* totalValue;
    };
    const Case cases[] = {
        {"25", 10, 1, "2.5", "25"},
        {"10", 4, 0, "2.5", "0"},
        {"10", 3, 1, "3.3333333333333333333333333333333333333", "10"},
        {"10", 1, 3, "10", "30"},
        {"10", 0, 3, "10", "30"},
        {"10", -4, 3, "10", "30"},
        {"2.50", 1, 3, "2.5", "7.5"},
        {"2.50", 6, -2, "0.41666666666666666666666666666666666667", "-5"},
        {"1", 1, std::numeric_limits<qint64>::min(), "1", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitCost + std::string(" / ") + std::to_string(c.unitsPerPackage));
        QBInventoryItem subject = item(c.quantity, c.unitCost);
        subject.setUnitsPerPackage(c.unitsPerPackage);
        // Comparing text checks every digit and also the plain form without trailing zeros, 2.5
        // and not 2.50.
        EXPECT_EQ(subject.costPerPiece().toString(), QString::fromUtf8(c.costPerPiece));
        EXPECT_EQ(subject.totalValue().toString(), QString::fromUtf8(c.totalValue));
    }
}

// Stock is low when the reorder point is above zero and the quantity is at or below it. A point of
// 0 or -1 switches the flag off even for negative stock, and 5 of 5 counts as low while 6 of 5
// does not.
TEST(InventoryItem, LowStockAndQuantityText)
{
    struct Case {
        qint64 reorderPoint;
        qint64 quantity;
        const char16_t* unit;
        qint64 perPackage;
        bool low;
        const char16_t* text;
    };
    // The unit "ea" and an empty unit are left out, and the package size goes with them, so 5 ea
    // of 12 is just "5". The match is by exact case: "EA" is written as "7 EA/12". A package size
    // of 1 or less is not shown. A unit of two spaces is not trimmed, which gives 7 and three
    // spaces.
    const Case cases[] = {
        {0, -5, u"ea", 12, false, u"-5"},
        {5, 5, u"ea", 12, true, u"5"},
        {5, 6, u"", 12, false, u"6"},
        {-1, -9, u"box", 1, false, u"-9 box"},
        {1, 7, u"EA", 12, false, u"7 EA/12"},
        {10, 7, u"box", 10, true, u"7 box/10"},
        {0, 7, u"  ", 0, false, u"7   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        QBInventoryItem subject = item(c.quantity);
        subject.setReorderPoint(c.reorderPoint);
        subject.setUnitOfMeasure(QString::fromUtf16(c.unit));
        subject.setUnitsPerPackage(c.perPackage);
        EXPECT_EQ(subject.isLowStock(), c.low);
        EXPECT_EQ(subject.formattedQuantity(), QString::fromUtf16(c.text));
    }
}

TEST(InventoryItem, SourceLabelPrefersShopify)
{
    QBInventoryItem subject = item();
    EXPECT_EQ(subject.sourceLabel(), u"Local");
    subject.setIsSquareImport(true);
    EXPECT_EQ(subject.sourceLabel(), u"Square");
    // Both import flags are set at this point, and the Shopify one wins.
    subject.setIsShopifyImport(true);
    EXPECT_EQ(subject.sourceLabel(), u"Shopify");
}

// Stored bytes that are not a JSON object of texts read as no fields, without an error. An array,
// a number as a value, broken JSON and empty data all give an empty map.
TEST(InventoryItem, ComponentFieldsReadOnlyAnObjectOfTexts)
{
    QBInventoryItem subject = item();
    EXPECT_TRUE(subject.componentFields().isEmpty());

    for (const char* stored : {"[\"a\"]", "{\"Wattage\": 5}", "not json", ""}) {
        SCOPED_TRACE(stored);
        subject.setComponentData(QByteArray(stored));
        EXPECT_TRUE(subject.componentFields().isEmpty());
        // Reading must not rewrite data it cannot use, or merely showing an item would destroy
        // what is stored.
        EXPECT_EQ(subject.componentData(), QByteArray(stored)) << "reading leaves the bytes alone";
    }

    subject.setComponentFields({{QStringLiteral("Voltage"), QStringLiteral("5 V")}});
    EXPECT_EQ(subject.componentFields(), (QMap<QString, QString>{{QStringLiteral("Voltage"), QStringLiteral("5 V")}}));
    // Setting no fields writes an empty object, so the stored data then has a value, unlike that
    // of a new item, which has none.
    subject.setComponentFields({});
    EXPECT_EQ(subject.componentData(), QByteArray("{}"));
    EXPECT_TRUE(subject.componentFields().isEmpty());
}

TEST(InventoryItem, AllFieldsSurviveTheStore)
{
    TempStore store;
    auto* stored = store.context().create<QBInventoryItem>(QStringLiteral("Knob"), QStringLiteral("K-1"), 4,
                                                           dec("1.10"), 2, 8);
    stored->setSalePrice(dec("3.99"));
    // The largest 64-bit value would lose its last digits if it passed through a double anywhere
    // on the way to the file and back.
    stored->setShopifyVariantId(std::numeric_limits<qint64>::max());
    stored->setLastSquareSyncedQty(-3);
    // The length is given because the data ends in a zero byte; without it the array would stop
    // after four bytes and the test would miss a cut at the zero.
    stored->setImageData(QByteArray("\x89PNG\0", 5));
    stored->setComponentFields({{QStringLiteral("Package"), QStringLiteral("TO-92")}});
    stored->setType(QStringLiteral("Pot"));
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();

    auto items = store.context().fetch<QBInventoryItem>().value();
    ASSERT_EQ(items.size(), 1);
    const QBInventoryItem* loaded = items.at(0);
    // The cost went in as 1.10 and comes back in its shortest form, equal in value.
    EXPECT_EQ(loaded->unitCost().toString(), u"1.1");
    EXPECT_EQ(loaded->salePrice(), dec("3.99"));
    EXPECT_EQ(loaded->shopifyVariantId(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(loaded->lastSquareSyncedQty(), -3);
    // A field that was not set comes back without a value, not as 0, which would read as a synced
    // quantity of none.
    EXPECT_FALSE(loaded->lastShopifySyncedQty());
    EXPECT_EQ(loaded->imageData(), QByteArray("\x89PNG\0", 5));
    EXPECT_EQ(loaded->componentFields().value(QStringLiteral("Package")), u"TO-92");
    EXPECT_EQ(loaded->type(), u"Pot");
    EXPECT_EQ(loaded->syncStatus(), SyncStatus::Created);
}

TEST(InventoryItem, RemovalCascadesToTransactionsAndNullifiesTheRest)
{
    TempStore store;
    ModelContext& context = store.context();
    auto* tools = context.create<QBCategory>(QStringLiteral("Tools"));
    auto* hand = context.create<QBSubcategory>(QStringLiteral("Hand"), tools);
    auto* retail = context.create<QBInventoryItem>(QStringLiteral("Saw"), QStringLiteral("S-1"), 3, dec("9"), 0, 0);
    // Same name and SKU as the item to be removed. Its own sale has to survive, which shows that
    // the cascade follows the link and not the SKU.
    auto* twin = context.create<QBInventoryItem>(QStringLiteral("Saw"), QStringLiteral("S-1"), 1, dec("9"), 0, 0);
    auto* wholesale = context.create<QBInventoryItem>(QStringLiteral("Saw x10"), QStringLiteral("S-10"), 0, dec("80"), 0, 0);
    retail->setCategory(tools);
    retail->setSubcategory(hand);
    wholesale->setIsWholesale(true);
    // The link runs from the wholesale item to the retail one, so removing the retail item must
    // clear it and leave the wholesale item in place.
    wholesale->setWholesaleLinkedItem(retail);
    context.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 3, dec("9"), retail);
    context.create<QBInventoryTransaction>(InventoryTransactionType::Sale, 1, dec("12"), retail);
    auto* kept = context.create<QBInventoryTransaction>(InventoryTransactionType::Sale, 1, dec("12"), twin);
    auto* bill = context.create<QBBOM>(QStringLiteral("Saw kit"), 1);
    bill->setOutputItem(retail);
    auto* line = context.create<QBBOMItem>(dec("2"));
    line->setBom(bill);
    line->setItem(retail);
    ASSERT_TRUE(context.save().ok());

    // Each list is filled from links set on the other side; nothing was added to the lists
    // directly.
    EXPECT_EQ(tools->items(), QList<QBInventoryItem*>{retail});
    EXPECT_EQ(hand->items(), QList<QBInventoryItem*>{retail});
    EXPECT_EQ(retail->wholesaleLinkedFrom(), QList<QBInventoryItem*>{wholesale});
    EXPECT_EQ(retail->transactions().size(), 2);
    EXPECT_EQ(retail->boms(), QList<QBBOM*>{bill});
    EXPECT_EQ(retail->bomItems(), QList<QBBOMItem*>{line});
    EXPECT_NE(retail, twin) << "two items may share a SKU";

    // Soft deletion changes only the mark and the time. Links are cleared by the removal below,
    // not here.
    retail->markDeleted();
    EXPECT_EQ(wholesale->wholesaleLinkedItem(), retail) << "soft deletion keeps links";

    context.remove(retail);
    ASSERT_TRUE(context.save().ok());
    // Ids are taken after the save and before the reopen, so the records can be found again
    // without the old pointers.
    const qint64 billId = bill->persistentModelID().id;
    const qint64 keptId = kept->persistentModelID().id;
    store.reopen();

    ModelContext& reopened = store.context();
    auto transactions = reopened.fetch<QBInventoryTransaction>().value();
    // Both transactions of the removed item are gone, and the one left is the twin's.
    ASSERT_EQ(transactions.size(), 1);
    EXPECT_EQ(transactions.at(0)->persistentModelID().id, keptId);
    EXPECT_EQ(reopened.fetchCount<QBInventoryItem>().value(), 2);
    auto* loadedBill = reopened.object<QBBOM>(billId);
    // The bill outlives its output item, and its line outlives the component. Both stay as records
    // with an empty link, so code that reads them must expect a null item.
    ASSERT_NE(loadedBill, nullptr);
    EXPECT_EQ(loadedBill->outputItem(), nullptr);
    ASSERT_EQ(loadedBill->items().size(), 1);
    EXPECT_EQ(loadedBill->items().at(0)->item(), nullptr);
    // Two items remain, so the wholesale one is picked by its flag and not by its place in the
    // fetch.
    auto wholesaleItems = reopened.fetch(FetchDescriptor<QBInventoryItem>::where(
        {FieldCondition::equal(QBInventoryItem::IsWholesale, true)})).value();
    ASSERT_EQ(wholesaleItems.size(), 1);
    EXPECT_EQ(wholesaleItems.at(0)->wholesaleLinkedItem(), nullptr);
    // The category and subcategory also remain, with the removed item gone from their lists after
    // loading.
    EXPECT_TRUE(reopened.fetch<QBCategory>().value().at(0)->items().isEmpty());
    EXPECT_TRUE(reopened.fetch<QBSubcategory>().value().at(0)->items().isEmpty());
}

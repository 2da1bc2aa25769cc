/*
 * Checks how an inventory item becomes one spreadsheet row: a fixed header of eighteen titles, and
 * a list of texts that must line up with it column by column. The first test pins the header, the
 * second fills in an item and compares its whole row, and the third leaves the optional values
 * unset to show that the row does not shrink.
 */
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Services/Integrations/IntegrationService.h"

#include "TempStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GoogleSheetRowTest, TheHeaderNamesTheEighteenColumnsInOrder)
{
    const QStringList& header = IntegrationService::googleSheetHeader();
    ASSERT_EQ(header.size(), 18);
    EXPECT_EQ(header.first(), u"Name"_s);
    EXPECT_EQ(header[1], u"Internal SKU"_s);
    EXPECT_EQ(header[10], u"Type"_s);
    EXPECT_EQ(header[13], u"Reorder Qty"_s);
    EXPECT_EQ(header[16], u"Unit of Measure"_s);
    EXPECT_EQ(header.last(), u"Units Per Package"_s);
}

TEST(GoogleSheetRowTest, EveryFieldBecomesTheTextOfItsColumn)
{
    TempStore store;
    ModelContext& context = store.context();
    auto* tools = context.create<QBCategory>(u"Tools"_s);
    auto* hand = context.create<QBSubcategory>(u"Hand tools"_s, tools);
    auto* item = context.create<QBInventoryItem>(u"Chisel, 12 mm"_s, u"CH-12"_s, -2, Decimal(0), 5, 20);
    item->setInternalSku(u"INT-0007"_s);
    item->setSalePrice(Decimal::fromString(u"19.90").value());
    item->setBarcode(u"0123456789012"_s);
    item->setItemDescription(u" Bevel edge\nash handle "_s);
    item->setCategory(tools);
    item->setSubcategory(hand);
    item->setType(u"Finished good"_s);
    item->setLocation(u"Shelf B"_s);
    item->setIsSerialized(true);
    item->setIsWholesale(false);
    item->setUnitsPerPackage(12);
    ASSERT_TRUE(context.save().ok());

    // No unit of measure was set above, so "ea" is what the item holds by default. The price 19.90
    // loses its trailing zero, while the spaces and the line break in the description are kept.
    const QStringList expected{
        u"Chisel, 12 mm"_s, u"INT-0007"_s, u"CH-12"_s,          u"-2"_s,    u"0"_s,      u"19.9"_s,
        u"0123456789012"_s, u" Bevel edge\nash handle "_s,    u"Tools"_s, u"Hand tools"_s, u"Finished good"_s,
        u"Shelf B"_s,       u"5"_s,        u"20"_s,             u"Yes"_s,   u"No"_s,     u"ea"_s,
        u"12"_s,
    };
    EXPECT_EQ(IntegrationService::buildGoogleSheetRow(*item), expected);
}

TEST(GoogleSheetRowTest, AbsentValuesAreEmptyCellsAndTheRowKeepsItsLength)
{
    QBInventoryItem item(u"Bare"_s, u"B-1"_s, 1250, Decimal::fromString(u"3.00").value(), 0, 0);
    item.setIsWholesale(true);
    const QStringList row = IntegrationService::buildGoogleSheetRow(item);
    ASSERT_EQ(row.size(), 18);
    EXPECT_EQ(row[1], QString());
    // Columns 5 to 11 run from the sale price to the location, all unset here. An empty text must
    // hold each place, or the later values would slide under the wrong titles.
    for (int column = 5; column <= 11; ++column)
        EXPECT_EQ(row[column], QString()) << "column " << column;
    EXPECT_EQ(row[3], u"1250"_s);
    EXPECT_EQ(row[4], u"3"_s);
    EXPECT_EQ(row[14], u"No"_s);
    EXPECT_EQ(row[15], u"Yes"_s);
    EXPECT_EQ(row[17], u"1"_s);
}

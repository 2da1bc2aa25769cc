#include "GooglePushFixture.h"

#include "Models/QBProductionField.h"
#include "Models/QBSerializedUnit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

// A spreadsheet the shop owner keeps open and types into: rows copied,
// items deleted in the shop, decimal commas, a column inserted by hand,
// notes beside the units, a serial typed twice. Each loses nothing.
namespace {

const QStringList kUnitSheetTitles{u"Serial Number"_s, u"Status"_s, u"Mfg Date"_s, u"Notes"_s, u"Color"_s};

class GoogleHandEditedSheetTest : public ::testing::Test, public GooglePushFixture {
protected:
    QList<ImportPreviewItem> preview() { return QCoro::waitFor(service->fetchGooglePreview()); }
    SyncResult autoApply() { return QCoro::waitFor(service->autoApplyGoogleChanges()); }
    SyncResult importRows(const QList<ImportPreviewItem>& rows)
    {
        return QCoro::waitFor(service->importSelectedItems(rows, u"google"_s));
    }

    // An item flagged for Google Sheets with a known internal SKU and figures.
    QBInventoryItem* keyed(const QString& name, const QString& sku, const QString& key, qint64 quantity)
    {
        QBInventoryItem* item = flagged(name, sku, quantity);
        item->setInternalSku(key);
        item->setSalePrice(Decimal(3));
        save();
        return item;
    }
    qsizetype itemsWithSku(const QString& sku)
    {
        reread();
        const auto items = db.context().fetch(
            FetchDescriptor<QBInventoryItem>::where({FieldCondition::equal(QBInventoryItem::Sku, sku)}));
        return items.value().size();
    }
    qsizetype puts() const
    {
        qsizetype count = 0;
        for (const FakeHttpPeer::Request& request : sheets.requests())
            count += request.method == u"PUT" ? 1 : 0;
        return count;
    }
};

}

// The copy keeps Apple's internal SKU: Apple's own row stays the one that
// counts, the copy becomes an item of its own, and the next push gives it
// its key in the row the user made.
TEST_F(GoogleHandEditedSheetTest, ACopiedRowIsOfferedAsNewAndLeavesTheOriginalAlone)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    keyed(u"Apple"_s, u"APL"_s, u"QB-APPLE001"_s, 5);
    ASSERT_TRUE(push().success);
    sheets.setCell(spreadsheet, u"Inventory"_s, 1, 3, u"7"_s);
    const QStringList copy{u"Apple Juice"_s, u"QB-APPLE001"_s, u"AJ-1"_s, u"12"_s, u"1.5"_s, u"4"_s};
    for (int column = 0; column < copy.size(); ++column)
        sheets.setCell(spreadsheet, u"Inventory"_s, 2, column, copy[column]);

    const SyncResult applied = autoApply();
    ASSERT_TRUE(applied.success) << applied.summary().toStdString();
    EXPECT_EQ(applied.itemsPulled, 1);
    EXPECT_EQ(stored(u"Apple"_s)->quantity(), 7) << "the user's own edit of the original stays";
    ASSERT_EQ(applied.warnings.size(), 1);
    EXPECT_TRUE(applied.warnings[0].startsWith(u"Row 3: repeats the Internal SKU QB-APPLE001 of row 2"_s))
        << applied.warnings[0].toStdString();

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].isNew);
    EXPECT_TRUE(rows[1].isNew);
    EXPECT_TRUE(rows[1].selected);
    EXPECT_FALSE(rows[1].internalSku.has_value());
    EXPECT_EQ(rows[1].remarks, QStringList{u"Internal SKU QB-APPLE001 is row 2's; offered as an item of its own"_s});

    const SyncResult imported = importRows({rows[1]});
    ASSERT_TRUE(imported.success) << imported.summary().toStdString();
    EXPECT_EQ(stored(u"Apple"_s)->quantity(), 7);
    QBInventoryItem* juice = named(u"Apple Juice"_s);
    ASSERT_NE(juice, nullptr);
    EXPECT_EQ(juice->quantity(), 12);

    ASSERT_TRUE(push().success);
    const SheetGrid written = tab();
    ASSERT_EQ(written.size(), 3) << "the copied row is the new item's, nothing appended";
    EXPECT_EQ(written[2].value(0), u"Apple Juice"_s);
    EXPECT_EQ(written[2].value(1), stored(u"Apple Juice"_s)->internalSku().value_or(QString()));
    EXPECT_NE(written[2].value(1), u"QB-APPLE001"_s);
    EXPECT_EQ(written[1].value(1), u"QB-APPLE001"_s);
}

// Deleted in the shop: its row is no longer written, and the row left in
// the sheet brings it back neither automatically nor by an import.
TEST_F(GoogleHandEditedSheetTest, ADeletedItemIsNeitherRewrittenNorRevived)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    QBInventoryItem* kettle = keyed(u"Kettle"_s, u"K-1"_s, u"QB-KETTLE01"_s, 4);
    ASSERT_TRUE(push().success);
    kettle->markDeleted();
    kettle->setQuantity(1);
    save();
    sheets.setCell(spreadsheet, u"Inventory"_s, 1, 3, u"9"_s);

    ASSERT_TRUE(push().success);
    EXPECT_EQ(tab().value(1).value(3), u"9"_s) << "the deleted item's row is not written";

    QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].deletedInShop);
    EXPECT_FALSE(rows[0].isNew);
    EXPECT_FALSE(rows[0].selected);

    const SyncResult applied = autoApply();
    ASSERT_TRUE(applied.success) << applied.summary().toStdString();
    EXPECT_EQ(applied.itemsPulled, 0);
    rows[0].selected = true;
    ASSERT_TRUE(importRows(rows).success);
    EXPECT_EQ(itemsWithSku(u"K-1"_s), 1) << "no second, live kettle";
    QBInventoryItem* kept = named(u"Kettle"_s);
    EXPECT_EQ(kept->syncStatus(), SyncStatus::Deleted);
    EXPECT_EQ(kept->quantity(), 1);
}

// Typed in a German sheet, 2,5 is the number 2.5; what reads as no number
// is told by row instead of being dropped without a word.
TEST_F(GoogleHandEditedSheetTest, ADecimalCommaTypedInAGermanSheetIsReadAndNoNumberIsReported)
{
    sheets.setLocale(spreadsheet, u"de_DE"_s);
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    keyed(u"Mug"_s, u"M-1"_s, u"QB-MUG00001"_s, 4);
    ASSERT_TRUE(push().success);
    sheets.setCell(spreadsheet, u"Inventory"_s, 1, 5, u"2,5"_s);
    sheets.setCell(spreadsheet, u"Inventory"_s, 1, 4, u"billig"_s);
    ASSERT_EQ(tab().value(1).value(5), u"2,5"_s);

    const QList<ImportPreviewItem> rows = preview();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].price, Decimal::fromString(u"2.5"));
    EXPECT_EQ(rows[0].remarks, QStringList{u"Unit Cost \"billig\" is not a number; left as it was"_s});

    const SyncResult applied = autoApply();
    ASSERT_TRUE(applied.success) << applied.summary().toStdString();
    EXPECT_EQ(stored(u"Mug"_s)->salePrice(), Decimal::fromString(u"2.5"));
    EXPECT_EQ(applied.warnings, QStringList{u"Row 2: Unit Cost \"billig\" is not a number; left as it was"_s});
}

// Cells go by position: under a header that moved nothing is read or
// written, and the error names the column.
TEST_F(GoogleHandEditedSheetTest, AColumnInsertedAtAStopsEveryReadAndWriteOfTheTab)
{
    QStringList shiftedHeader = IntegrationService::googleSheetHeader();
    shiftedHeader.prepend(u"Notes"_s);
    sheets.addWorksheet(spreadsheet, u"Inventory"_s,
                        {shiftedHeader, {u"call back"_s, u"Apple"_s, u"QB-APPLE001"_s, u"APL"_s, u"5"_s, u"2"_s}});
    keyed(u"Apple"_s, u"APL"_s, u"QB-APPLE001"_s, 5);
    const SheetGrid before = tab();
    const QString column = u"Column A of worksheet \"Inventory\" is headed \"Notes\" where \"Name\" belongs; "
                          u"nothing was read or written there"_s;

    const SyncResult pushed = push();
    EXPECT_FALSE(pushed.success);
    EXPECT_EQ(pushed.errors, QStringList{u"Push failed: "_s + column});
    const SyncResult applied = autoApply();
    EXPECT_EQ(applied.errors, QStringList{u"Auto-apply failed: "_s + column});
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(service->errorMessage().value_or(QString()), u"Preview failed: "_s + column);

    EXPECT_EQ(puts(), 0);
    EXPECT_EQ(tab(), before);
    EXPECT_EQ(itemsWithSku(u"APL"_s), 1);
}

// Warranty notes typed beside a unit worksheet stay beside their units; a
// production field that would land on them stops the push there instead.
TEST_F(GoogleHandEditedSheetTest, AColumnBesideAUnitWorksheetIsKept)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    sheets.addWorksheet(spreadsheet, u"Widget"_s,
                        {kUnitSheetTitles + QStringList{u"Warranty"_s}, {u"W1"_s, u"Available"_s, {}, {}, {}, u"2 years"_s},
                         {u"W2"_s, u"Available"_s, {}, {}, {}, u"none"_s}, {u"W3"_s, {}, {}, {}, {}, u"returned"_s}});
    QBInventoryItem* widget = flagged(u"Widget"_s, u"WID"_s);
    widget->setIsSerialized(true);
    db.context().create<QBSerializedUnit>(u"W1"_s, widget);
    db.context().create<QBSerializedUnit>(u"W2"_s, widget);
    save();

    const SyncResult pushed = push();
    ASSERT_TRUE(pushed.success) << pushed.summary().toStdString();
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Widget"_s),
              (SheetGrid{kUnitSheetTitles + QStringList{u"Warranty"_s},
                         {u"W1"_s, u"Available"_s, {}, {}, {}, u"2 years"_s},
                         {u"W2"_s, u"Available"_s, {}, {}, {}, u"none"_s},
                         {{}, {}, {}, {}, {}, u"returned"_s}}));

    db.context().create<QBProductionField>(u"Batch"_s, ProductionFieldType::Text, 1);
    save();
    const SyncResult blocked = push();
    EXPECT_EQ(blocked.errors,
              QStringList{u"Push failed: Column F of worksheet \"Widget\" is headed \"Warranty\" where \"Batch\" "
                          u"belongs; nothing was read or written there"_s});
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Widget"_s).value(1).value(5), u"2 years"_s);
}

// One serial on two rows is one unit, from the first row, and the import
// says which rows repeat it.
TEST_F(GoogleHandEditedSheetTest, ASerialOnTwoRowsMakesOneUnitAndAWarning)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    sheets.addWorksheet(spreadsheet, u"Lamp"_s,
                        {kUnitSheetTitles, {u"L-1"_s, u"Available"_s, {}, u"first"_s}, {u"L-2"_s},
                         {u" L-1"_s, u"Sold"_s, {}, u"second"_s}});
    QBInventoryItem* lamp = db.context().create<QBInventoryItem>(u"Lamp"_s, u"LMP"_s, 0, Decimal(), 0, 0);
    lamp->setIsSerialized(true);
    save();

    SyncResult imported;
    {
        // The preview's rows hold a context of the store as it is open now:
        // they go before the store is read afresh.
        const QList<IntegrationService::WorksheetImportGroup> groups =
            QCoro::waitFor(service->fetchProductionPreview());
        ASSERT_EQ(groups.size(), 1);
        ASSERT_EQ(groups[0].units.size(), 2);
        EXPECT_EQ(groups[0].units[0].notes, u"first"_s);
        EXPECT_EQ(groups[0].repeatedSerials, (QMap<QString, QList<qsizetype>>{{u"L-1"_s, {2, 4}}}));
        imported = QCoro::waitFor(service->importProductionUnits(groups));
    }
    ASSERT_TRUE(imported.success) << imported.summary().toStdString();
    EXPECT_EQ(imported.itemsPulled, 2);
    EXPECT_EQ(imported.warnings,
              QStringList{u"Serial L-1 is on rows 2, 4 of \"Lamp\"; imported once, from row 2"_s});
    const QList<QBSerializedUnit*> units = IntegrationService::liveUnits(*stored(u"Lamp"_s));
    ASSERT_EQ(units.size(), 2);
    const auto first = std::find_if(units.cbegin(), units.cend(),
                                    [](const QBSerializedUnit* unit) { return unit->serialNumber() == u"L-1"; });
    ASSERT_NE(first, units.cend());
    EXPECT_EQ((*first)->notes(), u"first"_s);
}

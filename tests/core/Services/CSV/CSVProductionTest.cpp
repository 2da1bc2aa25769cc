/*
 * Exercises the production half of CSVService against a temporary store, in both directions.
 * Export turns the serialized units of the given items into one CSV text, and import turns a
 * parsed table into groups of units, matched to items and serials in the store. The fixture's
 * helpers create items and units in the store's context. A test then changes their state and
 * compares the exact text, or the fields of the parsed groups. The last test feeds an export
 * straight back into the import, which ties the two directions together.
 */
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Services/CSV/CSVService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The nine fixed columns. Columns for production fields follow them, so the serial number stays at
// index 2, where the sort test reads it.
const QString kFixedHeader = u"Item SKU,Item Name,Serial Number,Status,Color,Dealer,Customer,Mfg Date,Revision"_s;

}

class CSVProduction : public ::testing::Test {
protected:
    TempStore store;
    // Declared after store, because members are initialised in order of declaration and this
    // reference is taken from it.
    ModelContext& context = store.context();

    // The serialized flag is set after creation. The import reports needsSerialization for an item
    // created with false here.
    QBInventoryItem* item(const QString& name, const QString& sku, bool serialized = true)
    {
        auto* created = context.create<QBInventoryItem>(name, sku, 0, Decimal(), 0, 0);
        created->setIsSerialized(serialized);
        return created;
    }
    QBSerializedUnit* unit(QBInventoryItem* owner, const QString& serial)
    {
        return context.create<QBSerializedUnit>(serial, owner);
    }
};

TEST_F(CSVProduction, ExportWritesLiveUnitsInCodePointOrderWithFieldColumns)
{
    QBInventoryItem* guitar = item(u"Guitar, Deluxe"_s, u"GTR"_s);
    // The export is handed {late, early}, yet the expected header has early's column before
    // late's, so the caller's list order does not decide the columns.
    auto* late = context.create<QBProductionField>(u"Wood"_s, ProductionFieldType::Text, 2);
    auto* early = context.create<QBProductionField>(u"Neck, Type"_s, ProductionFieldType::Text, 1);
    QBSerializedUnit* two = unit(guitar, u"2"_s);
    QBSerializedUnit* ten = unit(guitar, u"10"_s);
    QBSerializedUnit* one = unit(guitar, u"1"_s);
    // A deleted unit still belongs to the guitar, but the export leaves its row out.
    unit(guitar, u"0-gone"_s)->markDeleted();
    // A raw status that is not known is written as Available.
    two->setStatusRaw(u"mystery"_s);
    // An hour before midnight, local time. A conversion to UTC on the way out would move this to 8
    // March in zones west of Greenwich.
    two->setManufacturedDate(QDate(2025, 3, 7).startOfDay().addSecs(23 * 3600));
    auto* buyer = context.create<QBCustomer>(u"Mary"_s, u"Lee"_s);
    ten->setCustomer(buyer);
    // The linked customer wins over this typed name: row 10 shows Mary Lee.
    ten->setCustomerName(u"Someone Else"_s);
    ten->setStatus(SerializedUnitStatus::InRepair);
    one->setCustomerName(u"Walk-in"_s);
    // A leading equals sign would make a spreadsheet run the cell as a formula, so it comes out as
    // '=red.
    one->setItemColor(u"=red"_s);
    auto* wood = context.create<QBProductionFieldValue>(u"maple"_s);
    wood->setSerializedUnit(one);
    wood->setField(late);
    // A value without a field has no column to go to and must not show up.
    auto* stray = context.create<QBProductionFieldValue>(u"stray"_s);
    stray->setSerializedUnit(one);
    ASSERT_TRUE(context.save());

    const QString text = CSVService::exportProduction({guitar}, {late, early});
    // Serials sort as text, so the units created as 2, 10, 1 come out as 1, 10, 2. Rows have
    // eleven fields, nine fixed and two for production fields, with empty ones kept so that maple
    // lands under Wood.
    EXPECT_EQ(text, kFixedHeader + u",\"Neck, Type\",Wood\n"
                                   u"GTR,\"Guitar, Deluxe\",1,Available,'=red,,Walk-in,,,,maple\n"
                                   u"GTR,\"Guitar, Deluxe\",10,In Repair,,,Mary Lee,,,,\n"
                                   u"GTR,\"Guitar, Deluxe\",2,Available,,,,2025-03-07,,,\n"_s);
}

TEST_F(CSVProduction, ExportOfNothingIsTheHeaderAlone)
{
    QBInventoryItem* empty = item(u"Empty"_s, u"E"_s);
    EXPECT_EQ(CSVService::exportProduction({}, {}), kFixedHeader + u'\n');
    // An item without units adds no row, not even one with an empty serial.
    EXPECT_EQ(CSVService::exportProduction({empty}, {}), kFixedHeader + u'\n');
}

TEST_F(CSVProduction, ExportSortsUpperCaseBeforeLowerCaseAndAstralAfterBmp)
{
    QBInventoryItem* owner = item(u"Amp"_s, u"AMP"_s);
    unit(owner, u"b"_s);
    unit(owner, u"\U0001F600"_s);
    unit(owner, u"\uFF21"_s);
    unit(owner, u"B"_s);
    const auto table = CSVService::parseCSV(CSVService::exportProduction({owner}, {}));
    QStringList serials;
    // Row 0 is the header.
    for (qsizetype r = 1; r < table.size(); ++r)
        serials.append(table.at(r).at(2));
    // Ordering by UTF-16 units would fail here: U+1F600 is stored as D83D DE00, which is below
    // FF21, though its code point is higher.
    EXPECT_EQ(serials, (QStringList{u"B"_s, u"b"_s, u"\uFF21"_s, u"\U0001F600"_s}));
}

TEST_F(CSVProduction, ImportGroupsRowsMatchesItemsAndFlagsKnownSerials)
{
    QBInventoryItem* guitar = item(u"Guitar"_s, u"GTR"_s);
    unit(guitar, u"S1"_s)->markDeleted();
    unit(guitar, u"S2"_s);
    QBInventoryItem* amp = item(u"Tube Amp"_s, u"AMP-9"_s, false);
    ASSERT_TRUE(context.save());

    // The rows cover a short row that ends before the date columns, a row without a serial, and
    // one with neither SKU nor name. Two date columns and two spellings of wood compete for the
    // same unit.
    const QString text = u"Item SKU,Item Name,Serial Number,Status,Mfg Date,Manufactured Date,Wood,wood,_x\n"
                         u"GTR,Guitar,S1,sold,2025-01-01,,maple,,skip\n"
                         u"GTR,Other Name,S2,,2025-01-01,2024-12-31,,ash,\n"
                         u"NOPE,tube amp,A1,Reserved\n"
                         u"GTR,Guitar,,sold\n"
                         u",,U1,\n"_s;
    auto parsed = CSVService::parseProductionCSV(CSVService::parseCSV(text), context);
    ASSERT_TRUE(parsed);
    const auto& groups = parsed.value();
    // Both GTR rows share one group despite their different item names, and the row without a
    // serial adds no unit.
    ASSERT_EQ(groups.size(), 3);

    const auto& gtr = groups.at(0);
    EXPECT_EQ(gtr.id, u"GTR"_s);
    EXPECT_EQ(gtr.worksheetName, u"GTR"_s);
    EXPECT_EQ(gtr.matchedItem, guitar);
    EXPECT_FALSE(gtr.needsMatch);
    EXPECT_FALSE(gtr.needsSerialization);
    ASSERT_EQ(gtr.units.size(), 2);
    // A unit's id is the group's id and its position in the group, counted from 0.
    EXPECT_EQ(gtr.units.at(0).id, u"GTR-0"_s);
    EXPECT_EQ(gtr.units.at(1).id, u"GTR-1"_s);
    // Only a live unit's serial is an update: a deleted unit's is new,
    // deleted in the shop, and comes unticked.
    EXPECT_TRUE(gtr.units.at(0).isNew);
    EXPECT_TRUE(gtr.units.at(0).deletedInShop);
    EXPECT_FALSE(gtr.units.at(1).isNew);
    // The status keeps the file's own spelling. An empty cell stays empty, unlike a missing Status
    // column, which gives available.
    EXPECT_EQ(gtr.units.at(0).status, u"sold"_s);
    EXPECT_EQ(gtr.units.at(1).status, QString());
    EXPECT_EQ(gtr.units.at(0).manufacturedDate, u"2025-01-01"_s);
    // A filled Manufactured Date wins over Mfg Date. S1 leaves it empty and so falls back to
    // 2025-01-01.
    EXPECT_EQ(gtr.units.at(1).manufacturedDate, u"2024-12-31"_s);
    // Custom field names keep the case of their header, so Wood and wood are separate keys. An
    // empty cell makes no entry, and neither does the _x column.
    EXPECT_EQ(gtr.units.at(0).customFields, (QMap<QString, QString>{{u"Wood"_s, u"maple"_s}}));
    EXPECT_EQ(gtr.units.at(1).customFields, (QMap<QString, QString>{{u"wood"_s, u"ash"_s}}));
    EXPECT_FALSE(gtr.units.at(0).selected);
    EXPECT_TRUE(gtr.units.at(1).selected);
    EXPECT_FALSE(gtr.units.at(0).useCustomerAsText);

    const auto& byName = groups.at(1);
    // The group keeps the SKU from the file. That SKU matches nothing, so the item is found by
    // name, without regard to case.
    EXPECT_EQ(byName.id, u"NOPE"_s);
    EXPECT_EQ(byName.matchedItem, amp);
    EXPECT_TRUE(byName.needsSerialization);
    EXPECT_EQ(byName.units.first().status, u"Reserved"_s);

    const auto& unassigned = groups.at(2);
    EXPECT_EQ(unassigned.id, u"Unassigned"_s);
    EXPECT_EQ(unassigned.matchedItem, nullptr);
    EXPECT_TRUE(unassigned.needsMatch);
    EXPECT_EQ(unassigned.units.first().id, u"Unassigned-0"_s);
}

TEST_F(CSVProduction, ImportWithoutStatusColumnGivesAvailableAndPrefersLiveItems)
{
    QBInventoryItem* gone = item(u"Pedal"_s, u"OLD"_s);
    // The deleted item comes first and has the same name but for case, so taking the first match
    // would pick the wrong one.
    gone->markDeleted();
    QBInventoryItem* live = item(u"pedal"_s, u"NEW"_s);
    ASSERT_TRUE(context.save());
    // The mapping renames the file's Serial column to the one the import reads. A mapped column is
    // then no custom field, which the empty customFields below confirms.
    auto parsed = CSVService::parseProductionCSV(CSVService::parseCSV(u"Item Name,Serial\nPEDAL,P1\n"_s), context,
                                                 CSVService::ColumnMapping{{u"Serial"_s, u"Serial Number"_s}});
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed.value().size(), 1);
    EXPECT_EQ(parsed.value().first().matchedItem, live);
    EXPECT_EQ(parsed.value().first().units.first().status, u"available"_s);
    EXPECT_TRUE(parsed.value().first().units.first().customFields.isEmpty());

    // A header without rows is a success with no groups, not an error.
    auto headerOnly = CSVService::parseProductionCSV(CSVService::parseCSV(u"Item SKU,Serial Number\n"_s), context);
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly.value().isEmpty());
}

TEST_F(CSVProduction, AnExportedFileReadsBackWithItsFieldValues)
{
    QBInventoryItem* guitar = item(u"Guitar"_s, u"GTR"_s);
    auto* wood = context.create<QBProductionField>(u"Wood"_s, ProductionFieldType::Text, 0);
    // This serial is written as '=1, so the import must remove the guard before it looks the
    // serial up. Otherwise the unit would count as new.
    QBSerializedUnit* one = unit(guitar, u"=1"_s);
    auto* value = context.create<QBProductionFieldValue>(u"maple"_s);
    value->setSerializedUnit(one);
    value->setField(wood);
    ASSERT_TRUE(context.save());
    auto parsed =
        CSVService::parseProductionCSV(CSVService::parseCSV(CSVService::exportProduction({guitar}, {wood})), context);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed.value().size(), 1);
    const auto& read = parsed.value().first().units.first();
    // The formula guard comes off: the serial is the stored one again.
    EXPECT_EQ(read.serialNumber, u"=1"_s);
    EXPECT_FALSE(read.isNew);
    EXPECT_EQ(read.status, u"Available"_s);
    EXPECT_EQ(read.customFields, (QMap<QString, QString>{{u"Wood"_s, u"maple"_s}}));
}

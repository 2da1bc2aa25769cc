/*
 * Pins down how inventory goes out to CSV and comes back in through CSVService. Most tests build
 * parsed rows with row(), pass them to importRows together with the approved category, subcategory
 * and type names, and check the items created in a temporary store. The export test goes the whole
 * way round, from items to text to parsed table to items. Between them they fix what is written
 * for missing values, how strictly fields are read, and when classifications are created, reused
 * or left unlinked.
 */
#include "DefaultLocale.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Services/CSVService.h"

#include <gtest/gtest.h>

namespace {

const QString kHeader = QStringLiteral(
    "Name,SKU,Internal SKU,Barcode,Category,Subcategory,Type,Quantity,Unit of Measure,Units Per Package,Unit Cost,"
    "Sale Price,Reorder Point,Reorder Quantity,Location,Description,Is Serialized,Is Wholesale,Is Component\n");

// Makes a parsed row from lower-case column names. The name and SKU are filled in because a row
// with either one blank is not imported; a test that wants a blank passes it, and the insert below
// replaces the default under the same key.
CSVRowMap row(const QHash<QString, QString>& fields)
{
    QHash<QString, QString> withIdentity{{QStringLiteral("name"), QStringLiteral("Item")},
                                         {QStringLiteral("sku"), QStringLiteral("SKU")}};
    withIdentity.insert(fields);
    return CSVRowMap::fromMap(withIdentity);
}

template <typename T>
QStringList namesOf(ModelContext& context)
{
    QStringList names;
    for (const T* record : context.fetch<T>().value())
        names.append(record->name());
    // Sorted so that the expectations do not depend on the order in which the store returns
    // records.
    names.sort();
    return names;
}

}

class CSVInventory : public ::testing::Test {
protected:
    TempStore store;

    ModelContext& context() { return store.context(); }

    // Imports the rows and returns just the items that were not in the store before, ordered by
    // SKU so that tests can pick them by position. A failure is reported with EXPECT, since ASSERT
    // cannot be used in a function that returns a value.
    QList<QBInventoryItem*> importRows(const QList<CSVRowMap>& rows, const QSet<QString>& categories = {},
                                       const QSet<QString>& subcategories = {}, const QSet<QString>& types = {})
    {
        const auto before = context().fetch<QBInventoryItem>().value();
        const auto imported =
            CSVService::importInventoryFromParsedRows(rows, context(), categories, subcategories, types);
        EXPECT_TRUE(imported.ok()) << (imported.ok() ? "" : imported.error().message.toStdString());
        QList<QBInventoryItem*> created;
        for (QBInventoryItem* item : context().fetch<QBInventoryItem>().value()) {
            if (!before.contains(item))
                created.append(item);
        }
        std::sort(created.begin(), created.end(),
                  [](const QBInventoryItem* a, const QBInventoryItem* b) { return a->sku() < b->sku(); });
        return created;
    }
};

TEST_F(CSVInventory, ExportWritesTheNineteenColumnsWithoutLocale)
{
    // German writes 12.5 as 12,5, which would add a column to the row if the export followed the
    // locale.
    const DefaultLocale german(QStringLiteral("de_DE"));
    auto* tools = context().create<QBCategory>(QStringLiteral("Tools"));
    auto* saws = context().create<QBSubcategory>(QStringLiteral("Saws"), tools);
    // The comma in the name forces quotes, and the SKU begins like a spreadsheet formula, so the
    // export puts an apostrophe before it. The negative quantity gets no apostrophe.
    auto* saw = context().create<QBInventoryItem>(QStringLiteral("Saw, large"), QStringLiteral("=S1"), -5,
                                                  *Decimal::fromString(u"12.5"), 2, 10);
    saw->setCategory(tools);
    saw->setSubcategory(saws);
    saw->setIsComponent(true);
    saw->setSalePrice(*Decimal::fromString(u"19.99"));
    auto* bare = context().create<QBInventoryItem>(QStringLiteral("Bare"), QStringLiteral("B1"), 1000,
                                                   Decimal(0), 0, 0);

    EXPECT_EQ(CSVService::exportInventory({}), kHeader);
    EXPECT_EQ(CSVService::inventoryHeaderLine(), kHeader);
    const QString text = CSVService::exportInventory({saw, bare});
    // The item without a sale price is written with 0 in that column, the same text as its zero
    // cost.
    EXPECT_EQ(text, kHeader + QStringLiteral("\"Saw, large\",'=S1,,,Tools,Saws,,-5,ea,1,12.5,19.99,2,10,,,false,false,true\n"
                                             "Bare,B1,,,,,,1000,ea,1,0,0,0,0,,,false,false,false\n"));

    // Read back, the missing sale price stays missing and the rest comes back.
    const auto table = CSVService::parseCSV(text);
    const auto layout = CSVService::rowLayout(table, std::nullopt);
    // Row 0 of the table is the header, so the two items are rows 1 and 2.
    const auto created = importRows({CSVRowMap(layout, table.at(1)), CSVRowMap(layout, table.at(2))});
    ASSERT_EQ(created.size(), 2);
    // Chosen by name, so the check does not depend on how the other item's SKU sorts after the
    // round trip.
    const QBInventoryItem* again = created.at(1)->name() == u"Bare" ? created.at(1) : created.at(0);
    // The exported 0 becomes no price again because the import takes only prices above zero.
    EXPECT_EQ(again->salePrice(), std::nullopt);
    EXPECT_EQ(again->quantity(), 1000);
}

TEST_F(CSVInventory, ImportReadsNumbersFlagsAndPricesStrictly)
{
    // A sign is accepted, but a decimal point, a grouping comma or a leading space makes the whole
    // text unreadable, and unreadable text counts as 0.
    const std::pair<const char*, qint64> quantities[] = {{"12", 12}, {"+12", 12}, {"-3", -3}, {"12.0", 0},
                                                         {"1,000", 0}, {" 12", 0},  {"twelve", 0}, {"", 0}};
    // Only the word true in any case sets the flag; the text is not trimmed first, so " true" is
    // false.
    const std::pair<const char*, bool> flags[] = {{"TRUE", true}, {"True", true}, {" true", false},
                                                  {"yes", false}, {"1", false}};
    // Zero, negative, empty and partly numeric texts all mean that there is no sale price.
    const std::pair<const char*, std::optional<const char*>> prices[] = {
        {"0", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"9.99 USD", std::nullopt}, {"9.99", "9.99"}};
    QList<CSVRowMap> rows;
    // One counter runs through the three tables and keeps the SKUs distinct: Q0 to Q7, F8 to F12
    // and P13 to P18. The checks below restart it and walk the tables in the same order to find
    // the items again.
    int n = 0;
    for (const auto& [text, expected] : quantities)
        rows.append(row({{"sku", QStringLiteral("Q%1").arg(n++)}, {"quantity", QString::fromUtf8(text)}}));
    for (const auto& [text, expected] : flags)
        rows.append(row({{"sku", QStringLiteral("F%1").arg(n++)}, {"is serialized", QString::fromUtf8(text)}}));
    for (const auto& [text, expected] : prices)
        rows.append(row({{"sku", QStringLiteral("P%1").arg(n++)}, {"sale price", QString::fromUtf8(text)}}));
    // Unlike a quantity, the unit of measure is trimmed, and unlike a sale price, a cost may be
    // negative.
    rows.append(row({{"sku", "U1"}, {"unit of measure", " box "}, {"units per package", "12"}, {"unit cost", "-2.50"}}));
    // A blank unit falls back to "ea" and a package size of zero to 1.
    rows.append(row({{"sku", "U2"}, {"unit of measure", "  "}, {"units per package", "0"}}));
    // This row and the next have a blank SKU and a blank name and are skipped, which is why two
    // fewer items than rows are expected: 22 from 24.
    rows.append(row({{"sku", "  "}}));
    rows.append(row({{"name", "\t"}}));
    // The apostrophe before a formula is kept on import, and a subcategory given without a
    // category links to nothing.
    rows.append(row({{"sku", "D1"}, {"description", "'=SUM(A1)"}, {"subcategory", "Loose"}}));

    const auto created = importRows(rows);
    QHash<QString, const QBInventoryItem*> bySku;
    for (const QBInventoryItem* item : created)
        bySku.insert(item->sku(), item);
    ASSERT_EQ(bySku.size(), int(rows.size()) - 2);
    n = 0;
    for (const auto& [text, expected] : quantities)
        EXPECT_EQ(bySku.value(QStringLiteral("Q%1").arg(n++))->quantity(), expected) << text;
    for (const auto& [text, expected] : flags)
        EXPECT_EQ(bySku.value(QStringLiteral("F%1").arg(n++))->isSerialized(), expected) << text;
    for (const auto& [text, expected] : prices) {
        const auto price = bySku.value(QStringLiteral("P%1").arg(n++))->salePrice();
        EXPECT_EQ(price, expected ? Decimal::fromString(QString::fromUtf8(*expected)) : std::nullopt) << text;
    }
    EXPECT_EQ(bySku.value("U1")->unitOfMeasure(), u"box");
    EXPECT_EQ(bySku.value("U1")->unitsPerPackage(), 12);
    EXPECT_EQ(bySku.value("U1")->unitCost(), *Decimal::fromString(u"-2.5"));
    EXPECT_EQ(bySku.value("U2")->unitOfMeasure(), u"ea");
    EXPECT_EQ(bySku.value("U2")->unitsPerPackage(), 1);
    EXPECT_EQ(bySku.value("D1")->itemDescription(), u"'=SUM(A1)");
    EXPECT_EQ(bySku.value("D1")->subcategory(), nullptr);
}

TEST_F(CSVInventory, CreatesApprovedClassificationsOnceAndLinksByName)
{
    context().create<QBCategory>(QStringLiteral("A"));
    ASSERT_TRUE(context().save());
    // The approved names hold duplicates and malformed entries on purpose. "Cables" and "cables"
    // make one category, and "a" finds the existing A. A subcategory entry is category, bar, name:
    // "A|B|C" gives "B|C" under A, a leading bar is ignored so "|A|B" gives B under A, and "Saws",
    // "|Saws" and "Tools|" lack one half and create nothing.
    const auto created = importRows(
        {row({{"sku", "S1"}, {"category", "cables"}, {"subcategory", "PATCH"}, {"type", "Adapter"}}),
         row({{"sku", "S2"}, {"category", "Unknown"}})},
        {"Cables", "cables", "a"}, {"A|B|C", "|A|B", "Saws", "|Saws", "Tools|", "Cables|Patch"}, {"Adapter"});
    EXPECT_EQ(namesOf<QBCategory>(context()), QStringList({"A", "Cables"}));
    EXPECT_EQ(namesOf<QBSubcategory>(context()), QStringList({"B", "B|C", "Patch"}));
    for (const QBSubcategory* subcategory : context().fetch<QBSubcategory>().value())
        EXPECT_EQ(subcategory->category()->name(), subcategory->name() == u"Patch" ? u"Cables" : u"A");
    const auto types = context().fetch<QBItemType>().value();
    ASSERT_EQ(types.size(), 1);
    // The type is created without a category, although the row that uses it has one.
    EXPECT_EQ(types.first()->category(), nullptr);

    ASSERT_EQ(created.size(), 2);
    // The row says "cables" and "PATCH", so linking by name ignores case.
    EXPECT_EQ(created.at(0)->category()->name(), u"Cables");
    EXPECT_EQ(created.at(0)->subcategory()->name(), u"Patch");
    EXPECT_EQ(created.at(0)->type(), u"Adapter");
    // "Unknown" was not approved, so the item is imported without a category and none is created.
    EXPECT_EQ(created.at(1)->category(), nullptr);
}

TEST_F(CSVInventory, ALiveCategoryWinsOverADeletedOneOfTheSameName)
{
    auto* live = context().create<QBCategory>(QStringLiteral("Tools"));
    // Differs from the live category only in case, so both match the row's "tools" and the live
    // one has to win.
    context().create<QBCategory>(QStringLiteral("tools"))->markDeleted();
    auto* onlyDeleted = context().create<QBCategory>(QStringLiteral("Retired"));
    onlyDeleted->markDeleted();
    ASSERT_TRUE(context().save());
    const auto created = importRows({row({{"sku", "S1"}, {"category", "tools"}}),
                                     row({{"sku", "S2"}, {"category", "retired"}})},
                                    {"TOOLS", "Retired"});
    ASSERT_EQ(created.size(), 2);
    EXPECT_EQ(created.at(0)->category(), live);
    // With no live match the item takes the deleted category, and no second "Retired" is made
    // beside it.
    EXPECT_EQ(created.at(1)->category(), onlyDeleted);
    EXPECT_EQ(context().fetch<QBCategory>().value().size(), 3);
}

TEST_F(CSVInventory, AnEmptyImportStillCreatesTheApprovedAndCountsNothing)
{
    // Called directly because importRows does not return the count, which covers imported items
    // and not the classifications created.
    const auto imported = CSVService::importInventoryFromParsedRows({}, context(), {"Tools"}, {}, {});
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported.value(), 0);
    // The import saves what it creates itself, even when there are no rows.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(namesOf<QBCategory>(context()), QStringList({"Tools"}));
}

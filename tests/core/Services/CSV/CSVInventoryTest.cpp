#include "DefaultLocale.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Services/CSV/CSVService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kHeader = QStringLiteral(
    "Name,SKU,Internal SKU,Barcode,Category,Subcategory,Type,Quantity,Unit of Measure,Units Per Package,Unit Cost,"
    "Sale Price,Reorder Point,Reorder Quantity,Location,Description,Is Serialized,Is Wholesale,Is Component\n");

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
    names.sort();
    return names;
}

}

class CSVInventory : public ::testing::Test {
protected:
    TempStore store;

    ModelContext& context() { return store.context(); }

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
    const DefaultLocale german(QStringLiteral("de_DE"));
    auto* tools = context().create<QBCategory>(QStringLiteral("Tools"));
    auto* saws = context().create<QBSubcategory>(QStringLiteral("Saws"), tools);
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
    EXPECT_EQ(text, kHeader + QStringLiteral("\"Saw, large\",'=S1,,,Tools,Saws,,-5,ea,1,12.5,19.99,2,10,,,false,false,true\n"
                                             "Bare,B1,,,,,,1000,ea,1,0,0,0,0,,,false,false,false\n"));

    // Read back, the missing sale price stays missing and the rest comes back.
    const auto table = CSVService::parseCSV(text);
    const auto layout = CSVService::rowLayout(table, std::nullopt);
    const auto created = importRows({CSVRowMap(layout, table.at(1)), CSVRowMap(layout, table.at(2))});
    ASSERT_EQ(created.size(), 2);
    const QBInventoryItem* again = created.at(1)->name() == u"Bare" ? created.at(1) : created.at(0);
    EXPECT_EQ(again->salePrice(), std::nullopt);
    EXPECT_EQ(again->quantity(), 1000);
}

TEST_F(CSVInventory, ImportReadsTrimmedNumbersFlagsAndPricesStrictly)
{
    const std::pair<const char*, qint64> quantities[] = {{"12", 12}, {"+12", 12}, {"-3", -3}, {"12.0", 0},
                                                         {"1,000", 0}, {" 12", 12}, {"twelve", 0}, {"", 0}};
    const std::pair<const char*, bool> flags[] = {{"TRUE", true}, {"True", true}, {" true", true},
                                                  {"yes", false}, {"1", false}};
    const std::pair<const char*, std::optional<const char*>> prices[] = {
        {"0", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"9.99 USD", std::nullopt}, {"9.99", "9.99"}};
    QList<CSVRowMap> rows;
    int n = 0;
    for (const auto& [text, expected] : quantities)
        rows.append(row({{"sku", QStringLiteral("Q%1").arg(n++)}, {"quantity", QString::fromUtf8(text)}}));
    for (const auto& [text, expected] : flags)
        rows.append(row({{"sku", QStringLiteral("F%1").arg(n++)}, {"is serialized", QString::fromUtf8(text)}}));
    for (const auto& [text, expected] : prices)
        rows.append(row({{"sku", QStringLiteral("P%1").arg(n++)}, {"sale price", QString::fromUtf8(text)}}));
    rows.append(row({{"sku", "U1"}, {"unit of measure", " box "}, {"units per package", "12"}, {"unit cost", "-2.50"}}));
    rows.append(row({{"sku", "U2"}, {"unit of measure", "  "}, {"units per package", "0"}}));
    rows.append(row({{"sku", "  "}}));
    rows.append(row({{"name", "\t"}}));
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
    EXPECT_EQ(bySku.value("D1")->itemDescription(), u"=SUM(A1)");
    EXPECT_EQ(bySku.value("D1")->subcategory(), nullptr);
}

TEST_F(CSVInventory, CreatesApprovedClassificationsOnceAndLinksByName)
{
    context().create<QBCategory>(QStringLiteral("A"));
    ASSERT_TRUE(context().save());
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
    EXPECT_EQ(types.first()->category(), nullptr);

    ASSERT_EQ(created.size(), 2);
    EXPECT_EQ(created.at(0)->category()->name(), u"Cables");
    EXPECT_EQ(created.at(0)->subcategory()->name(), u"Patch");
    EXPECT_EQ(created.at(0)->type(), u"Adapter");
    EXPECT_EQ(created.at(1)->category(), nullptr);
}

TEST_F(CSVInventory, ALiveCategoryWinsOverADeletedOneOfTheSameName)
{
    auto* live = context().create<QBCategory>(QStringLiteral("Tools"));
    context().create<QBCategory>(QStringLiteral("tools"))->markDeleted();
    auto* onlyDeleted = context().create<QBCategory>(QStringLiteral("Retired"));
    onlyDeleted->markDeleted();
    ASSERT_TRUE(context().save());
    const auto created = importRows({row({{"sku", "S1"}, {"category", "tools"}}),
                                     row({{"sku", "S2"}, {"category", "retired"}})},
                                    {"TOOLS", "Retired"});
    ASSERT_EQ(created.size(), 2);
    EXPECT_EQ(created.at(0)->category(), live);
    EXPECT_EQ(created.at(1)->category(), onlyDeleted);
    EXPECT_EQ(context().fetch<QBCategory>().value().size(), 3);
}

TEST_F(CSVInventory, AnEmptyImportStillCreatesTheApprovedAndCountsNothing)
{
    const auto imported = CSVService::importInventoryFromParsedRows({}, context(), {"Tools"}, {}, {});
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported.value(), 0);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(namesOf<QBCategory>(context()), QStringList({"Tools"}));
}

namespace {

// The bytes as a file the user picked, read, analysed and imported into the
// store with every new classification approved, as the inventory screen does.
Result<int> importFile(TempStore& store, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inventory.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return Error{QStringLiteral("the file could not be written")};
    file.close();
    auto table = CSVService::readCSVTable(path);
    if (!table)
        return table.error();
    auto analysis = CSVService::analyzeCSVHierarchy(table.value(), store.context());
    if (!analysis)
        return analysis.error();
    ModelContext working(store.container());
    return CSVService::importInventoryFromParsedRows(analysis.value().parsedRows, working,
                                                     analysis.value().newCategories,
                                                     analysis.value().newSubcategoryKeys(),
                                                     analysis.value().newTypeKeys());
}

QStringList itemNames(ModelContext& context)
{
    QStringList names;
    for (const QBInventoryItem* item : context.fetch<QBInventoryItem>().value())
        names.append(item->name());
    return names;
}

}

TEST_F(CSVInventory, ExportedItemsComeBackFieldByFieldThroughAFile)
{
    const QString acute = QStringLiteral("\u0301");
    const QStringList texts{
        "line\rreturn", "line\nfeed", "crlf\r\nend", "say \"hi\"", "a, b", "=SUM(A1)", "-001", "+A", "@handle",
        "'quoted", "cafe" + acute, acute + "leading mark", "\U0001F9F0 kit \U0001F44D\U0001F3FD", "x\"" + acute + ",y",
    };
    const QString note = QString(10'000, u'n') + "\n\"end\", " + acute;
    auto* category = context().create<QBCategory>(QStringLiteral("-Cat"));
    auto* subcategory = context().create<QBSubcategory>(QStringLiteral("=X"), category);
    QList<QBInventoryItem*> items;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto text = [&](qsizetype shift) { return texts.at((i + shift) % texts.size()); };
        auto* item = context().create<QBInventoryItem>(text(0), text(1), -qint64(i), Decimal(i) / Decimal(8),
                                                       qint64(i), qint64(2 * i));
        item->setInternalSku(text(2));
        item->setBarcode(text(3));
        item->setType(text(4));
        item->setUnitOfMeasure(text(5));
        item->setLocation(text(6));
        item->setItemDescription(i == 0 ? note : text(7));
        item->setUnitsPerPackage(i + 1);
        item->setSalePrice(Decimal(i + 1) / Decimal(4));
        item->setIsSerialized(i % 2 == 0);
        item->setIsWholesale(i % 3 == 0);
        item->setIsComponent(i % 5 == 0);
        item->setCategory(category);
        item->setSubcategory(subcategory);
        items.append(item);
    }
    ASSERT_TRUE(context().save());

    TempStore empty;
    const auto imported = importFile(empty, CSVService::exportInventory(items).toUtf8());
    ASSERT_TRUE(imported) << imported.error().message.toStdString();
    EXPECT_EQ(imported.value(), items.size());
    QHash<QString, const QBInventoryItem*> byName;
    for (const QBInventoryItem* item : empty.context().fetch<QBInventoryItem>().value())
        byName.insert(item->name(), item);
    for (const QBInventoryItem* item : std::as_const(items)) {
        const QBInventoryItem* back = byName.value(item->name());
        ASSERT_NE(back, nullptr) << item->name().toStdString();
        EXPECT_EQ(back->sku(), item->sku());
        EXPECT_EQ(back->internalSku(), item->internalSku());
        EXPECT_EQ(back->barcode(), item->barcode());
        EXPECT_EQ(back->type(), item->type());
        EXPECT_EQ(back->unitOfMeasure(), item->unitOfMeasure());
        EXPECT_EQ(back->location(), item->location());
        EXPECT_EQ(back->itemDescription(), item->itemDescription());
        EXPECT_EQ(back->quantity(), item->quantity());
        EXPECT_EQ(back->unitCost(), item->unitCost());
        EXPECT_EQ(back->salePrice(), item->salePrice());
        EXPECT_EQ(back->reorderPoint(), item->reorderPoint());
        EXPECT_EQ(back->reorderQuantity(), item->reorderQuantity());
        EXPECT_EQ(back->unitsPerPackage(), item->unitsPerPackage());
        EXPECT_EQ(back->isSerialized(), item->isSerialized());
        EXPECT_EQ(back->isWholesale(), item->isWholesale());
        EXPECT_EQ(back->isComponent(), item->isComponent());
        ASSERT_NE(back->category(), nullptr);
        EXPECT_EQ(back->category()->name(), u"-Cat");
        ASSERT_NE(back->subcategory(), nullptr);
        EXPECT_EQ(back->subcategory()->name(), u"=X");
    }
    EXPECT_EQ(namesOf<QBSubcategory>(empty.context()), QStringList({"=X"}));
}

TEST_F(CSVInventory, AnInchMarkIsTextAndAQuoteThatNeverClosesStoresNothing)
{
    const auto imported = importFile(store, "Name,SKU,Quantity\nRuler 12\" long,R-1,5\nSaw,S-1,2\nFile,F-1,3\n");
    ASSERT_TRUE(imported) << imported.error().message.toStdString();
    EXPECT_EQ(imported.value(), 3);
    QStringList names = itemNames(context());
    names.sort();
    EXPECT_EQ(names, QStringList({"File", "Ruler 12\" long", "Saw"}));

    const auto refused = importFile(store, "Name,SKU\r\nAxe,A-1\r\n\"Hammer, claw,H-1\r\nMallet,M-1\r\n");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, u"The file has a quote that is never closed (line 3).");
    const auto analysed =
        CSVService::analyzeCSVHierarchy(CSVService::parseCSV(u"Name,SKU\nAxe,A-1\n\"Hammer,H-1\n"), context());
    ASSERT_FALSE(analysed);
    EXPECT_EQ(analysed.error().message, u"The file has a quote that is never closed (line 3).");
    EXPECT_EQ(itemNames(context()).size(), 3);
}

TEST_F(CSVInventory, ARepeatedColumnReadsTheLastOfItsPositionsThatTheRowHas)
{
    const auto imported = importFile(store, "Name,SKU,Name,Quantity\nOnlyFirst,D-2\nFirst,D-3,Second,4\n");
    ASSERT_TRUE(imported) << imported.error().message.toStdString();
    QStringList names = itemNames(context());
    names.sort();
    EXPECT_EQ(names, QStringList({"OnlyFirst", "Second"}));
}

TEST_F(CSVInventory, AnImportOfManyPartsIsAllOrNothing)
{
    QByteArray bytes("Name,SKU,Category\n");
    const int rows = 2 * CSVService::kPartRecords + 10;
    for (int i = 0; i < rows; ++i)
        bytes += QStringLiteral("Item %1,SKU-%1,Part %2\n").arg(i).arg(i / CSVService::kPartRecords).toUtf8();

    // The store refuses a write once the first part is in it.
    StoreFiles::runSql(store.path(), "CREATE TRIGGER fail_late BEFORE INSERT ON QBInventoryItem "
                                     "WHEN (SELECT count(*) FROM QBInventoryItem) >= 7000 "
                                     "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    const auto failed = importFile(store, bytes);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().message.contains(u"disk is full")) << failed.error().message.toStdString();
    EXPECT_EQ(context().fetchCount<QBInventoryItem>().value(), 0);
    EXPECT_EQ(context().fetchCount<QBCategory>().value(), 0);

    StoreFiles::runSql(store.path(), "DROP TRIGGER fail_late");
    const auto imported = importFile(store, bytes);
    ASSERT_TRUE(imported) << imported.error().message.toStdString();
    EXPECT_EQ(imported.value(), rows);
    store.reopen();
    EXPECT_EQ(context().fetchCount<QBInventoryItem>().value(), rows);
    const auto categories = context().fetch<QBCategory>().value();
    ASSERT_EQ(categories.size(), 3);
    for (const QBCategory* category : categories)
        EXPECT_EQ(category->items().size(), category->name() == u"Part 2" ? 10 : CSVService::kPartRecords);
}

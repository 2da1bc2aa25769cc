#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "App/MainWindow.h"
#include "App/Quenbridge_AppApp.h"
#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Inventory/BulkAddItemsModel.h"
#include "Views/Inventory/BulkAddItemsView.h"
#include "Views/Shared/TaxonomyChoices.h"
#include "Views/Shared/UnitChoices.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Record = BulkAddItemsModel::InlineRecord;

namespace {

class BulkAddItemsTest : public ::testing::Test {
protected:
    BulkAddItemsTest() { model.fetchData(); }

    // Replaces the rows with one row per name, with quantity and cost texts.
    void setRows(const QList<std::array<QString, 3>>& rows)
    {
        while (model.rows().size() < rows.size())
            model.addRow();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QUuid id = model.rows()[i].id;
            model.setRowName(id, rows[i][0]);
            model.setRowQuantity(id, rows[i][1]);
            model.setRowUnitCost(id, rows[i][2]);
        }
    }

    QList<QBInventoryItem*> storedItems()
    {
        store.reopen();
        FetchDescriptor<QBInventoryItem> byName;
        byName.sortBy = [](const QBInventoryItem& a, const QBInventoryItem& b) { return a.name() < b.name(); };
        return store.context().fetch(byName).value();
    }

    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    TempStore store;
    ToastManager toasts;
    BulkAddItemsModel model{store.context(), toasts};
};

}

TEST_F(BulkAddItemsTest, CreatesOneItemPerNamedRowAndSaysHowMany)
{
    setRows({{u"Bolt"_s, u"1"_s, {}}, {u"   "_s, u"1"_s, {}}, {u" Nut\t"_s, u"1"_s, {}}});
    EXPECT_EQ(model.createButtonTitle(), u"Create 2 Items"_s);
    ASSERT_TRUE(model.createAll());
    EXPECT_EQ(toastText(), u"Created 2 products"_s);
    EXPECT_EQ(toasts.currentToast()->icon, u"checkmark.circle.fill"_s);

    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->name(), u"Bolt"_s);
    EXPECT_EQ(items[1]->name(), u"Nut"_s);
    EXPECT_TRUE(QRegularExpression(u"^BOL-\\d{6}$"_s).match(items[0]->sku()).hasMatch()) << items[0]->sku().toStdString();
    EXPECT_TRUE(QRegularExpression(u"^NUT-\\d{6}$"_s).match(items[1]->sku()).hasMatch());
    for (const QBInventoryItem* item : items) {
        EXPECT_FALSE(item->isComponent());
        EXPECT_FALSE(item->componentData().has_value()) << "products get no component values";
        EXPECT_EQ(item->unitOfMeasure(), u"ea"_s);
        EXPECT_EQ(item->reorderPoint(), 0);
        EXPECT_EQ(item->syncStatusRaw(), u"created"_s);
    }
}

TEST_F(BulkAddItemsTest, CountsOneItemInTheSingular)
{
    setRows({{u"Bolt"_s, u"1"_s, {}}});
    EXPECT_EQ(model.createButtonTitle(), u"Create 1 Item"_s);
    model.setRowName(model.rows()[0].id, u"  "_s);
    EXPECT_EQ(model.createButtonTitle(), u"Create 0 Items"_s);
    model.setRowName(model.rows()[0].id, u"Bolt"_s);
    model.setInternalComponent(true);
    ASSERT_TRUE(model.createAll());
    EXPECT_EQ(toastText(), u"Created 1 internal component"_s);
}

TEST_F(BulkAddItemsTest, ReadsQuantitiesStrictlyAndCostsWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setRows({
        {u"a empty"_s, u""_s, u"12.50"_s},
        {u"b letters"_s, u"abc"_s, u""_s},
        {u"c space"_s, u" 5"_s, u"12,50"_s},
        {u"d minus"_s, u"-2"_s, u"abc"_s},
        {u"e plus"_s, u"+7"_s, u"0.1"_s},
        {u"f zero"_s, u"0"_s, u"3"_s},
        {u"g huge"_s, u"99999999999999999999"_s, u"1"_s},
    });
    ASSERT_TRUE(model.createAll());
    QLocale::setDefault(QLocale::c());

    const struct {
        qint64 quantity;
        const char* cost;
    } expected[] = {{1, "12.5"}, {1, "0"}, {1, "12"}, {-2, "0"}, {7, "0.1"}, {0, "3"}, {1, "1"}};
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i]->quantity(), expected[i].quantity) << items[i]->name().toStdString();
        EXPECT_EQ(items[i]->unitCost().toString(), QString::fromLatin1(expected[i].cost))
            << items[i]->name().toStdString();
    }
}

TEST_F(BulkAddItemsTest, SummarisesTheNamedRows)
{
    const DefaultLocale english(u"en_US"_s);
    setRows({{u"Bolt"_s, u"2"_s, u"1.5"_s}, {u"Nut"_s, u"abc"_s, u""_s}, {u""_s, u"40"_s, u"9"_s}});
    EXPECT_EQ(model.summaryText(), u"2 items, 3 total units"_s);
    EXPECT_EQ(model.totalText(), u"Total: $3.00"_s);
    setRows({{u"Bolt"_s, u"3"_s, u"0.1"_s}, {u""_s, u""_s, u""_s}});
    EXPECT_EQ(model.summaryText(), u"1 item, 3 total units"_s);
    EXPECT_EQ(model.totalText(), u"Total: $0.30"_s) << "money as the language writes it";
}

TEST_F(BulkAddItemsTest, RemovingTheOnlyRowLeavesAFreshOne)
{
    setRows({{u"Bolt"_s, u"4"_s, u"2"_s}});
    const QUuid first = model.rows()[0].id;
    model.removeRow(first);
    ASSERT_EQ(model.rows().size(), 1);
    EXPECT_NE(model.rows()[0].id, first);
    EXPECT_EQ(model.rows()[0].name, QString());
    EXPECT_EQ(model.rows()[0].quantity, u"1"_s);
}

TEST_F(BulkAddItemsTest, AppliesUnitsAndLocationOnlyWhenUsable)
{
    EXPECT_EQ(UnitChoices::unitsPerLabel(u"box"_s), u"Units Per Box"_s);
    EXPECT_EQ(UnitChoices::unitsPerLabel(u"sheet"_s), u"Units Per Sheet"_s);
    EXPECT_EQ(UnitChoices::capitalizedWords(u"sq FT"_s), u"Sq Ft"_s);

    const struct {
        const char* unit;
        const char* custom;
        qint64 perPackage;
        const char* storedUnit;
        qint64 storedPerPackage;
    } cases[] = {
        {"box", "", 0, "box", 1},
        {"box", "", 12, "box", 12},
        {"ea", "", 12, "ea", 1},
        {"__custom__", "", 5, "ea", 1},
        {"__custom__", "sheet", 50, "sheet", 50},
        {"__custom__", " ea", 3, " ea", 3},
    };
    const auto nameOf = [](const auto& c) {
        return u"%1/%2/%3"_s.arg(QLatin1String(c.unit), QLatin1String(c.custom)).arg(c.perPackage);
    };
    for (const auto& c : cases) {
        BulkAddItemsModel sheet(store.context(), toasts);
        sheet.fetchData();
        sheet.setRowName(sheet.rows()[0].id, nameOf(c));
        sheet.setApplyUOM(true);
        sheet.setUnitOfMeasure(QString::fromLatin1(c.unit));
        sheet.setCustomUOM(QString::fromLatin1(c.custom));
        sheet.setUnitsPerPackage(c.perPackage);
        sheet.setApplyLocation(true);
        sheet.setSharedLocation(u" \t "_s);
        ASSERT_TRUE(sheet.createAll());
    }
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 6);
    for (const auto& c : cases) {
        const QString name = nameOf(c);
        const auto item = std::find_if(items.begin(), items.end(), [&](auto* i) { return i->name() == name; });
        ASSERT_NE(item, items.end()) << name.toStdString();
        EXPECT_EQ((*item)->unitOfMeasure(), QString::fromLatin1(c.storedUnit)) << name.toStdString();
        EXPECT_EQ((*item)->unitsPerPackage(), c.storedPerPackage) << name.toStdString();
        EXPECT_FALSE((*item)->location().has_value()) << "a location of blanks writes none";
    }
}

TEST_F(BulkAddItemsTest, AppliesTheChosenClassificationAndSharedComponentValues)
{
    auto* fasteners = store.context().create<QBCategory>(u"Fasteners"_s);
    auto* bolts = store.context().create<QBSubcategory>(u"Bolts"_s, fasteners);
    ASSERT_TRUE(store.context().save());
    model.fetchData();
    model.setApplyCategory(true);
    model.setSelectedCategory(fasteners);
    model.setSelectedSubcategory(bolts);
    model.setSelectedType(u"Hex"_s);
    model.setApplyLocation(true);
    model.setSharedLocation(u"  Shelf 3 "_s);
    model.setInternalComponent(true);
    model.setSharedFieldToggle(u"Package"_s, true);
    model.setSharedFieldValue(u"Package"_s, u" Bulk bag "_s);
    model.setSharedFieldToggle(u"Wattage"_s, true);
    model.setSharedFieldValue(u"Wattage"_s, u"  "_s);
    model.setSharedFieldValue(u"Voltage"_s, u"12V"_s);
    model.setSharedFieldDate(u"Date Purchased"_s, QDate(2025, 3, 14));
    model.setSharedFieldToggle(u"Date Purchased"_s, true);
    setRows({{u"Hex bolt"_s, u"10"_s, u"0.25"_s}});
    ASSERT_TRUE(model.createAll());

    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 1);
    const QBInventoryItem* item = items[0];
    EXPECT_TRUE(QRegularExpression(u"^FAS-\\d{6}$"_s).match(item->sku()).hasMatch()) << item->sku().toStdString();
    ASSERT_TRUE(item->category());
    EXPECT_EQ(item->category()->name(), u"Fasteners"_s);
    ASSERT_TRUE(item->subcategory());
    EXPECT_EQ(item->subcategory()->name(), u"Bolts"_s);
    EXPECT_EQ(item->type(), u"Hex"_s);
    EXPECT_EQ(item->location(), u"Shelf 3"_s);
    EXPECT_TRUE(item->isComponent());
    const QMap<QString, QString> expected{{u"Package"_s, u"Bulk bag"_s}, {u"Date Purchased"_s, u"2025-03-14"_s}};
    EXPECT_EQ(item->componentFields(), expected);
}

TEST_F(BulkAddItemsTest, WritesNoClassificationWithoutAChosenCategory)
{
    model.setApplyCategory(true);
    model.setSelectedType(u"Hex"_s);
    model.setInternalComponent(true);
    model.setSharedFieldToggle(u"Package"_s, false);
    model.setSharedFieldValue(u"Package"_s, u"Reel"_s);
    setRows({{u"Hex bolt"_s, u"1"_s, {}}});
    ASSERT_TRUE(model.createAll());
    const QBInventoryItem* item = storedItems().value(0);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->sku().startsWith(u"HEX-"_s));
    EXPECT_FALSE(item->category());
    EXPECT_FALSE(item->type().has_value());
    EXPECT_EQ(item->componentData(), QByteArray("{}")) << "a component with no value on gets an empty map";
}

TEST_F(BulkAddItemsTest, CreatesRecordsOnTheSpotAndChoosesThem)
{
    model.setSharedFieldToggle(u"Notes"_s, true);
    model.setSharedFieldValue(u"Notes"_s, u"keep dry"_s);
    model.setPendingName(Record::Category, u"  "_s);
    EXPECT_FALSE(model.create(Record::Category));
    EXPECT_EQ(model.pendingName(Record::Category), u"  "_s) << "a blank name keeps the typed text";

    auto* old = store.context().create<QBCategory>(u"Old"_s);
    ASSERT_TRUE(store.context().save());
    model.fetchData();
    model.setSelectedCategory(old);
    model.setPendingName(Record::Subcategory, u"Sub"_s);
    ASSERT_TRUE(model.create(Record::Subcategory));
    model.setSelectedType(u"T"_s);
    model.setSharedFieldToggle(u"Notes"_s, true);

    model.setPendingName(Record::Category, u"  Tools\t"_s);
    ASSERT_TRUE(model.create(Record::Category));
    ASSERT_TRUE(model.selectedCategory());
    EXPECT_EQ(model.selectedCategory()->name(), u"Tools"_s);
    EXPECT_FALSE(model.selectedSubcategory());
    EXPECT_EQ(model.selectedType(), QString());
    EXPECT_EQ(model.pendingName(Record::Category), QString());
    EXPECT_TRUE(model.categories().contains(model.selectedCategory()));
    for (const QBComponentField* field : model.componentFields()) {
        EXPECT_FALSE(model.sharedFieldToggle(field->name())) << field->name().toStdString();
        EXPECT_EQ(model.sharedFieldValue(field->name()), QString());
    }

    model.setPendingName(Record::Type, u"Driver"_s);
    ASSERT_TRUE(model.create(Record::Type));
    EXPECT_EQ(model.selectedType(), u"Driver"_s);
    ASSERT_EQ(model.filteredItemTypes().size(), 1);
    EXPECT_EQ(model.filteredItemTypes()[0]->category(), model.selectedCategory());

    model.setPendingName(Record::ComponentField, u" Colour "_s);
    ASSERT_TRUE(model.create(Record::ComponentField));
    ASSERT_EQ(model.componentFields().size(), 10);
    EXPECT_EQ(model.componentFields().last()->name(), u"Colour"_s);
    EXPECT_EQ(model.componentFields().last()->sortOrder(), 9);
    EXPECT_FALSE(model.componentFields().last()->isDefault());
    EXPECT_FALSE(model.sharedFieldToggle(u"Colour"_s));

    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM QBCategory ORDER BY name"_s, 0),
              (QStringList{u"Old"_s, u"Tools"_s}));
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(BulkAddItemsTest, AFailedSaveKeepsTheSheetAndLeavesNothingBehind)
{
    setRows({{u"Bolt"_s, u"3"_s, u"1"_s}, {u"Nut"_s, u"5"_s, u"2"_s}});
    model.setInternalComponent(true);
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    EXPECT_FALSE(model.createAll());
    EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s)) << toastText().toStdString();
    EXPECT_EQ(toasts.currentToast()->icon, u"xmark.circle.fill"_s);
    EXPECT_EQ(model.validRows().size(), 2);
    EXPECT_TRUE(model.isInternalComponent());
    EXPECT_TRUE(store.context().fetch<QBInventoryItem>().value().isEmpty()) << "nothing left for the autosave";

    StoreFiles::allowWrites(store.path(), u"QBInventoryItem"_s);
    ASSERT_TRUE(model.createAll());
    EXPECT_EQ(toastText(), u"Created 2 internal components"_s);
    EXPECT_EQ(storedItems().size(), 2);
}

TEST_F(BulkAddItemsTest, AFailedInlineCreationChoosesNothing)
{
    StoreFiles::failWrites(store.path(), u"QBCategory"_s);
    model.setPendingName(Record::Category, u"Tools"_s);
    EXPECT_FALSE(model.create(Record::Category));
    EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s));
    EXPECT_FALSE(model.selectedCategory());
    EXPECT_EQ(model.pendingName(Record::Category), u"Tools"_s);
    EXPECT_TRUE(store.context().fetch<QBCategory>().value().isEmpty());
}

TEST_F(BulkAddItemsTest, DateFieldsReadTodayUntilSet)
{
    EXPECT_TRUE(BulkAddItemsModel::isDateField(u"Date Purchased"_s));
    EXPECT_TRUE(BulkAddItemsModel::isDateField(u"Install DATE"_s));
    EXPECT_FALSE(BulkAddItemsModel::isDateField(u"Package"_s));
    model.setSharedFieldValue(u"Date Purchased"_s, u"14/03/2025"_s);
    EXPECT_EQ(model.sharedFieldDate(u"Date Purchased"_s), QDate::currentDate());
    EXPECT_EQ(model.sharedFieldValue(u"Date Purchased"_s), u"14/03/2025"_s) << "reading writes nothing";
}

TEST(TaxonomyChoicesTest, OffersWhatFitsTheChoice)
{
    TempStore store;
    ModelContext& context = store.context();
    auto* tools = context.create<QBCategory>(u"tools"_s);
    auto* parts = context.create<QBCategory>(u"Parts 10"_s);
    context.create<QBCategory>(u"Parts 9"_s);
    auto* hand = context.create<QBSubcategory>(u"Hand"_s, tools);
    context.create<QBSubcategory>(u"Orphan"_s, nullptr);
    context.create<QBItemType>(u"Loose"_s, nullptr, nullptr);
    context.create<QBItemType>(u"Hammer"_s, tools, hand);
    context.create<QBItemType>(u"Saw"_s, tools, nullptr);
    context.create<QBItemType>(u"Gear"_s, parts, nullptr);
    context.create<QBCategory>(u"Gone"_s)->markDeleted();
    ASSERT_TRUE(context.save());

    const TaxonomyChoices choices = TaxonomyChoices::fetch(context);
    QStringList categories;
    for (const QBCategory* category : choices.categories())
        categories.append(category->name());
    EXPECT_EQ(categories, (QStringList{u"Parts 9"_s, u"Parts 10"_s, u"tools"_s}));

    const auto names = [](const QList<QBItemType*>& types) {
        QStringList list;
        for (const QBItemType* type : types)
            list.append(type->name());
        return list;
    };
    EXPECT_EQ(choices.subcategoriesOf(tools), QList<QBSubcategory*>{hand});
    EXPECT_TRUE(choices.subcategoriesOf(nullptr).isEmpty());
    EXPECT_EQ(names(choices.itemTypesFor(nullptr, nullptr)), (QStringList{u"Gear"_s, u"Hammer"_s, u"Loose"_s, u"Saw"_s}));
    EXPECT_EQ(names(choices.itemTypesFor(tools, nullptr)), (QStringList{u"Hammer"_s, u"Loose"_s, u"Saw"_s}));
    EXPECT_EQ(names(choices.itemTypesFor(tools, hand)), QStringList{u"Hammer"_s});
}

TEST(BulkAddItemsSheet, OpeningTwiceOnAnEmptyStoreAddsTheBuiltInFieldsOnce)
{
    TempStore store;
    for (int opening = 0; opening < 2; ++opening) {
        auto* sheet = new BulkAddItemsView(store.context());
        sheet->show();
        EXPECT_EQ(sheet->model().componentFields().size(), 9);
        delete sheet;
    }
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM QBComponentField"_s, 0).size(), 9);
}

TEST(BulkAddItemsSheet, TypingRowsEnablesCreateAndCreatingCloses)
{
    TempStore store;
    ToastManager toasts;
    BulkAddItemsView sheet(store.context(), nullptr, toasts);
    sheet.show();
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    EXPECT_EQ(sheet.createButton()->text(), u"Create 0 Items"_s);
    EXPECT_FALSE(sheet.findChild<QLabel*>(u"bulkSummary"_s)->isVisible());

    QTest::keyClicks(sheet.findChild<QLineEdit*>(u"rowName"_s), u"Bolt"_s);
    QTest::mouseClick(sheet.findChild<QPushButton*>(u"addRow"_s), Qt::LeftButton);
    const QList<QLineEdit*> names = sheet.findChildren<QLineEdit*>(u"rowName"_s);
    ASSERT_EQ(names.size(), 2);
    QTest::keyClicks(names[1], u"Nut"_s);
    QTest::keyClick(names[1], Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible()) << "Return while typing creates nothing";
    QTest::keyClicks(sheet.findChildren<QLineEdit*>(u"rowQuantity"_s)[1], u"0"_s);
    EXPECT_EQ(sheet.createButton()->text(), u"Create 2 Items"_s);
    EXPECT_EQ(sheet.findChild<QLabel*>(u"bulkSummary"_s)->text(), u"2 items, 11 total units"_s);

    sheet.findChild<QAbstractButton*>(u"applyUOM"_s)->click();
    EXPECT_FALSE(sheet.findChild<QLabel*>(u"unitsPerLabel"_s)->isVisible()) << "ea needs no count";
    sheet.model().setUnitOfMeasure(u"box"_s);
    EXPECT_TRUE(sheet.findChild<QLabel*>(u"unitsPerLabel"_s)->isVisible());
    EXPECT_EQ(sheet.findChild<QLabel*>(u"unitsPerLabel"_s)->text(), u"Units Per Box"_s);

    QTest::mouseClick(sheet.createButton(), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT unitOfMeasure FROM QBInventoryItem"_s, 0),
              (QStringList{u"box"_s, u"box"_s}));
}

TEST(BulkAddItemsSheet, TheInventoryMenuOpensTheSheetUnlessTheStoreFailed)
{
    QTemporaryDir dir;
    {
        Quenbridge_AppApp entry(dir.filePath(u"default.store"_s));
        QMainWindow* window = entry.openWindow();
        QAction* bulkAdd = GuiTestSupport::menuAction(window, u"Inventory"_s, u"Bulk Add Items…"_s);
        ASSERT_TRUE(bulkAdd);
        EXPECT_TRUE(bulkAdd->isEnabled());
        bulkAdd->trigger();
        auto* sheet = window->findChild<BulkAddItemsView*>();
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        sheet->reject();
    }

    const QString broken = dir.filePath(u"broken.store"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    Quenbridge_AppApp entry(broken);
    ASSERT_TRUE(entry.containerError());
    QAction* bulkAdd = GuiTestSupport::menuAction(entry.openWindow(), u"Inventory"_s, u"Bulk Add Items…"_s);
    ASSERT_TRUE(bulkAdd);
    EXPECT_FALSE(bulkAdd->isEnabled());
}

#include "AnsweringFileDialogs.h"
#include "DefaultLocale.h"
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/PictureDecoder.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/ComponentValueText.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The sheet uses the store, toasts, sync manager and file dialogs declared here, so it has to go
// before they do. TearDown() sees to that, because GoogleTest runs it before the fixture's members
// are destroyed.
class InventoryFormSectionsTest : public ::testing::Test {
protected:
    InventoryFormServices services()
    {
        InventoryFormServices services{&toasts, &syncManager, integration.integration()};
        services.fileDialogs = &files;
        // Records the address and reports success, so following a link starts no browser and the
        // test can compare the exact target.
        services.openUrl = [this](const QUrl& url) {
            opened.append(url.toString());
            return true;
        };
        return services;
    }

    // Returns the form inside the dialog. The dialog owns it, so the pointer, like that of any
    // child widget, is dead once the sheet is deleted.
    InventoryFormView* openSheet(InventoryFormArguments arguments = {})
    {
        sheet = InventoryFormView::presentSheet(nullptr, store.context(), std::move(arguments), services());
        return sheet->findChild<InventoryFormView*>();
    }

    // An edited item finishes loading only when the event loop runs. Waiting for the flag here
    // means that tests start from filled fields and pickers, and no late load overwrites what they
    // enter.
    InventoryFormView* openEditing(QBInventoryItem& item, bool isComponent = false)
    {
        InventoryFormArguments arguments;
        arguments.mode = InventoryFormMode::edit(item);
        arguments.isComponent = isComponent;
        InventoryFormView* form = openSheet(std::move(arguments));
        EXPECT_TRUE(waitUntil([&] { return form->model().state().didLoadExistingData; }));
        return form;
    }

    // Finds hidden widgets too, which the tests need in order to assert that something is not
    // visible. The result is null when no child has both the name and the type.
    template <typename T>
    static T* child(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(QLatin1String(name));
    }

    // The visible one: redrawn rows are shown, and the old ones deleted, when the loop turns.
    template <typename T>
    static T* shown(QWidget* parent, const char* name)
    {
        QCoreApplication::processEvents();
        for (T* widget : parent->findChildren<T*>(QLatin1String(name))) {
            if (widget->isVisible())
                return widget;
        }
        // Null means that no visible widget has this name, so tests also use this function to
        // assert that a row or button has disappeared.
        return nullptr;
    }

    // Hidden widgets are left out because a replaced row can still exist under the same name next
    // to its successor and would be counted twice.
    static qsizetype visibleCount(QWidget* parent, const char* name)
    {
        QCoreApplication::processEvents();
        const auto widgets = parent->findChildren<QWidget*>(QLatin1String(name));
        return std::count_if(widgets.begin(), widgets.end(), [](QWidget* widget) { return widget->isVisible(); });
    }

    // Sends real key events, so the field's signals for user edits fire, which setText() would not
    // do for textEdited. Selecting all and pressing Backspace empties the field first. With an
    // empty text that is the whole effect, as no further keys follow.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    QBInventoryItem* addItem(const QString& name, const QString& sku)
    {
        auto* item = store.context().create<QBInventoryItem>(name, sku, 3, Decimal(2), 1, 5);
        EXPECT_TRUE(store.context().save());
        return item;
    }

    // Searches the live context and returns the first item with this SKU, or null if there is
    // none. Tests give each item its own SKU so that the match is unambiguous.
    QBInventoryItem* savedItem(const QString& sku)
    {
        for (QBInventoryItem* item : store.context().fetch<QBInventoryItem>().value()) {
            if (item->sku() == sku)
                return item;
        }
        return nullptr;
    }

    void TearDown() override { delete sheet; }

    TempStore store;
    ToastManager toasts;
    SyncManager syncManager;
    FakeItemIntegration integration{false};
    AnsweringFileDialogs files;
    QStringList opened;
    // Becomes null by itself when the dialog is destroyed. A test may therefore delete the sheet
    // early, and the delete in TearDown() then does nothing.
    QPointer<QDialog> sheet;
};

}

TEST_F(InventoryFormSectionsTest, QuantityAndPricingAsTypedInAGermanLocale)
{
    DefaultLocale german(u"de_DE"_s);
    struct Case {
        QString sku;
        QString unitCost;
        QString salePrice;
        QString quantity;
        Decimal storedCost;
        std::optional<Decimal> storedPrice;
    };
    // Quantities follow the German locale, where the point groups thousands, so "1.234" is 1234.
    // Amounts take the point as decimal separator: "12.50" is 12.5, while "12,50" is read up to
    // the comma and gives 12. Unreadable text becomes 0 for the cost but no value at all for the
    // sale price.
    const Case cases[] = {
        {u"A-1"_s, u"12.50"_s, u"20"_s, u"-3"_s, *Decimal::fromString(u"12.5"), Decimal(20)},
        {u"A-2"_s, u"12,50"_s, QString(), u"1.234"_s, Decimal(12), std::nullopt},
        {u"A-3"_s, u"abc"_s, u"x"_s, u"7"_s, Decimal(0), std::nullopt},
    };
    // Runs parallel to the rows above and is read through index, so a row added to one list needs
    // its counterpart at the same position in the other.
    const qint64 quantities[] = {-3, 1234, 7};
    int index = 0;
    for (const Case& c : cases) {
        InventoryFormView* form = openSheet();
        for (const char* amount : {"unitCost", "salePrice"})
            EXPECT_EQ(child<QLineEdit>(form, amount)->placeholderText(), u"0.00"_s) << "shows what the field reads";
        type(child<QLineEdit>(form, "itemName"), u"Bolt"_s);
        type(child<QLineEdit>(form, "sku"), c.sku);
        type(child<QLineEdit>(form, "quantity"), c.quantity);
        type(child<QLineEdit>(form, "unitCost"), c.unitCost);
        type(child<QLineEdit>(form, "salePrice"), c.salePrice);
        QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
        QBInventoryItem* item = savedItem(c.sku);
        ASSERT_TRUE(item) << c.sku.toStdString();
        EXPECT_EQ(item->quantity(), quantities[index++]);
        EXPECT_EQ(item->unitCost(), c.storedCost) << c.unitCost.toStdString();
        EXPECT_EQ(item->salePrice(), c.storedPrice) << c.salePrice.toStdString();
        EXPECT_EQ(item->unitOfMeasure(), u"ea"_s);
        delete sheet;
    }

    // Reopens the stored 1234 to check the way back: the quantity is displayed with the German
    // grouping point, in the same form in which it was typed.
    InventoryFormView* form = openEditing(*savedItem(u"A-2"_s));
    EXPECT_EQ(child<QLineEdit>(form, "salePrice")->text(), QString()) << "no sale price reopens empty";
    EXPECT_EQ(child<QLineEdit>(form, "quantity")->text(), u"1.234"_s);
}

TEST_F(InventoryFormSectionsTest, UnitOfMeasureRowsAndTheirSavedValues)
{
    QBInventoryItem* item = addItem(u"Crate"_s, u"C-1"_s);
    // "pallet" is not among the listed units, so the picker shows the custom entry and the text
    // moves to its own field. The label is built from that text with a capital first letter.
    item->setUnitOfMeasure(u"pallet"_s);
    InventoryFormView* form = openEditing(*item);
    auto* unit = child<QComboBox>(form, "unitPicker");
    EXPECT_EQ(unit->currentText(), u"Custom"_s);
    EXPECT_TRUE(child<QLineEdit>(form, "customUnit")->isVisible());
    EXPECT_EQ(child<QLineEdit>(form, "customUnit")->text(), u"pallet"_s);
    EXPECT_EQ(child<QLabel>(form, "unitsPerLabel")->text(), u"Units Per Pallet"_s);

    // Erasing the text leaves the custom entry selected, so the units row stays. It is the save
    // that turns the empty unit into "ea", and the item reopened below then shows "ea" with that
    // row hidden.
    type(child<QLineEdit>(form, "customUnit"), QString());
    EXPECT_TRUE(child<QLabel>(form, "unitsPerLabel")->isVisible()) << "an empty custom unit is not \"ea\"";
    form->model().save();
    EXPECT_EQ(item->unitOfMeasure(), u"ea"_s);

    form = openEditing(*item);
    EXPECT_EQ(child<QComboBox>(form, "unitPicker")->currentText(), u"ea"_s);
    EXPECT_FALSE(child<QLabel>(form, "unitsPerLabel")->isVisible());
    // Looked up again because the form now belongs to a new sheet, and the earlier pointer refers
    // to the picker of the previous one.
    unit = child<QComboBox>(form, "unitPicker");
    unit->setCurrentIndex(unit->findData(u"box"_s));
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex(). The
    // test sends it by hand so that the form reacts as it would to a real pick.
    Q_EMIT unit->activated(unit->currentIndex());
    EXPECT_EQ(child<QLabel>(form, "unitsPerLabel")->text(), u"Units Per Box"_s);
    type(child<QLineEdit>(form, "unitsPerPackage"), u"0"_s);
    form->model().save();
    EXPECT_EQ(item->unitOfMeasure(), u"box"_s);
    EXPECT_EQ(item->unitsPerPackage(), 1);
}

TEST_F(InventoryFormSectionsTest, PicturesAreScaledOnceWhenChosen)
{
    QTemporaryDir folder;
    // The file object is destroyed when the lambda returns, which flushes and closes it. The form
    // therefore reads complete contents when it opens the returned path.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QByteArray smallJpeg = TestPictures::encoded(640, 480, "jpg");
    const QByteArray heic = TestPictures::heic(folder.path(), 1600, 1200);
    ASSERT_FALSE(heic.isEmpty()) << "libheif here cannot encode HEVC";

    InventoryFormView* form = openSheet();
    auto* choose = child<QPushButton>(form, "chooseImage");
    const auto chosen = [&] { return form->model().state().itemImageData; };
    const auto sizeOf = [](const QByteArray& bytes) { return PictureDecoder::decode(bytes)->size(); };

    files.answer = write(u"small.jpg"_s, smallJpeg);
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(chosen(), smallJpeg) << "narrow pictures are kept byte for byte";
    EXPECT_TRUE(child<QPushButton>(form, "removeImage")->isVisible());
    // The preview is limited to 200 wide in device-independent units, so the check also holds on
    // displays with a higher pixel ratio. The picture data itself stays at 640 by 480.
    EXPECT_LE(child<QLabel>(form, "mediaPicture")->pixmap().deviceIndependentSize().width(), 200);

    // Both pictures are wider than 800 and are scaled to that width with their proportions kept:
    // 4000 by 3000 is divided by five and 1600 by 1200 by two, each giving 800 by 600. The result
    // is PNG whatever the source format was.
    for (const auto& [name, bytes] : {std::pair{u"big.jpg"_s, TestPictures::encoded(4000, 3000, "jpg")},
                                      std::pair{u"photo.heic"_s, heic}}) {
        files.answer = write(name, bytes);
        QTest::mouseClick(choose, Qt::LeftButton);
        ASSERT_TRUE(chosen());
        EXPECT_TRUE(chosen()->startsWith("\x89PNG")) << name.toStdString();
        EXPECT_EQ(sizeOf(*chosen()), QSize(800, 600)) << name.toStdString();
    }

    // An absent answer stands for a dialog that was cancelled. The picture from the last round is
    // remembered first, so the comparison covers its bytes and not just its presence.
    files.answer.reset();
    const auto before = chosen();
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(chosen(), before) << "cancelling keeps the picture";

    files.answer = write(u"fake.png"_s, "no picture here");
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_FALSE(chosen()) << "a file that is no picture clears it";
    EXPECT_FALSE(child<QPushButton>(form, "removeImage")->isVisible());
}

TEST_F(InventoryFormSectionsTest, LocationIsStoredAsTypedAndEmptyAsAbsent)
{
    // Three spaces are a location in their own right and are not trimmed, whereas an empty field
    // is stored as no value. The length of the typed text gives each row its own SKU, "L3" and
    // "L0".
    for (const auto& [typed, stored] : {std::pair{u"   "_s, std::optional(u"   "_s)},
                                        std::pair{QString(), std::optional<QString>()}}) {
        InventoryFormView* form = openSheet();
        type(child<QLineEdit>(form, "itemName"), u"Bolt"_s);
        type(child<QLineEdit>(form, "sku"), u"L"_s + QString::number(typed.size()));
        type(child<QLineEdit>(form, "location"), typed);
        ASSERT_TRUE(form->model().save());
        EXPECT_EQ(savedItem(u"L"_s + QString::number(typed.size()))->location(), stored);
        delete sheet;
    }
}

TEST_F(InventoryFormSectionsTest, AnEditedItemShowsItsClassificationAndAChangeClearsBelowIt)
{
    auto* tools = store.context().create<QBCategory>(u"Tools"_s);
    auto* parts = store.context().create<QBCategory>(u"Parts"_s);
    auto* saws = store.context().create<QBSubcategory>(u"Saws"_s, tools);
    store.context().create<QBItemType>(u"Hand"_s, tools, saws);
    QBInventoryItem* item = addItem(u"Saw"_s, u"S-1"_s);
    item->setCategory(tools);
    item->setSubcategory(saws);
    item->setType(u"Hand"_s);

    InventoryFormView* form = openEditing(*item);
    EXPECT_EQ(child<QComboBox>(form, "categoryPicker")->currentText(), u"Tools"_s);
    EXPECT_EQ(child<QComboBox>(form, "subcategoryPicker")->currentText(), u"Saws"_s);
    EXPECT_EQ(child<QComboBox>(form, "typePicker")->currentText(), u"Hand"_s);

    auto* category = child<QComboBox>(form, "categoryPicker");
    category->setCurrentIndex(category->findText(u"Parts"_s));
    Q_EMIT category->activated(category->currentIndex());
    // Saws belongs to Tools, so moving to Parts must clear the subcategory, and the type with it.
    // Otherwise the form could save a combination that the pickers do not offer.
    EXPECT_EQ(form->model().state().selectedCategory, parts);
    EXPECT_EQ(form->model().state().selectedSubcategory, nullptr);
    EXPECT_EQ(form->model().state().type, QString());

    // The change to Parts was never saved, so the item still holds its original classification,
    // and appear() reads it from there.
    form->model().appear();
    EXPECT_EQ(form->model().state().selectedSubcategory, saws) << "showing again loads the item's own three";
    EXPECT_EQ(form->model().state().type, u"Hand"_s);
}

TEST_F(InventoryFormSectionsTest, RecordsCreatedOnTheSpotAreTrimmedChosenAndListed)
{
    auto* fasteners = store.context().create<QBCategory>(u"Fasteners"_s);
    auto* bolts = store.context().create<QBSubcategory>(u"Bolts"_s, fasteners);
    QBInventoryItem* item = addItem(u"Bolt"_s, u"B-1"_s);
    item->setCategory(fasteners);
    item->setSubcategory(bolts);
    item->setType(u"Hex"_s);
    InventoryFormView* form = openEditing(*item);
    InventoryFormModel& model = form->model();

    // A blank name is rejected without touching the list or the pending text, so the user can go
    // on from what was typed.
    model.setPendingName(InlineRecord::Category, u"   "_s);
    model.create(InlineRecord::Category);
    EXPECT_EQ(model.categories().size(), 1) << "a blank name creates nothing";
    EXPECT_EQ(model.pendingName(InlineRecord::Category), u"   "_s) << "and keeps what was typed";

    model.setPendingName(InlineRecord::Category, u"  Tools "_s);
    // The item began with Bolts and Hex under Fasteners. Choosing the new category clears both,
    // just as picking another one from the list does, and the pending name is emptied for the next
    // entry.
    model.create(InlineRecord::Category);
    ASSERT_TRUE(model.state().selectedCategory);
    EXPECT_EQ(model.state().selectedCategory->name(), u"Tools"_s);
    EXPECT_EQ(model.state().selectedSubcategory, nullptr);
    EXPECT_EQ(model.state().type, QString());
    EXPECT_EQ(model.pendingName(InlineRecord::Category), QString());
    EXPECT_EQ(model.categories().size(), 2);
    EXPECT_FALSE(store.context().hasChanges()) << "saved at once";

    // The order matters: the subcategory is attached to the category chosen at that moment, here
    // the new Tools, and the type is created after both have been chosen.
    model.setPendingName(InlineRecord::Subcategory, u"Saws"_s);
    model.create(InlineRecord::Subcategory);
    model.setPendingName(InlineRecord::Type, u"Hand"_s);
    model.create(InlineRecord::Type);
    ASSERT_TRUE(model.state().selectedSubcategory);
    EXPECT_EQ(model.state().selectedSubcategory->category(), model.state().selectedCategory);
    EXPECT_EQ(model.state().type, u"Hand"_s);
    auto* typePicker = child<QComboBox>(form, "typePicker");
    EXPECT_TRUE(typePicker->isVisible());
    EXPECT_EQ(typePicker->currentText(), u"Hand"_s);
    EXPECT_EQ(child<QComboBox>(form, "subcategoryPicker")->currentText(), u"Saws"_s);
}

TEST_F(InventoryFormSectionsTest, ComponentRowsDatesAndLinks)
{
    // Inserted before the form opens, so the store already has field definitions and the built-in
    // ones are not added. That is why the row counts below depend on these four names alone.
    const char* names[] = {"Update Log", "Source", "Vendor", "Package"};
    for (int i = 0; i < 4; ++i)
        store.context().insert(std::make_unique<QBComponentField>(QLatin1String(names[i]), i, false));
    QBInventoryItem* item = addItem(u"Resistor"_s, u"R-1"_s);
    item->setIsComponent(true);
    // Each value covers one case: a date in a format the form cannot read, a link with spaces
    // around it, an address whose upper-case scheme keeps it plain text, and a value whose field
    // has no definition.
    item->setComponentFields({{u"Update Log"_s, u"14/03/2025"_s},
                              {u"Source"_s, u"  www.example.com  "_s},
                              {u"Vendor"_s, u"HTTP://x.com"_s},
                              {u"Retired"_s, u"kept"_s}});
    ASSERT_TRUE(store.context().save());

    InventoryFormView* form = openEditing(*item);
    InventoryFormModel& model = form->model();
    ASSERT_TRUE(child<QWidget>(form, "componentFieldsSection")->isVisible());
    EXPECT_TRUE(shown<QWidget>(form, "componentDateRow"));
    EXPECT_EQ(visibleCount(form, "componentTextRow"), 2) << "Vendor and Package";
    QLabel* link = shown<QLabel>(form, "componentLink");
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->text().contains(u">example.com<"_s));
    // The signal is sent with an empty string, yet the full address is opened. The target
    // therefore comes from the stored value, trimmed and completed with a scheme, and not from the
    // signal's argument.
    Q_EMIT link->linkActivated(QString());
    EXPECT_EQ(opened, QStringList{u"https://www.example.com"_s});

    EXPECT_EQ(model.componentValue(u"Update Log"_s), u"14/03/2025"_s) << "an unreadable date stays";
    EXPECT_TRUE(shown<QToolButton>(form, "clearComponentDate"));
    // The user's pick; redrawing the row never stores what it shows.
    shown<QDateEdit>(form, "componentDate")->setDate(QDate(2025, 3, 14));
    EXPECT_EQ(model.componentValue(u"Update Log"_s), u"2025-03-14"_s);
    model.edited();
    EXPECT_EQ(model.componentValue(u"Update Log"_s), u"2025-03-14"_s);
    // The button is looked up anew because the row may have been redrawn since the date was set,
    // which leaves earlier pointers to its widgets unusable. Clearing the value also removes the
    // button, as there is nothing left to clear.
    QTest::mouseClick(shown<QToolButton>(form, "clearComponentDate"), Qt::LeftButton);
    EXPECT_EQ(model.componentValue(u"Update Log"_s), QString());
    EXPECT_FALSE(shown<QToolButton>(form, "clearComponentDate"));

    QTest::mouseClick(shown<QToolButton>(form, "editComponentLink"), Qt::LeftButton);
    EXPECT_FALSE(shown<QLabel>(form, "componentLink")) << "the pencil turns the link into a field";
    // Source now counts as a text row, next to Vendor and Package.
    EXPECT_EQ(visibleCount(form, "componentTextRow"), 3);

    ASSERT_TRUE(model.save());
    const QMap<QString, QString> stored = item->componentFields();
    EXPECT_EQ(stored.value(u"Retired"_s), u"kept"_s) << "values of fields no longer defined stay";
    EXPECT_EQ(stored.value(u"Update Log"_s), QString());
    // Package was displayed with an empty field but never edited. Its key must stay out of the
    // map, or each save would add empty entries for all defined fields.
    EXPECT_FALSE(stored.contains(u"Package"_s)) << "an untouched row stores nothing";
}

TEST_F(InventoryFormSectionsTest, OpeningAndSavingAComponentStoresNoDate)
{
    QBInventoryItem* item = addItem(u"Capacitor"_s, u"C-1"_s);
    item->setIsComponent(true);
    InventoryFormView* form = openEditing(*item);
    // A QDateEdit displays some date even when the field has no value. The missing clear button
    // shows that nothing is set, and the save below must not take the displayed date for one the
    // user entered.
    ASSERT_TRUE(shown<QDateEdit>(form, "componentDate")) << "the default fields include \"Date Purchased\"";
    EXPECT_FALSE(shown<QToolButton>(form, "clearComponentDate"));
    ASSERT_TRUE(form->model().save());
    EXPECT_TRUE(item->componentFields().isEmpty());
}

TEST_F(InventoryFormSectionsTest, NewComponentFieldsFollowTheListedOnes)
{
    InventoryFormArguments arguments;
    arguments.isComponent = true;
    InventoryFormView* form = openSheet(std::move(arguments));
    InventoryFormModel& model = form->model();
    ASSERT_EQ(model.state().componentFields.size(), 9);
    // Gives one field a position far beyond the others. The new field still gets 9, the number of
    // fields listed before it, and not 41, which the highest position plus one would give.
    model.state().componentFields.first()->setSortOrder(40);

    model.setPendingName(InlineRecord::ComponentField, u"  Wattage "_s);
    model.create(InlineRecord::ComponentField);
    ASSERT_EQ(model.state().componentFields.size(), 10);
    const QBComponentField* created = nullptr;
    // The new field is found by its trimmed name, so the test does not depend on where the list
    // places it.
    for (const QBComponentField* field : model.state().componentFields) {
        if (field->name() == u"Wattage")
            created = field;
    }
    ASSERT_TRUE(created);
    EXPECT_EQ(created->sortOrder(), 9);
    EXPECT_EQ(model.pendingName(InlineRecord::ComponentField), QString());
}

TEST_F(InventoryFormSectionsTest, OnlyAComponentWritesTheComponentMap)
{
    QBInventoryItem* product = addItem(u"Kit"_s, u"K-1"_s);
    product->setComponentFields({{u"Source"_s, u"old"_s}});
    ASSERT_TRUE(store.context().save());
    InventoryFormView* form = openEditing(*product);
    EXPECT_FALSE(child<QWidget>(form, "componentFieldsSection")->isVisible());
    // Sets the value through the model, since the section is hidden for a product. The form state
    // accepts it, but the save leaves the item's map alone, so "old" survives.
    form->model().setComponentValue(u"Source"_s, u"new"_s);
    ASSERT_TRUE(form->model().save());
    EXPECT_EQ(product->componentFields().value(u"Source"_s), u"old"_s);
    EXPECT_FALSE(product->isComponent());
}

TEST(ComponentValueTextTest, WebAddressesAndDateFields)
{
    struct Case {
        QString value;
        bool isURL;
        QString host;
        QString target;
    };
    const Case cases[] = {
        {u"  www.example.com  "_s, true, u"example.com"_s, u"https://www.example.com"_s},
        {u"https://shop.example.com/p?id=1"_s, true, u"shop.example.com"_s, u"https://shop.example.com/p?id=1"_s},
        {u"HTTP://x.com"_s, false, u"x.com"_s, QString()},
        {u"ftp://x.com"_s, false, u"x.com"_s, QString()},
        {u"example.com"_s, false, u"example.com"_s, QString()},
        {QString(), false, QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComponentValueText::isURL(c.value), c.isURL) << c.value.toStdString();
        // The host and the target are requested only for values that isURL() accepts, the same
        // condition under which a component row becomes a link.
        if (c.isURL) {
            EXPECT_EQ(ComponentValueText::displayHost(c.value), c.host);
            EXPECT_EQ(ComponentValueText::linkTarget(c.value).toString(), c.target);
        }
    }
    // The three accepted names all contain the letters "date" when case is ignored, even "Update
    // Log", where they end the word "Update". "Package" does not contain them and stays a text
    // field.
    for (const auto& [name, isDate] : {std::pair{u"Date Purchased"_s, true}, std::pair{u"Update Log"_s, true},
                                       std::pair{u"purchase DATE"_s, true}, std::pair{u"Package"_s, false}})
        EXPECT_EQ(ComponentValueText::isDateField(name), isDate) << name.toStdString();
}

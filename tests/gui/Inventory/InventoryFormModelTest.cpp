/*
 * Drives InventoryFormModel directly, without widgets, and checks what its form state and the
 * store hold afterwards. A test builds records in a temporary store, creates a form in add or edit
 * mode, calls appear() to fill the state, changes that state and calls save(). Results are read
 * from the toasts, the recorded events, the integration's call list and the stored items. Loading
 * in edit mode and the push after a save finish only when the event loop runs, so tests wait for
 * those two.
 */
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The pattern is anchored at both ends, so the whole text has to fit it: "QB-0123ABCD" fits
// "QB-[0-9A-F]{8}", while the same text with one more character does not.
bool matches(const QString& text, const char* pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern))).match(text).hasMatch();
}

InventoryFormArguments formFor(InventoryFormMode mode, bool isComponent = false)
{
    InventoryFormArguments arguments;
    arguments.mode = mode;
    arguments.isComponent = isComponent;
    return arguments;
}

// GoogleTest builds a new fixture for each test, so store, toasts and events start afresh. The
// forms get pointers to these members and are locals of the test bodies, which means they are
// destroyed before the members they point to.
class InventoryFormModelTest : public ::testing::Test {
protected:
    std::unique_ptr<InventoryFormModel> makeForm(InventoryFormArguments arguments = {})
    {
        auto form = std::make_unique<InventoryFormModel>(
            store.context(), std::move(arguments),
            InventoryFormServices{&toasts, &syncManager, integration.integration()});
        // Closing is only recorded here. A test can therefore tell a form that asked to close from
        // one that stayed open, and can go on reading the form's state after a save.
        form->setDismiss([this] { events.append(u"dismiss"_s); });
        return form;
    }

    // Saves at once, so that a later failing or succeeding save in a test concerns the form's own
    // changes and not the insertion of this item. Items made without a second argument share the
    // same SKU.
    QBInventoryItem* addItem(const QString& name, const QString& sku = u"SKU-1"_s)
    {
        auto* item = store.context().create<QBInventoryItem>(name, sku, 3, Decimal(2), 1, 5);
        EXPECT_TRUE(store.context().save());
        return item;
    }

    // Reopens the store before fetching, so the assertions see what was written and not what the
    // objects in memory still hold. Tests call it last, once the form has finished its work.
    QList<QBInventoryItem*> storedItems()
    {
        store.reopen();
        return store.context().fetch<QBInventoryItem>().value();
    }

    TempStore store;
    ToastManager toasts;
    SyncManager syncManager;
    FakeItemIntegration integration{false};
    // Callbacks append to this one list in the order they run, which lets a test compare the
    // sequence and not just whether each happened.
    QStringList events;
};

}

TEST_F(InventoryFormModelTest, TitleFollowsModeAndComponentFlag)
{
    QBInventoryItem* product = addItem(u"Bolt"_s);
    QBInventoryItem* component = addItem(u"Resistor"_s);
    component->setIsComponent(true);

    struct Case {
        InventoryFormMode mode;
        bool isComponent;
        QString title;
        QString confirm;
    };
    // Either source is enough to make the form a component form: the argument with a plain
    // product, or the item's own flag with the argument left false. The confirm button depends on
    // the mode alone.
    const Case cases[] = {
        {InventoryFormMode::add(), false, u"Add Item"_s, u"Add"_s},
        {InventoryFormMode::add(), true, u"Add Internal Component"_s, u"Add"_s},
        {InventoryFormMode::edit(*product), false, u"Edit Item"_s, u"Save"_s},
        {InventoryFormMode::edit(*product), true, u"Edit Internal Component"_s, u"Save"_s},
        {InventoryFormMode::edit(*component), false, u"Edit Internal Component"_s, u"Save"_s},
    };
    for (const Case& c : cases) {
        auto form = makeForm(formFor(c.mode, c.isComponent));
        EXPECT_EQ(form->title(), c.title);
        EXPECT_EQ(form->confirmTitle(), c.confirm);
        // The expected flag is derived from the expected title, so "Edit Item" demands false and
        // "Edit Internal Component" demands true. Title and flag cannot drift apart unnoticed.
        EXPECT_EQ(form->isComponentItem(), c.title.contains(u"Component"_s));
    }
}

TEST_F(InventoryFormModelTest, ValidityNeedsANameAndAnSkuThatAreNotBlank)
{
    auto form = makeForm();
    struct Case {
        QString name;
        QString sku;
        bool valid;
        bool skuMissing;
    };
    // A blank name makes the form invalid without reporting the SKU as missing, so the two answers
    // are separate. Spaces and tabs count as blank in these rows, whereas a name holding just a
    // line break is accepted.
    const Case cases[] = {
        {u"Bolt"_s, u"   "_s, false, true},
        {u"Bolt"_s, u" \t "_s, false, true},
        {u"  "_s, u"B-1"_s, false, false},
        {u"\n"_s, u"B-1"_s, true, false},
        {u"Bolt"_s, u"B-1"_s, true, false},
    };
    // One form serves all rows, with no call between changing the state and asking. Both answers
    // must therefore be worked out from the current state and not kept from an earlier row.
    for (const Case& c : cases) {
        form->state().name = c.name;
        form->state().sku = c.sku;
        EXPECT_EQ(form->isValid(), c.valid) << c.name.toStdString() << "/" << c.sku.toStdString();
        EXPECT_EQ(form->isSkuMissing(), c.skuMissing);
    }
}

TEST_F(InventoryFormModelTest, CodeGeneratorsFollowTheClassification)
{
    auto* ab = store.context().create<QBCategory>(u"ab"_s);
    auto* fasteners = store.context().create<QBCategory>(u"Fasteners"_s);
    auto form = makeForm();
    InventoryFormState& state = form->state();

    // With a type but no category the prefix starts with GEN and takes the type's first letter in
    // upper case, so "bolt" gives "GEN-B-". With category "ab" and no type, the category supplies
    // "AB" and X fills the type's place.
    state.type = u"bolt"_s;
    form->generateInternalSKUPrefix();
    EXPECT_EQ(state.internalSku, u"GEN-B-"_s);
    state.type.clear();
    state.selectedCategory = ab;
    form->generateInternalSKUPrefix();
    EXPECT_EQ(state.internalSku, u"AB-X-"_s);

    // Replaces the whole value instead of extending the prefix: after "AB-X-" the result is
    // exactly eight characters with no dash.
    form->generateInternalSKURandom();
    EXPECT_TRUE(matches(state.internalSku, "[A-Z0-9]{8}")) << state.internalSku.toStdString();

    // The category takes precedence over the name: "Fasteners" gives FAS although the name is "Hex
    // bolt". Once the category is null, the name's first three letters give HEX.
    state.name = u"Hex bolt"_s;
    state.selectedCategory = fasteners;
    form->generateSKU();
    EXPECT_TRUE(matches(state.sku, "FAS-\\d{6}")) << state.sku.toStdString();
    state.selectedCategory = nullptr;
    form->generateSKU();
    EXPECT_TRUE(matches(state.sku, "HEX-\\d{6}")) << state.sku.toStdString();

    // Only a truly empty name falls back to ITM. Three spaces are not empty, so they become the
    // prefix unchanged.
    state.name.clear();
    form->generateBarcode();
    EXPECT_TRUE(matches(state.barcode, "ITM-\\d{8}")) << state.barcode.toStdString();
    state.name = u"   "_s;
    form->generateBarcode();
    EXPECT_TRUE(matches(state.barcode, "   -\\d{8}")) << "a name of spaces is used as it stands";
}

TEST_F(InventoryFormModelTest, AddModeGivesAnInternalSkuOnceAndAppliesThePrefill)
{
    InventoryFormArguments arguments;
    arguments.prefillName = u"Widget"_s;
    arguments.prefillSerialized = true;
    auto form = makeForm(std::move(arguments));
    form->appear();
    const QString first = form->state().internalSku;
    EXPECT_TRUE(matches(first, "QB-[0-9A-F]{8}")) << first.toStdString();
    EXPECT_EQ(form->state().name, u"Widget"_s);
    EXPECT_TRUE(form->state().isSerialized);
    EXPECT_FALSE(form->state().isManufactured);
    // Adding has no record to load, so the flag is already set when appear() returns. In edit mode
    // it follows later.
    EXPECT_TRUE(form->state().didLoadExistingData);
    // A form can be shown more than once. The second call must keep the internal SKU from the
    // first, or the value the user has already seen would change.
    form->appear();
    EXPECT_EQ(form->state().internalSku, first);
}

TEST_F(InventoryFormModelTest, EditModeLoadsTheItemAndMarksLoadingDoneAfterwards)
{
    auto* category = store.context().create<QBCategory>(u"Fasteners"_s);
    auto* subcategory = store.context().create<QBSubcategory>(u"Bolts"_s, category);
    QBInventoryItem* item = addItem(u"Hex bolt"_s, u"HB-1"_s);
    item->setCategory(category);
    item->setSubcategory(subcategory);
    item->setUnitCost(*Decimal::fromString(u"12.50"));
    item->setIsWholesale(true);
    item->setComponentFields({{u"Voltage"_s, u"5V"_s}});

    struct Unit {
        QString stored;
        QString unitOfMeasure;
        QString customUOM;
    };
    // "box" is selected as a listed unit. "dozen" and "KG" select the custom entry and carry their
    // text over with its letter case kept. An empty stored unit also selects the custom entry,
    // with nothing in its text field.
    const Unit units[] = {
        {u"box"_s, u"box"_s, QString()},
        {u"dozen"_s, u"__custom__"_s, u"dozen"_s},
        {u"KG"_s, u"__custom__"_s, u"KG"_s},
        {QString(), u"__custom__"_s, QString()},
    };
    for (const Unit& unit : units) {
        item->setUnitOfMeasure(unit.stored);
        auto form = makeForm(formFor(InventoryFormMode::edit(*item)));
        form->appear();
        const InventoryFormState& state = form->state();
        EXPECT_EQ(state.unitOfMeasure, unit.unitOfMeasure);
        EXPECT_EQ(state.customUOM, unit.customUOM);
        EXPECT_EQ(state.name, u"Hex bolt"_s);
        EXPECT_EQ(state.selectedCategory, category);
        EXPECT_EQ(state.selectedSubcategory, subcategory);
        // The amount is shown without its trailing zero, so 12.50 becomes "12.5". A missing sale
        // price becomes an empty string, not a zero, so it stays distinct from a price of 0.
        EXPECT_EQ(state.unitCostString, u"12.5"_s);
        EXPECT_EQ(state.salePriceString, QString());
        EXPECT_TRUE(state.internalSku.isEmpty()) << "editing generates no internal SKU";
        // The item is wholesale but has no linked retail item, and the form expresses that
        // combination through this flag. The component values below load as well, although the
        // item is not marked as a component.
        EXPECT_TRUE(state.noRetailItem);
        EXPECT_EQ(state.componentFieldValues.value(u"Voltage"_s), u"5V"_s);
        EXPECT_FALSE(state.didLoadExistingData) << "set only once the event loop turns";
        EXPECT_TRUE(waitUntil([&] { return form->state().didLoadExistingData; }));
    }
}

TEST_F(InventoryFormModelTest, ListsLeaveOutDeletedRecordsAndSortAsPeopleRead)
{
    // Compared character by character without regard to case, "item 10" would come before "Item
    // 2", because 1 sorts before 2. The expected order treats the digits as numbers, so 2 precedes
    // 10.
    store.context().create<QBCategory>(u"item 10"_s);
    store.context().create<QBCategory>(u"Item 2"_s);
    store.context().create<QBCategory>(u"gone"_s)->markDeleted();
    auto form = makeForm();
    form->fetchFormData();
    QStringList names;
    for (const QBCategory* category : form->categories())
        names.append(category->name());
    EXPECT_EQ(names, (QStringList{u"Item 2"_s, u"item 10"_s}));
    EXPECT_EQ(form->state().componentFields.size(), 9) << "the built-in fields on first showing";
    // The first call filled an empty store with the built-in fields. Repeating it must find them
    // and add none, otherwise each showing of a form would grow the table by nine.
    form->fetchFormData();
    EXPECT_EQ(store.context().fetchCount<QBComponentField>().value(), 9);
}

TEST_F(InventoryFormModelTest, ChoicesFollowTheChosenCategoryAndSubcategory)
{
    ModelContext& context = store.context();
    auto* tools = context.create<QBCategory>(u"Tools"_s);
    auto* parts = context.create<QBCategory>(u"Parts"_s);
    auto* drills = context.create<QBSubcategory>(u"Drills"_s, tools);
    auto* anyType = context.create<QBItemType>(u"Any"_s, nullptr, nullptr);
    auto* toolType = context.create<QBItemType>(u"Tool"_s, tools, nullptr);
    auto* drillType = context.create<QBItemType>(u"Drill"_s, tools, drills);
    auto* partType = context.create<QBItemType>(u"Part"_s, parts, nullptr);
    auto form = makeForm();
    form->fetchFormData();

    // Without a category there are no subcategories to offer, yet every type is listed, sorted by
    // name. Choosing Tools removes Part but keeps Any, which has no category.
    EXPECT_TRUE(form->filteredSubcategories().isEmpty());
    EXPECT_EQ(form->filteredItemTypes(), (QList<QBItemType*>{anyType, drillType, partType, toolType}));
    form->state().selectedCategory = tools;
    EXPECT_EQ(form->filteredSubcategories(), QList<QBSubcategory*>{drills});
    EXPECT_EQ(form->filteredItemTypes(), (QList<QBItemType*>{anyType, drillType, toolType}));
    // A subcategory narrows the types more strictly than a category does: only types tied to
    // Drills remain, so Any and Tool, which have no subcategory, both drop out.
    form->state().selectedSubcategory = drills;
    EXPECT_EQ(form->filteredItemTypes(), QList<QBItemType*>{drillType});
}

TEST_F(InventoryFormModelTest, AddingStoresTidiedFieldsReportsAndHandsOverBeforeClosing)
{
    InventoryFormArguments arguments;
    // The text includes the toast visible at the moment of the callback. "created Bolt after Item
    // created" therefore proves that the success message came before the handover, and the
    // following "dismiss" proves that closing came last.
    arguments.onItemCreated = [this](QBInventoryItem* item) {
        events.append(u"created "_s + item->name() + u" after "_s + toasts.currentToast()->message);
    };
    auto form = makeForm(std::move(arguments));
    form->appear();
    InventoryFormState& state = form->state();
    state.name = u"  Bolt\t"_s;
    state.sku = u" B-1 "_s;
    // Clears the value appear() generated, which makes save() fill it again.
    state.internalSku.clear();
    state.barcode = u" "_s;
    state.unitCostString = u"abc"_s;
    state.salePriceString = u"12.50"_s;
    state.unitOfMeasure = u"box"_s;
    state.unitsPerPackage = 0;
    state.componentFieldValues = {{u"Voltage"_s, u"5V"_s}};

    ASSERT_TRUE(form->save());
    EXPECT_EQ(events, (QStringList{u"created Bolt after Item created"_s, u"dismiss"_s}));
    EXPECT_TRUE(matches(state.internalSku, "QB-[0-9A-F]{8}")) << "the form shows the generated value";
    // The push runs after save() has returned, so the test waits for it here, before storedItems()
    // reopens the store.
    EXPECT_TRUE(waitUntil([&] { return integration.calls == QStringList{u"propagate"_s}; }));

    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 1);
    const QBInventoryItem* stored = items.first();
    EXPECT_EQ(stored->name(), u"Bolt"_s);
    EXPECT_EQ(stored->sku(), u"B-1"_s);
    EXPECT_EQ(stored->internalSku(), state.internalSku);
    // Name and SKU lose their outer spaces, but the barcode is kept as typed, so a single space is
    // stored. The unreadable cost "abc" becomes 0 and zero units per package are raised to 1.
    EXPECT_EQ(stored->barcode(), u" "_s);
    EXPECT_EQ(stored->itemDescription(), std::nullopt);
    EXPECT_EQ(stored->unitCost(), Decimal(0));
    EXPECT_EQ(stored->salePrice(), Decimal::fromString(u"12.5"));
    EXPECT_EQ(stored->unitsPerPackage(), 1);
    EXPECT_EQ(stored->syncStatusRaw(), u"created"_s);
    EXPECT_TRUE(stored->componentFields().isEmpty()) << "not a component";
}

TEST_F(InventoryFormModelTest, UnitAndWholesaleRulesOfTheSave)
{
    QBInventoryItem* retail = addItem(u"Retail"_s);
    struct Case {
        QString unitOfMeasure;
        QString customUOM;
        qint64 unitsPerPackage;
        QString storedUnit;
        qint64 storedUnits;
    };
    // Zero units become 1 for a box, and "ea" forces 1 even when 12 was entered. A custom unit
    // without text is stored as "ea" but keeps its 6 units, because the form still had the custom
    // entry selected.
    const Case cases[] = {
        {u"box"_s, QString(), 0, u"box"_s, 1},
        {u"ea"_s, QString(), 12, u"ea"_s, 1},
        {u"__custom__"_s, QString(), 6, u"ea"_s, 6},
        {u"__custom__"_s, u"dozen"_s, 12, u"dozen"_s, 12},
    };
    for (const Case& c : cases) {
        auto form = makeForm();
        form->appear();
        InventoryFormState& state = form->state();
        // Each row gets its own name, such as "Bolt box" or "Bolt __custom__dozen", so the fetch
        // below finds exactly one item although earlier rows stay in the store.
        state.name = u"Bolt "_s + c.unitOfMeasure + c.customUOM;
        state.sku = u"B"_s;
        state.unitOfMeasure = c.unitOfMeasure;
        state.customUOM = c.customUOM;
        state.unitsPerPackage = c.unitsPerPackage;
        // The link is set while wholesale is off, and the save has to drop it.
        state.wholesaleLinkedItem = retail;
        ASSERT_TRUE(form->save());
        FetchDescriptor<QBInventoryItem> named;
        named.predicate = [&](const QBInventoryItem& item) { return item.name() == state.name; };
        const auto saved = store.context().fetch(named);
        ASSERT_EQ(saved.value().size(), 1);
        EXPECT_EQ(saved.value().first()->unitOfMeasure(), c.storedUnit);
        EXPECT_EQ(saved.value().first()->unitsPerPackage(), c.storedUnits);
        EXPECT_EQ(saved.value().first()->wholesaleLinkedItem(), nullptr) << "wholesale is off";
    }
}

TEST_F(InventoryFormModelTest, EditingASyncedItemMarksItModified)
{
    QBInventoryItem* item = addItem(u"Bolt"_s);
    item->confirmSynced(u"srv-1"_s, 1);
    item->setComponentFields({{u"Voltage"_s, u"5V"_s}});
    ASSERT_TRUE(store.context().save());
    auto form = makeForm(formFor(InventoryFormMode::edit(*item)));
    form->appear();
    form->state().name = u"Bolt M6"_s;
    ASSERT_TRUE(form->save());
    EXPECT_EQ(toasts.currentToast()->message, u"Item saved"_s);
    const QList<QBInventoryItem*> items = storedItems();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->name(), u"Bolt M6"_s);
    EXPECT_EQ(items.first()->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(items.first()->componentFields().value(u"Voltage"_s), u"5V"_s) << "kept: not a component";
    // Filled from the server identity, as every other machine fills it.
    QBInventoryItem twin(u"Bolt"_s, u"SKU-1"_s, 0, Decimal(0), 0, 0);
    // The twin still has the old name "Bolt" and zeros for its numbers, yet must give the same
    // internal SKU as the renamed item. That holds only if neither the name nor those numbers
    // enter the value.
    twin.setServerId(u"srv-1"_s);
    EXPECT_EQ(items.first()->internalSku(), twin.internalSkuToGive());
    EXPECT_TRUE(matches(items.first()->internalSku().value_or(QString()), "QB-[0-9A-F]{8}"));
}

TEST_F(InventoryFormModelTest, AFailedAddKeepsTheFormAndLeavesNothingBehind)
{
    int created = 0;
    InventoryFormArguments arguments;
    arguments.onItemCreated = [&](QBInventoryItem*) { ++created; };
    auto form = makeForm(std::move(arguments));
    form->appear();
    form->state().name = u"Bolt"_s;
    form->state().sku = u"B-1"_s;

    // From here writes of inventory items fail, after appear() has done its own work. The failure
    // therefore hits save() and not the loading of the form.
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    EXPECT_FALSE(form->save());
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_TRUE(toasts.currentToast()->message.contains(u"disk is full"_s));
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(events.isEmpty()) << "the form stays open";
    EXPECT_EQ(form->state().name, u"Bolt"_s);
    EXPECT_FALSE(store.context().hasChanges()) << "nothing left for the autosave";
    // The push would arrive through the event loop, so an immediate check would pass even if one
    // had been scheduled. The short wait gives it time to show up.
    QTest::qWait(20);
    EXPECT_TRUE(integration.calls.isEmpty()) << "no push";

    StoreFiles::allowWrites(store.path(), u"QBInventoryItem"_s);
    // Saving the same form again must work without retyping. One callback and one stored item show
    // that the failed attempt left no second copy to be written along with this one.
    ASSERT_TRUE(form->save());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(storedItems().size(), 1);
}

TEST_F(InventoryFormModelTest, AFailedEditPutsTheItemBack)
{
    QBInventoryItem* item = addItem(u"Bolt"_s);
    item->confirmSynced(u"srv-1"_s, 1);
    ASSERT_TRUE(store.context().save());
    auto form = makeForm(formFor(InventoryFormMode::edit(*item)));
    form->appear();
    form->state().name = u"Bolt M6"_s;

    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    EXPECT_FALSE(form->save());
    // The rollback covers the object in memory as well as the store: both the name and the sync
    // status return to their values before the save, so other views of this item do not show an
    // edit that was never stored.
    EXPECT_EQ(item->name(), u"Bolt"_s);
    EXPECT_EQ(item->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(form->state().name, u"Bolt M6"_s) << "the input stays in the form";
    StoreFiles::allowWrites(store.path(), u"QBInventoryItem"_s);
    ASSERT_TRUE(form->save());
    EXPECT_EQ(storedItems().first()->name(), u"Bolt M6"_s);
}

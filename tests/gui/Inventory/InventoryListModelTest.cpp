/*
 * Tests the model behind the inventory list without any widgets: which items it lists and in what
 * order, how many rows it shows, and what duplicate, delete and push do to the store, the toasts
 * and the sync manager. A test creates items, saves them and then calls open(), which builds the
 * model and makes it appear; later changes in the store reach the list through the event loop. The
 * model keeps its filtered and sorted list in a cache and pages over it, so the order can be older
 * than the names in it.
 */
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Platform/UserDefaults.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

class InventoryListModelTest : public ::testing::Test {
protected:
    // The column choice is kept in the user defaults, which outlive a test, so a choice left by
    // one would change what the next one starts with.
    void SetUp() override { UserDefaults::store().remove(u"inventory.visibleColumns"_s); }

    // Creates the item without saving it, so a test can set further fields and then save
    // everything at once.
    QBInventoryItem* add(const QString& name, const QString& sku = u"S"_s, bool component = false)
    {
        auto* item = store.context().create<QBInventoryItem>(name, sku, 1, Decimal(2), 0, 0);
        item->setIsComponent(component);
        return item;
    }
    void save() { ASSERT_TRUE(store.context().save()); }
    // Replaces any earlier model, so a reference from a previous call is dead after the next one.
    InventoryListModel& open()
    {
        model = std::make_unique<InventoryListModel>(
            store.context(), InventoryFormServices{&toasts, &manager, integration.integration()});
        model->appear();
        return *model;
    }
    // Reads the whole filtered list, not just the page of rows on show.
    QStringList names() const
    {
        QStringList list;
        for (const QBInventoryItem* item : model->cachedFilteredItems())
            list.append(item->name());
        return list;
    }

    TempStore store;
    ToastManager toasts;
    SyncManager manager;
    FakeItemIntegration integration;
    // Declared last and so destroyed first, while the store and the services it uses still exist.
    std::unique_ptr<InventoryListModel> model;
};

}

TEST_F(InventoryListModelTest, VisibleColumnsFollowTheStoredChoice)
{
    // An empty choice still shows Name and Actions, and an unknown name such as "bogus" is
    // dropped. Text that is not JSON, or an array holding something other than strings such as 1,
    // counts as no choice at all and gives the default: every column but Image.
    const struct {
        const char* stored;
        QSet<ColumnID> shown;
    } cases[] = {
        {"[]", {ColumnID::Name, ColumnID::Actions}},
        {R"(["image","bogus"])", {ColumnID::Image, ColumnID::Name, ColumnID::Actions}},
        {"not json", [] {
             QSet<ColumnID> all(InventoryColumn::all().begin(), InventoryColumn::all().end());
             return all.subtract({ColumnID::Image});
         }()},
        {R"([1, "sku"])", [] {
             QSet<ColumnID> all(InventoryColumn::all().begin(), InventoryColumn::all().end());
             return all.subtract({ColumnID::Image});
         }()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InventoryColumn::visibleColumns(QString::fromUtf8(c.stored)), c.shown) << c.stored;

    InventoryListModel& list = open();
    EXPECT_FALSE(list.visibleColumns().contains(ColumnID::Image));
    list.setColumnVisible(ColumnID::Name, false);
    list.setColumnVisible(ColumnID::Sku, false);
    EXPECT_TRUE(list.visibleColumns().contains(ColumnID::Name)) << "Name can never be hidden";
    EXPECT_FALSE(list.visibleColumns().contains(ColumnID::Sku));
    list.resetColumns();
    EXPECT_TRUE(list.visibleColumns().contains(ColumnID::Sku));
}

TEST_F(InventoryListModelTest, TabsSearchAndOrder)
{
    // The names mix cases and numbers on purpose of the order below: case is ignored and digits
    // compare by value, so "item 2" stands between "Item 1" and "Item 10".
    add(u"Item 10"_s);
    add(u"item 2"_s);
    add(u"Item 1"_s);
    auto* bracket = add(u"Bracket"_s, u"BR-1"_s, true);
    auto* found = add(u"Gizmo"_s);
    auto* category = store.context().create<QBCategory>(u"Fasteners"_s);
    found->setCategory(category);
    add(u"Shelved"_s)->setLocation(u"Back Room"_s);
    // A Square import linked to a local item is left out of the list, while the linked Shopify
    // import below is listed.
    auto* shadow = add(u"Item 3 import"_s);
    shadow->setIsSquareImport(true);
    shadow->setLinkedToLocalItemId(u"LOCAL-1"_s);
    auto* shopify = add(u"Item 4 shopify"_s);
    shopify->setIsShopifyImport(true);
    shopify->setLinkedToLocalItemId(u"QB-1"_s);
    save();

    InventoryListModel& list = open();
    EXPECT_EQ(names(), (QStringList{u"Gizmo"_s, u"Item 1"_s, u"item 2"_s, u"Item 4 shopify"_s, u"Item 10"_s,
                                    u"Shelved"_s}));
    // The search ignores case and looks beyond the name: "FASTEN" finds Gizmo through its category
    // Fasteners, and "room" finds Shelved through its location Back Room.
    list.setSearchText(u"FASTEN"_s);
    EXPECT_EQ(names(), QStringList{u"Gizmo"_s});
    list.setSearchText(u"room"_s);
    EXPECT_EQ(names(), QStringList{u"Shelved"_s});
    list.setSearchText(u" 1"_s);
    EXPECT_EQ(names(), (QStringList{u"Item 1"_s, u"Item 10"_s})) << "the needle keeps its blank";
    list.setSearchText(u"import"_s);
    EXPECT_TRUE(names().isEmpty()) << "a linked Square import never lists";

    list.setSearchText({});
    list.setSortOrder(list.sortOrder().clicked(InventorySortOrder::Field::Name));
    EXPECT_EQ(names().first(), u"Shelved"_s) << "a second click reverses";
    // The new field goes in front and the reversed name order stays behind it to break ties. The
    // five local items thus start with Shelved, and the Shopify item comes after them.
    list.setSortOrder(list.sortOrder().clicked(InventorySortOrder::Field::SourceLabel));
    EXPECT_EQ(names().last(), u"Item 4 shopify"_s) << "Local before Shopify, then by name descending";
    EXPECT_EQ(names().first(), u"Shelved"_s);

    list.toggleChecked(found->persistentModelID());
    // Bracket is the only component, so it is absent from the names above and alone on this tab.
    list.setActiveTab(InventoryTab::Components);
    EXPECT_EQ(list.cachedFilteredItems(), QList<QBInventoryItem*>{bracket});
    EXPECT_TRUE(list.checkedItemIDs().isEmpty()) << "a tab change clears the marks";
}

TEST_F(InventoryListModelTest, OnlyAChangeInTheNumberOfItemsRecomputes)
{
    auto* widget = add(u"Widget"_s);
    add(u"Anchor"_s);
    save();
    InventoryListModel& list = open();
    int recomputes = 0;
    // Connected after open(), so the first load is not counted.
    QObject::connect(&list, &InventoryListModel::filteredItemsChanged, [&] { ++recomputes; });

    widget->setName(u"Aardvark"_s);
    // Leaves time for an unwanted recompute to arrive before the zero is checked.
    QTest::qWait(20);
    EXPECT_EQ(recomputes, 0) << "an edit only redraws";
    // The list holds the live items, so the new name shows at once, but the cached order still has
    // Anchor in front.
    EXPECT_EQ(names(), (QStringList{u"Anchor"_s, u"Aardvark"_s}));

    // Another context's save of a new item reaches the list.
    ModelContext elsewhere(store.container());
    elsewhere.create<QBInventoryItem>(u"Bolt"_s, u"B"_s, 0, Decimal(0), 0, 0);
    ASSERT_TRUE(elsewhere.save());
    ASSERT_TRUE(waitUntil([&] { return recomputes == 1; }));
    // Going from two items to three triggers the recompute, which also moves the renamed Aardvark
    // ahead of Anchor.
    EXPECT_EQ(names(), (QStringList{u"Aardvark"_s, u"Anchor"_s, u"Bolt"_s}));

    // Marking is enough to take the item out of the count, three to two; the test does not save
    // here.
    widget->markDeleted();
    ASSERT_TRUE(waitUntil([&] { return recomputes == 2; }));
    EXPECT_EQ(names(), (QStringList{u"Anchor"_s, u"Bolt"_s}));
}

TEST_F(InventoryListModelTest, PagingByHundreds)
{
    for (int i = 0; i < 250; ++i)
        add(u"Part %1"_s.arg(i));
    save();
    InventoryListModel& list = open();
    EXPECT_EQ(list.filteredItems().size(), 100);
    EXPECT_EQ(list.pagingText(), u"Showing 100 of 250"_s);
    // Each call allows another hundred rows: 100, then 200, then all 250, at which point the
    // footer has nothing left to offer.
    list.loadMore();
    EXPECT_EQ(list.pagingText(), u"Showing 200 of 250"_s);
    EXPECT_TRUE(list.showsPagingFooter());
    list.loadMore();
    EXPECT_FALSE(list.showsPagingFooter());
    list.setSearchText(u"part"_s);
    EXPECT_EQ(list.filteredItems().size(), 100) << "a keystroke brings back 100 rows";
    list.showAll();
    EXPECT_FALSE(list.showsPagingFooter());
    EXPECT_EQ(list.filteredItems().size(), 250);

    // showAll() does not outlast a new search: of the 111 hits only the first hundred show.
    list.setSearchText(u"part 1"_s); // Part 1, 10-19, 100-199: 111
    EXPECT_EQ(list.pagingText(), u"Showing 100 of 111"_s);
    list.setSearchText(u"part 2"_s); // Part 2, 20-29, 200-249: 61
    EXPECT_FALSE(list.showsPagingFooter());
}

TEST_F(InventoryListModelTest, HundredAndHundredAndOne)
{
    for (int i = 0; i < 101; ++i)
        add(u"Part %1"_s.arg(i));
    save();
    InventoryListModel& list = open();
    EXPECT_EQ(list.pagingText(), u"Showing 100 of 101"_s);
    // One deletion leaves 100 items, exactly one page, so the footer must already go when the
    // count equals the limit.
    list.cachedFilteredItems().first()->markDeleted();
    ASSERT_TRUE(waitUntil([&] { return list.cachedFilteredItems().size() == 100; }));
    EXPECT_FALSE(list.showsPagingFooter());
}

TEST_F(InventoryListModelTest, DuplicateMakesAnUnlinkedCopy)
{
    auto* widget = add(u"Widget"_s, u"W-1"_s);
    // The values differ from those of a new item, so the checks can tell copied from reset:
    // quantity 7 becomes 0 and the unit "box" becomes "ea", while barcode, sale price and the
    // component flag carry over.
    widget->setBarcode(u"0123"_s);
    widget->setQuantity(7);
    widget->setUnitOfMeasure(u"box"_s);
    widget->setSalePrice(Decimal(9));
    widget->setSyncToShopify(true);
    widget->setIsShopifyImport(true);
    widget->setLinkedToLocalItemId(u"QB-0"_s);
    widget->setIsComponent(true);
    save();
    InventoryListModel& list = open();

    QBInventoryItem* copy = list.duplicateItem(widget);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), u"Widget (Copy)"_s);
    EXPECT_EQ(copy->sku(), u"W-1-COPY"_s);
    EXPECT_TRUE(QRegularExpression(u"^QB-[0-9A-F]{8}$"_s).match(copy->internalSku().value_or(QString())).hasMatch());
    EXPECT_EQ(copy->quantity(), 0);
    EXPECT_EQ(copy->unitOfMeasure(), u"ea"_s);
    EXPECT_EQ(copy->barcode(), u"0123"_s);
    EXPECT_EQ(copy->salePrice(), Decimal(9));
    EXPECT_TRUE(copy->isComponent());
    // The sync switch, the import mark and the link stay behind, so the copy starts as a plain
    // local item.
    EXPECT_FALSE(copy->syncToShopify() || copy->isShopifyImport() || copy->linkedToLocalItemId());
    EXPECT_FALSE(store.context().hasChanges()) << "saved";
    EXPECT_EQ(list.duplicateItem(copy)->name(), u"Widget (Copy) (Copy)"_s);
}

TEST_F(InventoryListModelTest, FailedDuplicateAndDeleteSaySoAndLeaveNothingBehind)
{
    auto* widget = add(u"Widget"_s);
    save();
    InventoryListModel& list = open();
    // Makes saves of items fail from here on, so duplicate and delete both run into their error
    // path.
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);

    EXPECT_EQ(list.duplicateItem(widget), nullptr);
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    // The copy was created before the save failed, so a count of 1 shows that it was taken out of
    // the context again.
    EXPECT_EQ(store.context().fetchCount<QBInventoryItem>().value(), 1);

    EXPECT_FALSE(list.deleteItem(widget));
    EXPECT_EQ(widget->syncStatusRaw(), u"created"_s) << "the mark is taken back";
    // Lifted again before the fixture closes the store.
    StoreFiles::allowWrites(store.path(), u"QBInventoryItem"_s);
}

TEST_F(InventoryListModelTest, DeleteAlertAsksThenMarksWithoutStamping)
{
    QList<QBInventoryItem*> items{add(u"A"_s), add(u"B"_s), add(u"C"_s)};
    save();
    InventoryListModel& list = open();
    // Noted before the delete, which moves lastModifiedLocally but must leave updatedAt as it was.
    const QDateTime updated = items[0]->updatedAt();

    // A single item is named in the alert, several are only counted.
    list.setItemsToDelete({items[0]});
    EXPECT_EQ(list.deleteAlertTitle(), u"Delete Item"_s);
    EXPECT_EQ(list.deleteAlertMessage(), u"Are you sure you want to delete \"A\"? This action cannot be undone."_s);
    list.setItemsToDelete(items);
    EXPECT_EQ(list.deleteAlertTitle(), u"Delete 3 Items"_s);
    EXPECT_EQ(list.deleteAlertMessage(), u"Are you sure you want to delete 3 items? This action cannot be undone."_s);
    // Deleting marks the items and saves them rather than removing them, so the pointers can still
    // be read below.
    list.confirmDelete();
    EXPECT_TRUE(list.itemsToDelete().isEmpty());
    for (const QBInventoryItem* item : items)
        EXPECT_EQ(item->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(items[0]->updatedAt(), updated);
    EXPECT_GE(items[0]->lastModifiedLocally(), updated);
    EXPECT_FALSE(store.context().hasChanges());
    ASSERT_TRUE(waitUntil([&] { return list.cachedFilteredItems().isEmpty(); }));
}

TEST_F(InventoryListModelTest, PushHoldsTheManagerAndEndsWithTheSummary)
{
    auto* widget = add(u"Widget"_s);
    save();
    InventoryFormServices services{&toasts, &manager, integration.integration()};
    // Wraps the fake, so the call is still recorded and held there, but then ends in a failure for
    // the toast to report. The provider is taken by value because a reference could dangle once
    // the coroutine is suspended.
    services.integration.pushSingleItem = [this](QBInventoryItem* item, QString provider) -> QCoro::Task<SyncResult> {
        co_await integration.integration().pushSingleItem(item, provider);
        co_return SyncResult::failure(u"Shopify"_s, u"boom"_s);
    };
    model = std::make_unique<InventoryListModel>(store.context(), services);
    model->appear();

    model->pushItem(widget, u"shopify"_s);
    model.reset(); // the push outlives the screen
    EXPECT_TRUE(manager.isSyncing());
    EXPECT_EQ(manager.currentOperation(), u"Pushing Widget to shopify..."_s);
    EXPECT_EQ(integration.calls, QStringList{u"shopify"_s});

    // A second run ending first leaves the push's hold in place.
    SyncHold other = manager.takeHold();
    other.release();
    EXPECT_TRUE(manager.isSyncing());

    integration.releaseNext();
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));
    // A failed push still ends with full progress and no current operation; the failure shows only
    // in the toast.
    EXPECT_EQ(manager.syncProgress(), 1.0);
    EXPECT_EQ(manager.currentOperation(), std::nullopt);
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"Shopify sync failed: boom"_s);
    EXPECT_EQ(toasts.currentToast()->icon, u"xmark.circle.fill"_s);
}

TEST_F(InventoryListModelTest, ComingBackListsWhatChangedMeanwhile)
{
    auto* widget = add(u"Widget"_s);
    add(u"Anchor"_s);
    save();
    open();
    model.reset();
    // No model exists during the rename, so the new order can only come from the load in the next
    // open().
    widget->setName(u"Aardvark"_s);
    QTest::qWait(10);
    open();
    EXPECT_EQ(names(), (QStringList{u"Aardvark"_s, u"Anchor"_s})) << "a new visit sorts again";
    model.reset();
    open();
    EXPECT_EQ(names(), (QStringList{u"Aardvark"_s, u"Anchor"_s}));
}

/*
 * Drives bulk marking, bulk deletion, the columns menu and the bulk edit of the inventory list
 * through real widgets and models over a temporary store. A test adds items, calls open(), which
 * saves them and shows the screen, then marks items by model calls or clicks and checks the
 * selection bar, the items and the toast. The bulk edit tests leave the list out and run the
 * edit's model or sheet directly. Items' persistent identities are read only after a save. Forced
 * write failures are switched on after the setup's own saves, which have to succeed.
 */
#include "GuiTestSupport.h"
#include "InventoryScreenFixture.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Models/SyncStatus.h"
#include "Platform/UserDefaults.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/BulkEditInventoryModel.h"
#include "Views/Inventory/BulkEditInventoryView.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Inventory/InventorySelectionBar.h"
#include "Views/Inventory/InventoryTableModel.h"
#include "Views/Inventory/InventoryTableView.h"
#include "Views/Shared/NamePrompt.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The same key that the fixture's SetUp() removes, so each test starts from the default columns.
// If the two drift apart, a stored choice could leak from one test into the next.
const QString kColumnsKey = u"inventory.visibleColumns"_s;

// Adds a bulk edit without its sheet to the screen fixture. The fixture's integration ends its
// pushes at once, so a test that has to watch pushes in flight brings its own.
class InventorySelectionTest : public InventoryScreenFixture {
protected:
    // Saves, collects the identities and hands back a model that has already appeared. The
    // completion callback captures this fixture, so the model must not outlive the test that asked
    // for it.
    std::unique_ptr<BulkEditInventoryModel> bulkEdit(const QList<QBInventoryItem*>& items)
    {
        EXPECT_TRUE(store.context().save());
        // A set, so an item passed twice counts once, and the order of `items` is lost.
        QSet<PersistentIdentifier> ids;
        for (const QBInventoryItem* item : items)
            ids.insert(item->persistentModelID());
        auto model = std::make_unique<BulkEditInventoryModel>(store.context(), ids, [this] { ++completions; },
                                                              services());
        model->appear();
        return model;
    }
    // Goes up when an edit is applied and stays put when applyChanges() returns false. Shared by
    // every model that bulkEdit() makes in one test.
    int completions = 0;
};

}

// Marks and selected rows are two separate states: selecting a row adds a mark, but deselecting it
// takes none away.
TEST_F(InventorySelectionTest, MarksShowTheBarAndRowSelectionOnlyAdds)
{
    QBInventoryItem* first = add(u"A"_s);
    QBInventoryItem* second = add(u"B"_s);
    // C stays unmarked so that two marks are not the whole list. With only A and B the count would
    // read "2 selected (all)" and the button "Deselect All".
    add(u"C"_s);
    InventoryListView& screen = open();
    InventorySelectionBar* bar = screen.selectionBar();
    EXPECT_FALSE(bar->isVisible());
    screen.model().toggleChecked(first->persistentModelID());
    screen.model().toggleChecked(second->persistentModelID());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->countLabel()->text(), u"2 selected"_s);
    EXPECT_EQ(screen.selectAllButton()->text(), u"Select All"_s);
    screen.model().clearBulkSelection();
    EXPECT_FALSE(bar->isVisible());

    InventoryTableView* table = screen.table();
    // visualRect() answers in viewport coordinates, so the clicks below go to the viewport and not
    // to the table itself.
    const QPoint row0 = table->visualRect(table->tableModel()->index(0, InventoryTableModel::Category)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, row0);
    EXPECT_TRUE(screen.model().checkedItemIDs().contains(first->persistentModelID()));
    // A second Ctrl-click toggles the row out of Qt's selection, and the mark has to survive that.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, row0);
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    EXPECT_TRUE(screen.model().checkedItemIDs().contains(first->persistentModelID())) << "stays marked";
    EXPECT_EQ(bar->countLabel()->text(), u"1 selected"_s);
}

// Clear has to empty the table's row selection along with the marks. If rows 0 and 1 stayed
// selected, the Ctrl-click on row 2 would extend that selection, and A and B could be marked again
// and deleted with C.
TEST_F(InventorySelectionTest, ClearLeavesNoRowSelectedSoTheNextClickMarksOnlyItsRow)
{
    QBInventoryItem* a = add(u"A"_s);
    QBInventoryItem* b = add(u"B"_s);
    QBInventoryItem* c = add(u"C"_s);
    InventoryListView& screen = open();
    InventoryTableView* table = screen.table();
    // Looks the cell up at each click, so the click lands where the row is now, even after the
    // list or the layout has changed.
    const auto ctrlClick = [table](int row) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          table->visualRect(table->tableModel()->index(row, InventoryTableModel::Category)).center());
    };
    ctrlClick(0);
    ctrlClick(1);
    InventorySelectionBar* bar = screen.selectionBar();
    EXPECT_EQ(bar->countLabel()->text(), u"2 selected"_s);
    bar->clearButton()->click();
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    ctrlClick(2);
    EXPECT_EQ(bar->countLabel()->text(), u"1 selected"_s);
    bar->deleteButton()->click();
    GuiTestSupport::answer(bar->bulkDeleteAlert(), QMessageBox::DestructiveRole);
    // Deletion shows as a sync status on the item, which is why the pointer can still be read
    // here.
    EXPECT_EQ(c->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_NE(a->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_NE(b->syncStatusRaw(), rawValue(SyncStatus::Deleted));

    // A row unmarked by its checkbox while selected stays unmarked as another row joins.
    ctrlClick(0);
    // Takes A's mark away but leaves row 0 selected. The next Ctrl-click then makes the selection
    // rows 0 and 1, and only the row that joined may be marked. Marking the whole selection would
    // give A and B instead of B alone.
    screen.model().toggleChecked(a->persistentModelID());
    ctrlClick(1);
    EXPECT_EQ(screen.model().checkedItemIDs(), QSet<PersistentIdentifier>{b->persistentModelID()});
    screen.tabButton(int(InventoryTab::Components))->click();
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty()) << "a tab change clears the rows too";
}

// Follows the cached list through the events that must bring it up to date: the end of a bulk
// edit, a change of tab and a change of the search text.
TEST_F(InventorySelectionTest, AChangeOfKindOrLinkMovesItemsAtTheNextMoment)
{
    QBInventoryItem* alpha = add(u"Alpha"_s);
    QBInventoryItem* beta = add(u"Beta"_s);
    add(u"Gamma"_s);
    QBInventoryItem* imported = add(u"Imported"_s);
    // A Square import without a link is listed among the products like any other item. It leaves
    // only once it is linked, further down.
    imported->setIsSquareImport(true);
    InventoryListView& screen = open();
    InventoryListModel& list = screen.model();
    // Reads the cached list as it stands, so a stale cache shows up as a wrong list of names.
    const auto names = [&list] {
        QStringList shown;
        for (const QBInventoryItem* item : list.cachedFilteredItems())
            shown.append(item->name());
        return shown;
    };
    ASSERT_EQ(names(), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Imported"_s}));

    list.toggleChecked(alpha->persistentModelID());
    list.toggleChecked(beta->persistentModelID());
    list.editSelection();
    auto* sheet = qobject_cast<BulkEditInventoryView*>(screen.sheet());
    ASSERT_NE(sheet, nullptr);
    // Each field of the edit has a pair: the apply flag says whether to write it, the other holds
    // the value. Setting isComponent alone would change nothing.
    sheet->model().state().applyIsComponent = true;
    sheet->model().state().isComponent = true;
    ASSERT_TRUE(sheet->model().applyChanges());
    EXPECT_EQ(names(), (QStringList{u"Gamma"_s, u"Imported"_s})) << "the products left at the end of the bulk edit";
    EXPECT_TRUE(list.checkedItemIDs().isEmpty());
    screen.tabButton(int(InventoryTab::Components))->click();
    EXPECT_EQ(names(), (QStringList{u"Alpha"_s, u"Beta"_s}));
    screen.tabButton(int(InventoryTab::Products))->click();
    EXPECT_EQ(names(), (QStringList{u"Gamma"_s, u"Imported"_s}));
    // Alpha and Beta contain an "a" too, so they would turn up here if the search still ran over
    // the list from before the bulk edit. Imported has none and drops out.
    screen.searchField()->setText(u"a"_s);
    EXPECT_EQ(names(), (QStringList{u"Gamma"_s})) << "the search runs over the new split";

    // The link is Gamma's SKU, which add() builds as "S-" plus the name. The search for "a"
    // already hides Imported, so the field has to be cleared before its absence proves anything.
    imported->setLinkedToLocalItemId(u"S-Gamma"_s);
    ASSERT_TRUE(store.context().save());
    QCoreApplication::processEvents();
    screen.searchField()->clear();
    EXPECT_EQ(names(), QStringList{u"Gamma"_s}) << "a Square import that follows a local item leaves";
}

// A page holds 100 rows. With 250 matches, Select All marks the first 100 and replaces the earlier
// marks instead of adding to them.
TEST_F(InventorySelectionTest, SelectAllMarksThePageOnly)
{
    // The number is padded to three digits, so that sorting by name gives the numeric order: "Part
    // 099" comes before "Part 100".
    for (int i = 0; i < 250; ++i)
        add(u"Part %1"_s.arg(i, 3, 10, QChar(u'0')));
    InventoryListView& screen = open();
    // Index 200 lies beyond the first page of 100. If Select All only added marks, the count below
    // would be 101.
    screen.model().toggleChecked(screen.model().cachedFilteredItems().at(200)->persistentModelID());
    InventorySelectionBar* bar = screen.selectionBar();
    EXPECT_EQ(bar->selectAllButton()->text(), u"Select All (100)"_s);
    bar->selectAllButton()->click();
    EXPECT_EQ(bar->countLabel()->text(), u"100 selected"_s) << "the mark beyond the page is dropped";
    // All 100 rows of the page are marked, but 150 matches are not, so the button does not turn
    // into "Deselect All" and a second press keeps the 100.
    EXPECT_EQ(bar->selectAllButton()->text(), u"Select All (100)"_s);
    screen.selectAllButton()->click();
    EXPECT_EQ(screen.model().checkedItemIDs().size(), 100);
}

// Once the marks cover every match, here 2 of 2, the count gains "(all)" and both buttons turn
// into "Deselect All". Pressing one then clears the marks and hides the bar.
TEST_F(InventorySelectionTest, EveryMatchOnThePageReadsAll)
{
    add(u"A"_s);
    add(u"B"_s);
    InventoryListView& screen = open();
    screen.selectAllButton()->click();
    InventorySelectionBar* bar = screen.selectionBar();
    EXPECT_EQ(bar->countLabel()->text(), u"2 selected (all)"_s);
    EXPECT_EQ(bar->selectAllButton()->text(), u"Deselect All"_s);
    EXPECT_EQ(screen.selectAllButton()->text(), u"Deselect All"_s);
    bar->selectAllButton()->click();
    EXPECT_TRUE(screen.model().checkedItemIDs().isEmpty());
    EXPECT_FALSE(bar->isVisible());
}

// The item form opens only for a single mark on the current page. A single mark elsewhere, or more
// than one mark, opens the bulk edit.
TEST_F(InventorySelectionTest, EditSelectedOpensTheFormForOneOnThePageElseTheBulkEdit)
{
    for (int i = 0; i < 150; ++i)
        add(u"Part %1"_s.arg(i, 3, 10, QChar(u'0')));
    InventoryListView& screen = open();
    InventoryListModel& model = screen.model();
    QBInventoryItem* onPage = model.cachedFilteredItems().at(3);
    // With 100 rows to a page, index 3 is on the first page and index 120 on the second.
    QBInventoryItem* beyond = model.cachedFilteredItems().at(120);

    model.toggleChecked(onPage->persistentModelID());
    screen.selectionBar()->editButton()->click();
    EXPECT_EQ(model.editingItem(), onPage);
    EXPECT_EQ(model.activeSheet(), std::nullopt);
    // Ends the form case by hand. The item keeps its mark, so the marks are cleared separately
    // before the next case.
    model.setEditingItem(nullptr);

    model.clearBulkSelection();
    model.toggleChecked(beyond->persistentModelID());
    screen.selectionBar()->editButton()->click();
    EXPECT_EQ(model.activeSheet(), SheetKind::BulkEdit);
    auto* sheet = qobject_cast<BulkEditInventoryView*>(screen.sheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->model().selectedIDs(), model.checkedItemIDs());
    sheet->reject();
    EXPECT_EQ(model.activeSheet(), std::nullopt);

    // Rejecting the sheet kept the mark on `beyond`, so this makes two. Had the mark gone, a
    // single one on the page would open the form instead.
    model.toggleChecked(onPage->persistentModelID());
    screen.selectionBar()->editButton()->click();
    EXPECT_EQ(model.activeSheet(), SheetKind::BulkEdit) << "two marks";
}

TEST_F(InventorySelectionTest, DeleteSelectedAsksFirstAndTellsWhatWent)
{
    QBInventoryItem* first = add(u"A"_s);
    QBInventoryItem* second = add(u"B"_s);
    add(u"C"_s);
    InventoryListView& screen = open();
    InventorySelectionBar* bar = screen.selectionBar();
    // Taken before the deletion, to show below that deleting does not touch the time of the last
    // update.
    const QDateTime updated = first->updatedAt();
    screen.model().toggleChecked(first->persistentModelID());
    screen.model().toggleChecked(second->persistentModelID());

    bar->deleteButton()->click();
    QMessageBox* alert = bar->bulkDeleteAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), u"Delete 2 items?"_s);
    ASSERT_EQ(alert->buttons().size(), 2);
    EXPECT_EQ(alert->defaultButton()->text(), u"Cancel"_s) << "Return keeps the items";
    QTest::keyClick(alert, Qt::Key_Return);
    // The alert goes away through the event loop, so its pointer is not expected to be null right
    // after the key press.
    EXPECT_TRUE(waitUntil([&] { return !bar->bulkDeleteAlert(); }));
    EXPECT_NE(first->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_NE(second->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_TRUE(bar->isVisible()) << "both still marked";

    bar->deleteButton()->click();
    GuiTestSupport::answer(bar->bulkDeleteAlert(), QMessageBox::DestructiveRole);
    EXPECT_EQ(first->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_EQ(second->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_EQ(first->updatedAt(), updated);
    EXPECT_FALSE(first->hasChanges()) << "saved";
    // The marks are kept in an unordered set, so the names may come in either order.
    EXPECT_TRUE(toast() == u"Deleted 2 items: A, B"_s || toast() == u"Deleted 2 items: B, A"_s) << toast().toStdString();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(waitUntil([&] { return screen.model().cachedFilteredItems().size() == 1; }));
}

TEST_F(InventorySelectionTest, AFailedBulkDeleteIsToldAndStillClearsTheMarks)
{
    QBInventoryItem* first = add(u"A"_s);
    InventoryListView& screen = open();
    // Comes after open(), which saves and expects that to succeed.
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    screen.model().toggleChecked(first->persistentModelID());
    // Called on the model directly, which skips the question the bar's button asks first.
    screen.model().bulkDelete();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_NE(first->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_TRUE(screen.model().checkedItemIDs().isEmpty());
}

TEST_F(InventorySelectionTest, ColumnsMenuStoresTheChoice)
{
    InventoryListView& screen = open();
    QMenu* menu = screen.columnsButton()->menu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(entries, (QStringList{u"Image"_s, u"SKU"_s, u"Internal SKU"_s, u"Category"_s, u"Sub / Type"_s, u"Qty"_s,
                                    u"Unit Cost"_s, u"Sale Price"_s, u"Source"_s, u"Location"_s, u"-"_s,
                                    u"Reset to Default"_s, u"-"_s, u"New Component Field"_s}));
    // Positions in the menu count the separators: the ten columns take 0 to 9, a separator 10,
    // "Reset to Default" 11, another separator 12 and "New Component Field" 13.
    QAction* sku = menu->actions().at(1);
    EXPECT_TRUE(sku->isChecked());
    EXPECT_FALSE(menu->actions().at(0)->isChecked()) << "Image is hidden by default";
    sku->trigger();
    EXPECT_FALSE(sku->isChecked());
    QStringList stored;
    // The choice is stored as the text of a JSON array that names the visible columns. It also
    // holds "name" and "actions", which have no entry in the menu and so cannot be switched off
    // there.
    for (const QJsonValue& value : QJsonDocument::fromJson(UserDefaults::store().value(kColumnsKey).toString().toUtf8()).array())
        stored.append(value.toString());
    EXPECT_FALSE(stored.contains(u"sku"_s));
    EXPECT_TRUE(stored.contains(u"name"_s));
    EXPECT_TRUE(stored.contains(u"actions"_s));
    EXPECT_TRUE(screen.table()->isColumnHidden(InventoryTableModel::Sku));

    menu->actions().at(11)->trigger(); // Reset to Default
    EXPECT_EQ(UserDefaults::store().value(kColumnsKey).toString(), QString());
    EXPECT_TRUE(sku->isChecked());
}

// The fields made here have the orders 0 to 4. Counting all five gives the new one 5; counting
// only the four left after the deletion would give 4, which is taken already.
TEST_F(InventorySelectionTest, NewComponentFieldCountsDeletedFieldsForItsOrder)
{
    for (int i = 0; i < 5; ++i)
        store.context().create<QBComponentField>(u"Field %1"_s.arg(i), i, false);
    InventoryListView& screen = open();
    // The fetch asks for no order, so this may be any of the five. The expected result is the same
    // whichever one goes.
    auto* gone = store.context().fetch<QBComponentField>().value().first();
    // Marks the field but leaves its row in the store, which is why the count below is still 5.
    gone->markDeleted();
    ASSERT_TRUE(store.context().save());

    screen.columnsButton()->menu()->actions().last()->trigger();
    NamePrompt* prompt = screen.newComponentFieldPrompt();
    ASSERT_NE(prompt, nullptr);
    QTest::keyClicks(prompt->field(), u"   "_s);
    prompt->accept();
    EXPECT_EQ(store.context().fetchCount<QBComponentField>().value(), 5) << "blanks create nothing";
    EXPECT_EQ(screen.model().newComponentFieldName(), u"   "_s) << "the text stays";

    screen.columnsButton()->menu()->actions().last()->trigger();
    prompt = screen.newComponentFieldPrompt();
    ASSERT_NE(prompt, nullptr);
    // setText() replaces whatever the field holds, where typed keys would be added to it. The name
    // is trimmed before it is stored: "  Gauge  " becomes "Gauge".
    prompt->field()->setText(u"  Gauge  "_s);
    prompt->accept();
    FetchDescriptor<QBComponentField> byOrder;
    // Highest order first, so the new field with its 5 comes out ahead of 0 to 4.
    byOrder.sortFields = {SortField::descendingBy(QBComponentField::SortOrder)};
    const QBComponentField* made = store.context().fetch(byOrder).value().first();
    EXPECT_EQ(made->name(), u"Gauge"_s);
    EXPECT_EQ(made->sortOrder(), 5);
    EXPECT_FALSE(made->isDefault());
    EXPECT_FALSE(made->hasChanges());
    EXPECT_EQ(screen.model().newComponentFieldName(), QString());
}

TEST_F(InventorySelectionTest, AFailedNewComponentFieldKeepsTheTypedName)
{
    InventoryListView& screen = open();
    StoreFiles::failWrites(store.path(), u"QBComponentField"_s);
    screen.columnsButton()->menu()->actions().last()->trigger();
    NamePrompt* prompt = screen.newComponentFieldPrompt();
    ASSERT_NE(prompt, nullptr);
    prompt->field()->setText(u"Gauge"_s);
    prompt->accept();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(store.context().fetchCount<QBComponentField>().value(), 0);
    // The prompt comes back only after a while, so it is waited for and fetched anew; the old
    // pointer belongs to the prompt that was accepted.
    ASSERT_TRUE(waitUntil([&] { return screen.newComponentFieldPrompt() != nullptr; }));
    EXPECT_EQ(screen.newComponentFieldPrompt()->field()->text(), u"Gauge"_s) << "the alert is back with the name";
}

TEST_F(InventorySelectionTest, BulkEditCountsIdentitiesAndUpdatesWhatIsLeft)
{
    QBInventoryItem* a = add(u"A"_s);
    QBInventoryItem* b = add(u"B"_s);
    QBInventoryItem* c = add(u"C"_s);
    auto model = bulkEdit({a, b, c});
    // Deleted after the model took its identities. The header and the button still count the three
    // identities, while applying finds and updates the two items that are left.
    c->markDeleted();
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(model->headerText(), u"3 items selected"_s);
    EXPECT_EQ(model->applyTitle(), u"Apply to 3 Items"_s);
    model->state().applyReorderPoint = true;
    model->state().reorderPoint = 7;
    EXPECT_TRUE(model->applyChanges());
    EXPECT_EQ(toast(), u"Updated 2 items"_s);
    EXPECT_EQ(a->reorderPoint(), 7);
    EXPECT_EQ(c->reorderPoint(), 0);
    EXPECT_EQ(completions, 1);

    a->markDeleted();
    b->markDeleted();
    ASSERT_TRUE(store.context().save());
    // With no item left to update, the edit fails with an error toast and the completion does not
    // run again, so the count stays 1.
    EXPECT_FALSE(model->applyChanges());
    EXPECT_EQ(toast(), u"No items found to update"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    EXPECT_EQ(completions, 1);
}

// A new category clears a subcategory that belongs to another one. For category C, SubC stays;
// SubD, of category D, and Loose, of none, both go.
TEST_F(InventorySelectionTest, BulkEditWritesTheSwitchedFields)
{
    auto* categoryC = store.context().create<QBCategory>(u"C"_s);
    auto* categoryD = store.context().create<QBCategory>(u"D"_s);
    auto* subC = store.context().create<QBSubcategory>(u"SubC"_s, categoryC);
    auto* subD = store.context().create<QBSubcategory>(u"SubD"_s, categoryD);
    auto* loose = store.context().create<QBSubcategory>(u"Loose"_s, nullptr);
    QBInventoryItem* inC = add(u"In C"_s);
    QBInventoryItem* inD = add(u"In D"_s);
    QBInventoryItem* inLoose = add(u"Loose"_s);
    QBInventoryItem* bare = add(u"Bare"_s);
    inC->setSubcategory(subC);
    inD->setSubcategory(subD);
    inLoose->setSubcategory(loose);
    // A price to begin with, so that clearing it by the 0 below can be seen.
    for (QBInventoryItem* item : {inC, inD, inLoose, bare})
        item->setSalePrice(Decimal(9));

    auto model = bulkEdit({inC, inD, inLoose, bare});
    BulkEditState& state = model->state();
    state.applyCategory = true;
    state.selectedCategory = categoryC;
    state.applySalePrice = true;
    state.salePrice = Decimal(0);
    state.applyLocation = true;
    state.location = u"   "_s;
    ASSERT_TRUE(model->applyChanges());
    EXPECT_EQ(inC->subcategory(), subC);
    EXPECT_EQ(inD->subcategory(), nullptr);
    EXPECT_EQ(inLoose->subcategory(), nullptr) << "a subcategory without category differs from C";
    EXPECT_EQ(bare->category(), categoryC);
    EXPECT_EQ(inD->salePrice(), std::nullopt) << "0 clears the price";
    EXPECT_EQ(inD->location(), u"   "_s) << "spaces are kept";

    // The first edit cleared both subcategories, so they are put back before the edit to no
    // category.
    inD->setSubcategory(subD);
    inLoose->setSubcategory(loose);
    auto none = bulkEdit({inD, inLoose});
    // The switch is on with no category chosen, which means None. SubD has category D and is
    // cleared; Loose has no category, so it matches and stays.
    none->state().applyCategory = true;
    ASSERT_TRUE(none->applyChanges());
    EXPECT_EQ(inD->subcategory(), nullptr);
    EXPECT_EQ(inLoose->subcategory(), loose) << "a subcategory without category matches None";

    auto both = bulkEdit({inD});
    both->state().applyCategory = true;
    both->state().selectedCategory = categoryC;
    both->state().applySubcategory = true;
    // A subcategory chosen in the same edit wins, even though SubD belongs to D and the new
    // category is C. Clearing mismatches after it is written would wipe it out again.
    both->state().selectedSubcategory = subD;
    both->state().applyType = true;
    ASSERT_TRUE(both->applyChanges());
    EXPECT_EQ(inD->category(), categoryC);
    EXPECT_EQ(inD->subcategory(), subD);
    EXPECT_EQ(inD->type(), std::nullopt);
    EXPECT_EQ(BulkEditInventoryModel::subcategoryLabel(*subD), u"SubD (D)"_s);
    EXPECT_EQ(BulkEditInventoryModel::subcategoryLabel(*loose), u"Loose"_s);
}

TEST_F(InventorySelectionTest, BulkEditPushesItemAfterItemUnderAHold)
{
    // Unlike the fixture's integration, this one keeps each call waiting until releaseNext(), so
    // the test can look at the manager while a push is in flight.
    FakeItemIntegration held;
    QList<QBInventoryItem*> items{add(u"A"_s), add(u"B"_s), add(u"C"_s)};
    InventoryFormServices withHeld{&toasts, &manager, held.integration()};
    EXPECT_TRUE(store.context().save());
    QSet<PersistentIdentifier> ids;
    for (const QBInventoryItem* item : items)
        ids.insert(item->persistentModelID());
    BulkEditInventoryModel model(store.context(), ids, {}, withHeld);
    model.appear();
    BulkEditState& state = model.state();
    // One assignment sets both the apply flag and the value, so the service is switched on for all
    // the items.
    state.applySyncToGoogle = state.syncToGoogle = true;
    state.applySyncToSquare = state.syncToSquare = true;
    state.applySyncToShopify = state.syncToShopify = true;
    ASSERT_TRUE(model.applyChanges());
    EXPECT_TRUE(manager.isSyncing());
    EXPECT_EQ(manager.currentOperation(), u"Syncing A..."_s);
    // Each push starts only after the one before has ended.
    const auto releaseEach = [&held](int calls) {
        for (int call = 0; call < calls; ++call) {
            if (!waitUntil([&] { return held.waiting() > 0; }))
                return false;
            held.releaseNext();
        }
        return true;
    };
    // Three items with three services each make nine pushes.
    ASSERT_TRUE(releaseEach(9));
    ASSERT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));
    EXPECT_EQ(held.calls, (QStringList{u"google"_s, u"square"_s, u"shopify"_s, u"google"_s, u"square"_s,
                                       u"shopify"_s, u"google"_s, u"square"_s, u"shopify"_s}));
    // Calls 3 to 5, counted from 0, are the second item's. All three must name B, which shows that
    // one item's pushes are done before the next item's begin.
    EXPECT_EQ(held.names.mid(3, 3), (QStringList{u"B"_s, u"B"_s, u"B"_s}));
    EXPECT_EQ(manager.syncProgress(), 1.0);
    EXPECT_EQ(manager.currentOperation(), std::nullopt);

    // The sale price brings the linked items in after each item's pushes.
    held.calls.clear();
    BulkEditInventoryModel priced(store.context(), ids, {}, withHeld);
    // The sync switches below are applied with their values left off, which undoes the first
    // edit's. No service is pushed to directly, and one propagation for each of the three items is
    // left.
    priced.state().applySalePrice = true;
    priced.state().salePrice = Decimal(5);
    priced.state().applySyncToGoogle = true; // Google off everywhere
    priced.state().applySyncToSquare = true;
    priced.state().applySyncToShopify = true;
    ASSERT_TRUE(priced.applyChanges());
    EXPECT_TRUE(manager.isSyncing()) << "the linked items' pushes hold the manager";
    EXPECT_EQ(manager.currentOperation(), std::nullopt) << "no item carries a switch: no item is shown";
    ASSERT_TRUE(releaseEach(3));
    EXPECT_EQ(held.calls, (QStringList{u"propagate"_s, u"propagate"_s, u"propagate"_s}));
    // `held` is a local of this test, so the pushes have to be over before it returns.
    EXPECT_TRUE(waitUntil([&] { return !manager.isSyncing(); }));
}

TEST_F(InventorySelectionTest, AFailedBulkEditKeepsTheSheetAndPushesNothing)
{
    QBInventoryItem* item = add(u"A"_s);
    // Flagged for Google, so a save that went through would have something to push. Without the
    // flag, the empty list of calls at the end would prove little.
    item->setSyncToGoogle(true);
    auto model = bulkEdit({item});
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    model->state().applyLocation = true;
    model->state().location = u"Shelf"_s;
    EXPECT_FALSE(model->applyChanges());
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    // The item goes back to having no location, while the edit's own state keeps "Shelf" for
    // another try.
    EXPECT_EQ(item->location(), std::nullopt);
    EXPECT_EQ(model->state().location, u"Shelf"_s);
    EXPECT_EQ(completions, 0);
    // Runs the event loop for a moment, so that a push started by mistake has time to be recorded.
    QTest::qWait(20);
    EXPECT_TRUE(integration.calls.isEmpty());
    EXPECT_FALSE(manager.isSyncing());
}

TEST_F(InventorySelectionTest, BulkEditSheetEnablesApplyAndOffersItsControls)
{
    QBInventoryItem* item = add(u"A"_s);
    ASSERT_TRUE(store.context().save());
    BulkEditInventoryView sheet(store.context(), {item->persistentModelID()}, {}, nullptr, services());
    // Needed for the checks of isVisible() below: a child widget does not count as visible while
    // its window is hidden.
    sheet.show();
    EXPECT_GE(sheet.minimumWidth(), 400);
    EXPECT_GE(sheet.minimumHeight(), 400);
    EXPECT_EQ(sheet.applyButton()->text(), u"Apply to 1 Items"_s);
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
    QCheckBox* type = sheet.changeSwitch(u"Change Type"_s);
    ASSERT_NE(type, nullptr);
    type->setChecked(true);
    EXPECT_TRUE(sheet.applyButton()->isEnabled());
    EXPECT_TRUE(sheet.typeField()->isVisible()) << "no item type: a text field";
    EXPECT_FALSE(sheet.typePicker()->isVisible());

    sheet.changeSwitch(u"Change Reorder Point"_s)->setChecked(true);
    // The stepper limits values to its range of 0 to 9999, so 12000 reaches the state as 9999 and
    // -3 as 0.
    sheet.reorderStepper()->setValue(12000);
    EXPECT_EQ(sheet.model().state().reorderPoint, 9999);
    sheet.reorderStepper()->setValue(-3);
    EXPECT_EQ(sheet.model().state().reorderPoint, 0);

    sheet.changeSwitch(u"Change Location"_s)->setChecked(true);
    QTest::keyClicks(sheet.locationField(), u"Bin 4"_s);
    sheet.changeSwitch(u"Change Location"_s)->setChecked(false);
    sheet.changeSwitch(u"Change Location"_s)->setChecked(true);
    EXPECT_EQ(sheet.locationField()->text(), u"Bin 4"_s) << "kept while the switch was off";

    sheet.salePriceField()->setText(u"$1,234.50"_s);
    // setText() does not emit editingFinished, so the signal is sent by hand to have the text
    // read. "$1,234.50" becomes 1234.5 in the state and is shown with two decimals again, in the
    // US English format the fixture sets.
    Q_EMIT sheet.salePriceField()->editingFinished();
    EXPECT_EQ(sheet.model().state().salePrice, *Decimal::fromString(u"1234.5"));
    EXPECT_EQ(sheet.salePriceField()->text(), u"$1,234.50"_s);
}

/*
 * Drives the import preview window with hand-built worksheet groups and checks its widgets, its
 * model and the resulting data. The view and the tests share one ProductionImportGroups object:
 * the model writes its changes there, and refreshNow() brings the widgets up to date at once. A
 * check on the groups can therefore follow a model call directly, while section() refreshes by
 * itself before it hands out a widget. Import and Cancel end in two callbacks that only record
 * into the fixture, so a click on Import here shows what would be handed over without storing
 * units.
 */
#include "GuiTestSupport.h"
#include "ProductionFixture.h"

#include "Views/Inventory/InventoryFormView.h"
#include "Views/Production/ImportCandidateRow.h"
#include "Views/Production/ImportUnitRowsModel.h"
#include "Views/Production/ImportUnitRowsView.h"
#include "Views/Production/ImportWorksheetSection.h"
#include "Views/Production/ProductionImportPreviewView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

using PreviewGroup = IntegrationService::WorksheetImportGroup;
using Unit = IntegrationService::ProductionImportUnit;
using Resolution = ProductionImportPreviewModel::CustomerResolution;

// The id is built from the serial as written, so "SN-1" and "sn-1" give two different units, while
// repeating a serial exactly would repeat the id. A customer of nullopt means that none was given,
// which is not the same input as an empty string.
Unit unit(const QString& serial, bool selected = true, std::optional<QString> customer = std::nullopt)
{
    Unit made;
    made.id = u"sheet-"_s + serial;
    made.serialNumber = serial;
    made.status = u"available"_s;
    made.selected = selected;
    made.customer = std::move(customer);
    return made;
}

// Sets the two flags the way the tests expect a reader to deliver them. Without a matched item
// needsMatch is true, even when candidates are given, and needsSerialization is false because
// there is no item to ask. With a matched item needsSerialization follows from that item not being
// serialized.
PreviewGroup group(const QString& name, QList<Unit> units, QBInventoryItem* matched = nullptr,
            QList<QBInventoryItem*> candidates = {})
{
    PreviewGroup made;
    made.id = made.worksheetName = name;
    made.matchedItem = matched;
    made.candidateItems = std::move(candidates);
    made.needsMatch = matched == nullptr;
    made.needsSerialization = matched && !matched->isSerialized();
    made.units = std::move(units);
    return made;
}

// The view is declared last, so it is destroyed first, while the groups and the store it was built
// over still exist. Keep that order when adding members.
class ProductionImportPreviewTest : public ::testing::Test {
protected:
    ProductionFixture fixture;
    ProductionImportGroups groups;
    QList<QList<PreviewGroup>> imported;
    int cancelled = 0;
    std::unique_ptr<ProductionImportPreviewView> view;

    // Fills the groups before the view is built, so the first display already has them. The window
    // is really shown because isVisible() is false for any child of a hidden window, which would
    // make the visibility checks meaningless.
    void open(QList<PreviewGroup> given)
    {
        groups.replace(std::move(given));
        view = std::make_unique<ProductionImportPreviewView>(
            fixture.context(), groups, [this](const QList<PreviewGroup>& list) { imported.append(list); },
            [this] { ++cancelled; });
        view->resize(800, 600);
        view->show();
    }
    ProductionImportPreviewModel& preview() { return view->model(); }
    // Refreshes first, so a change made just before is already in the section. Tests keep the
    // returned reference over later refreshes, so they depend on a refresh reusing the section of
    // a group that is still there.
    ImportWorksheetSection& section(int index)
    {
        view->refreshNow();
        return *view->sections().at(index);
    }
    // Reads the shared groups anew at each call, so it sees what the model has just written
    // without a refresh of the view.
    const Unit& unitAt(int g, int u) { return groups.value()[g].units[u]; }
    QString footerText() { return view->importButton()->text(); }
};

}

TEST_F(ProductionImportPreviewTest, CountsTheWorksheetsAndUnitsAndShowsTheEmptyState)
{
    open({});
    EXPECT_EQ(view->windowTitle(), u"Import Production Units"_s);
    EXPECT_GE(view->minimumWidth(), 650);
    EXPECT_GE(view->minimumHeight(), 550);
    EXPECT_EQ(view->countLabel()->text(), u"0 worksheets, 0 units found"_s);
    EXPECT_TRUE(view->emptyState()->isVisible());
    EXPECT_FALSE(view->worksheetList()->isVisible());
    EXPECT_EQ(view->emptyState()->findChild<QLabel*>(u"emptyTitle"_s)->text(), u"No per-item worksheets found"_s);
    EXPECT_EQ(footerText(), u"Import 0 Units"_s);
    EXPECT_FALSE(view->importButton()->isEnabled());

    // The groups are replaced underneath the open view, which has to follow them without being
    // built again.
    groups.replace({group(u"Board"_s, {unit(u"A1"_s)})});
    view->refreshNow();
    // Singular and plural are chosen for both words; further down, two groups with 2 + 1 units
    // give "2 worksheets, 3 units".
    EXPECT_EQ(view->countLabel()->text(), u"1 worksheet, 1 unit found"_s);
    EXPECT_TRUE(view->worksheetList()->isVisible());
    groups.replace({group(u"Board"_s, {unit(u"A1"_s), unit(u"A2"_s)}), group(u"Lamp"_s, {unit(u"L1"_s)})});
    view->refreshNow();
    EXPECT_EQ(view->countLabel()->text(), u"2 worksheets, 3 units found"_s);
    ASSERT_EQ(view->sections().size(), 2);
    EXPECT_EQ(section(1).titleLabel()->text(), u"Lamp"_s);
}

TEST_F(ProductionImportPreviewTest, TheSearchNarrowsOnlyUnitRowsBySerialNumber)
{
    QBInventoryItem* board = fixture.item(u"Board"_s, u"B-1"_s);
    // The serials differ in case and in where the digits stand: "sn-1" finds only SN-10, so case
    // is ignored, and "10" finds SN-10 and A100, so a hit may lie anywhere in the serial.
    open({group(u"Board"_s, {unit(u"SN-10"_s), unit(u"sn-2"_s, false), unit(u"A100"_s)}, board)});
    view->searchField()->setText(u"sn-1"_s);
    EXPECT_EQ(preview().filteredIndices(0), QList<int>{0});
    EXPECT_EQ(section(0).unitRows()->rows().rowCount(), 1);
    EXPECT_TRUE(view->clearSearchButton()->isVisible());
    view->searchField()->setText(u"10"_s);
    // The indices are positions in the group's full unit list, not row numbers on the screen: A100
    // is the second visible row but has index 2. Toggling by a row number instead would hit the
    // hidden sn-2.
    EXPECT_EQ(preview().filteredIndices(0), (QList<int>{0, 2}));
    // Both numbers cover the filtered units alone. The unticked sn-2 is hidden here, so the text
    // is 2/2 and not 2/3.
    EXPECT_EQ(section(0).selectedCountLabel()->text(), u"2/2 selected"_s);

    // With no hit the worksheet keeps its title and loses only the bar and the rows, so it stays
    // visible that the group is part of the import.
    view->searchField()->setText(u"zzz"_s);
    EXPECT_TRUE(section(0).isVisible());
    EXPECT_TRUE(section(0).titleLabel()->isVisible());
    EXPECT_FALSE(section(0).selectAllBar()->isVisible());
    EXPECT_FALSE(section(0).unitRows()->isVisible());
    // Hidden units still count.
    EXPECT_EQ(footerText(), u"Import 2 Units"_s);

    view->clearSearchButton()->click();
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_EQ(section(0).unitRows()->rows().rowCount(), 3);
}

TEST_F(ProductionImportPreviewTest, ChoosingACandidateMarksUpdatesByTheItemsLiveSerials)
{
    // Both candidates have the same name, so only the SKU tells them apart. The first owns a live
    // SN-1 and a soft-deleted SN-3; the second owns no units and is not serialized.
    QBInventoryItem* first = fixture.item(u"Board"_s, u"B-1"_s);
    QBInventoryItem* second = fixture.item(u"Board"_s, u"B-2"_s, false);
    fixture.unit(first, u"SN-1"_s);
    fixture.unit(first, u"SN-3"_s)->markDeleted();
    PreviewGroup board = group(u"Board"_s, {unit(u"SN-1"_s), unit(u"sn-1"_s), unit(u"SN-3"_s)}, nullptr, {first, second});
    open({board, group(u"Lamp"_s, {unit(u"L1"_s, false)}, second)});

    ImportWorksheetSection& head = section(0);
    EXPECT_TRUE(head.candidatesArea()->isVisible());
    EXPECT_FALSE(head.noMatchArea()->isVisible());
    ASSERT_EQ(head.candidateRows().size(), 2);
    // Two units were made for this item, the soft-deleted SN-3 among them, and the row says 2
    // units.
    EXPECT_EQ(head.candidateRows()[0]->details(), (QStringList{u"SKU: B-1"_s, u"Qty: 0"_s, u"2 units"_s}));
    EXPECT_EQ(head.candidateRows()[1]->badgeText(), u"Not Serialized"_s);
    EXPECT_TRUE(view->unmatchedWarning()->isVisible());
    EXPECT_FALSE(view->importButton()->isEnabled());
    // The reader's matched, unserialized item shows its note; it does not block.
    EXPECT_TRUE(section(1).serializationNote()->isVisible());

    QTest::mouseClick(head.candidateRows()[0], Qt::LeftButton);
    view->refreshNow();
    EXPECT_TRUE(head.candidateRows()[0]->isChosen());
    EXPECT_FALSE(head.candidatesArea()->isVisible());
    EXPECT_TRUE(head.matchedItemLabel()->isVisible());
    EXPECT_EQ(head.matchedItemLabel()->text(), u"Board (B-1)"_s);
    // Serials are compared with their case here, unlike in the search: SN-1 exists on the item and
    // becomes an update, while sn-1 counts as a new unit.
    EXPECT_FALSE(unitAt(0, 0).isNew);
    EXPECT_TRUE(unitAt(0, 1).isNew);
    // A soft-deleted unit's serial is new, deleted in the shop, and left out.
    EXPECT_TRUE(unitAt(0, 2).isNew);
    EXPECT_TRUE(unitAt(0, 2).deletedInShop);
    EXPECT_FALSE(unitAt(0, 2).selected);
    EXPECT_FALSE(groups.value()[0].needsMatch);
    EXPECT_FALSE(view->unmatchedWarning()->isVisible());
    // SN-1 and sn-1 remain ticked, SN-3 was unticked by the match, and L1 of the other group
    // started unticked, which leaves 2.
    EXPECT_EQ(footerText(), u"Import 2 Units"_s);

    // Another match makes it plainly new, and ticked.
    preview().setMatchedItem(0, second);
    EXPECT_FALSE(unitAt(0, 2).deletedInShop);
    EXPECT_TRUE(unitAt(0, 2).selected);
    // The marks are worked out again for each chosen item. The second item has no SN-1, so what
    // was an update a moment ago is now new.
    EXPECT_TRUE(unitAt(0, 0).isNew);
    // Back to the first item, so that SN-1 is an update again and the next step can show that
    // clearing the match keeps this mark.
    preview().setMatchedItem(0, first);
    EXPECT_TRUE(view->importButton()->isEnabled());

    // Choosing no item asks for a match again and leaves the marks alone.
    preview().setMatchedItem(0, nullptr);
    EXPECT_TRUE(groups.value()[0].needsMatch);
    // Without an item there is nothing to turn serial tracking on for, so this flag goes down
    // although needsMatch goes up.
    EXPECT_FALSE(groups.value()[0].needsSerialization);
    EXPECT_FALSE(unitAt(0, 0).isNew);
    // Index 7 is beyond the two groups. The call must be ignored, neither reading past the list
    // nor adding a group.
    preview().setMatchedItem(7, first);
    EXPECT_EQ(groups.value().size(), 2);
}

TEST_F(ProductionImportPreviewTest, TheMatchToPickerChoosesAnyLiveItemByIdentity)
{
    QBInventoryItem* lamp = fixture.item(u"Lamp"_s, u"L-1"_s, false);
    fixture.item(u"Gone"_s, u"G-1"_s)->markDeleted();
    // The group comes without candidates, so the section offers the picker and not a list of
    // candidate rows.
    open({group(u"Lamp Mk2"_s, {unit(u"L1"_s)})});
    ImportWorksheetSection& head = section(0);
    EXPECT_TRUE(head.noMatchArea()->isVisible());
    QComboBox* picker = head.itemPicker();
    // One placeholder plus one live item: the soft-deleted "Gone" must not be offered.
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->itemText(0), u"Select an item..."_s);
    EXPECT_EQ(picker->itemText(1), u"Lamp (L-1)"_s);
    // QComboBox sends activated() when a user picks an entry, not when code changes the index, so
    // the test sends the signal itself.
    Q_EMIT picker->activated(1);
    view->refreshNow();
    EXPECT_TRUE(ProductionImportPreviewModel::isSameItem(groups.value()[0].matchedItem, lamp));
    // Lamp was made without serial tracking, so matching it also records that the import has to
    // turn tracking on.
    EXPECT_TRUE(groups.value()[0].needsSerialization);
    EXPECT_TRUE(head.serializationNote()->isVisible());
    EXPECT_FALSE(head.noMatchArea()->isVisible());
}

TEST_F(ProductionImportPreviewTest, TheImportButtonCountsSelectedUnitsAndBlocksOnUnmatchedGroups)
{
    QBInventoryItem* board = fixture.item(u"Board"_s, u"B-1"_s);
    // The group is matched, so the disabled button can only come from the count of 0 selected
    // units.
    open({group(u"Board"_s, {unit(u"A1"_s, false), unit(u"A2"_s, false)}, board)});
    EXPECT_EQ(footerText(), u"Import 0 Units"_s);
    EXPECT_FALSE(view->importButton()->isEnabled());
    preview().toggleUnit(0, 0);
    view->refreshNow();
    EXPECT_EQ(footerText(), u"Import 1 Unit"_s);
    EXPECT_TRUE(view->importButton()->isEnabled());
    preview().toggleUnit(0, 1);
    view->refreshNow();
    EXPECT_EQ(footerText(), u"Import 2 Units"_s);

    QList<PreviewGroup> withOrphan = groups.value();
    // The orphan's one unit is not selected, yet the group still blocks the import: needsMatch
    // counts for the whole group, whatever is ticked in it.
    withOrphan.append(group(u"Orphan"_s, {unit(u"O1"_s, false)}));
    groups.replace(withOrphan);
    view->refreshNow();
    EXPECT_TRUE(view->unmatchedWarning()->isVisible());
    EXPECT_FALSE(view->importButton()->isEnabled());
    // click() on a disabled button does nothing in Qt, so the callback must not have run.
    view->importButton()->click();
    EXPECT_TRUE(imported.isEmpty());

    // Keeps just the first group, which removes the block, and then unticks A2, so the import
    // starts with one selected and one unselected unit.
    groups.replace(groups.value().mid(0, 1));
    preview().toggleUnit(0, 1);
    view->refreshNow();
    view->importButton()->click();
    // Every group and unit goes to the import, unselected ones too.
    ASSERT_EQ(imported.size(), 1);
    ASSERT_EQ(imported[0][0].units.size(), 2);
    EXPECT_FALSE(imported[0][0].units[1].selected);
    view->cancelButton()->click();
    EXPECT_EQ(cancelled, 1);
    // Neither importing nor cancelling empties the shared groups; the view only reports through
    // its callbacks.
    EXPECT_EQ(groups.value()[0].units.size(), 2);
}

// A text is accepted as the raw value or as the display name, whatever its case. It is not trimmed
// and a hyphen does not stand for a space, so " sold" and "in-repair" are unknown, and unknown or
// missing texts fall back to Available.
TEST_F(ProductionImportPreviewTest, StatusTextsReadAsRawValuesOrDisplayNamesInAnyCase)
{
    const QList<std::pair<QString, SerializedUnitStatus>> cases{
        {u"IN_REPAIR"_s, SerializedUnitStatus::InRepair}, {u"Sold"_s, SerializedUnitStatus::Sold},
        {u"in repair"_s, SerializedUnitStatus::InRepair},  {u"In Repair"_s, SerializedUnitStatus::InRepair},
        {u"IN REPAIR"_s, SerializedUnitStatus::InRepair},  {u" sold"_s, SerializedUnitStatus::Available},
        {u"in-repair"_s, SerializedUnitStatus::Available}, {QString(), SerializedUnitStatus::Available},
    };
    for (const auto& [text, status] : cases) {
        Unit row = unit(u"X"_s);
        row.status = text;
        EXPECT_EQ(ProductionImportPreviewModel::statusOf(row), status) << text.toStdString();
    }
}

TEST_F(ProductionImportPreviewTest, RowsToggleByClickAndTheBarSelectsWhatTheSearchLeaves)
{
    QBInventoryItem* board = fixture.item(u"Board"_s, u"B-1"_s);
    // The search "a" leaves A1, A2 and A3, of which only A1 is ticked, hence 1/3. B9 is the hidden
    // unit that the bar must not touch.
    open({group(u"Board"_s, {unit(u"A1"_s), unit(u"A2"_s, false), unit(u"A3"_s, false), unit(u"B9"_s, false)}, board)});
    view->searchField()->setText(u"a"_s);
    ImportWorksheetSection& head = section(0);
    EXPECT_EQ(head.selectAllButton()->text(), u"Select All"_s);
    EXPECT_EQ(head.selectedCountLabel()->text(), u"1/3 selected"_s);

    ImportUnitRowsView* rows = head.unitRows();
    // Mouse events of a scroll area arrive at its viewport, so the click goes there. Row 1 is also
    // unit 1 here because the search hides only the last unit.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->rowRect(1).center());
    EXPECT_TRUE(unitAt(0, 1).selected);
    // Two of the three visible units are ticked by now. In this mixed state the button selects the
    // rest, and it offers Deselect All only once all three are ticked.
    head.selectAllButton()->click();
    view->refreshNow();
    EXPECT_EQ(head.selectAllButton()->text(), u"Deselect All"_s);
    EXPECT_EQ(head.selectedCountLabel()->text(), u"3/3 selected"_s);
    head.selectAllButton()->click();
    view->refreshNow();
    EXPECT_EQ(head.selectedCountLabel()->text(), u"0/3 selected"_s);
    // The unit the search hides keeps its state.
    EXPECT_FALSE(unitAt(0, 3).selected);
}

TEST_F(ProductionImportPreviewTest, CustomerRowsResolveAndTheirMenuWritesBothFieldsInOrder)
{
    QBInventoryItem* board = fixture.item(u"Board"_s, u"B-1"_s);
    QBCustomer* jane = fixture.customer(u"Jane"_s, u"Doe"_s);
    QBCustomer* bob = fixture.customer(u"Bob"_s, u"Adams"_s);
    // One unit for each case: a name that fits Jane apart from its case, a name that fits nobody,
    // and an empty name, which gets no customer row.
    open({group(u"Board"_s, {unit(u"A1"_s, true, u"jane DOE"_s), unit(u"A2"_s, true, u"Nobody"_s),
                             unit(u"A3"_s, true, u""_s)}, board)});
    ImportUnitRowsView* rows = section(0).unitRows();
    EXPECT_TRUE(rows->rows().index(0).data(ImportUnitRowsModel::HasCustomerRowRole).toBool());
    EXPECT_FALSE(rows->rows().index(2).data(ImportUnitRowsModel::HasCustomerRowRole).toBool());
    EXPECT_EQ(preview().resolution(unitAt(0, 0)), Resolution::Matched);
    EXPECT_EQ(preview().resolution(unitAt(0, 1)), Resolution::NoMatch);

    // The menu is made without a parent, so the test owns it and must delete it.
    std::unique_ptr<QMenu> noMatchMenu(rows->customerMenu(1, nullptr));
    // The Auto entry stands for the customer found by name, so it is left out when there is none.
    EXPECT_FALSE(noMatchMenu->actions().first()->text().startsWith(u"Auto"_s));

    QList<std::pair<bool, bool>> writes;
    // Records both fields at each change signal, so a state between two writes is seen as well as
    // the final one. The order matters to whoever listens to the signal.
    QObject::connect(&groups, &ProductionImportGroups::changed, [&] {
        writes.append({unitAt(0, 0).resolvedCustomerId.has_value(), unitAt(0, 0).useCustomerAsText});
    });
    std::unique_ptr<QMenu> menu(rows->customerMenu(0, nullptr));
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0]->text(), u"Auto: Jane Doe"_s);
    QMenu* customers = entries[1]->menu();
    ASSERT_TRUE(customers);
    ASSERT_EQ(customers->actions().size(), 2);
    // By last name: Adams before Doe.
    EXPECT_EQ(customers->actions()[0]->text(), u"Bob Adams"_s);

    entries[3]->trigger();
    EXPECT_EQ(preview().resolution(unitAt(0, 0)), Resolution::AsText);
    customers->actions()[0]->trigger();
    EXPECT_EQ(preview().resolution(unitAt(0, 0)), Resolution::Chosen);
    EXPECT_EQ(preview().chosenCustomer(unitAt(0, 0))->fullName(), bob->fullName());
    entries[0]->trigger();
    EXPECT_EQ(preview().resolution(unitAt(0, 0)), Resolution::Matched);
    // Keep as Text: id cleared, then the flag; a customer: id set, then the flag cleared; Auto: both cleared.
    const QList<std::pair<bool, bool>> expected{{false, false}, {false, true}, {true, true},
                                                {true, false}, {false, false}, {false, false}};
    // Three menu actions with two writes each give six records. The signal comes even when a write
    // changes nothing: Auto clears a flag that was already false, so the last two records are
    // equal.
    EXPECT_EQ(writes, expected);

    // A chosen customer deleted meanwhile: nothing when a match exists.
    preview().chooseCustomer(0, 0, *bob);
    bob->markDeleted();
    ProductionFixture::settle();
    // The name on the sheet still fits Jane, but the lost choice does not quietly fall back to
    // her; a person has to decide again.
    EXPECT_EQ(preview().resolution(unitAt(0, 0)), Resolution::Unresolved);
    (void)jane;
}

TEST_F(ProductionImportPreviewTest, NewItemOpensTheFormPrefilledAndItsItemBecomesTheMatch)
{
    // An unrelated item, so that the final count of 2 shows the new item joining the existing
    // ones.
    fixture.item(u"Other"_s, u"O-1"_s);
    open({group(u"Widget"_s, {unit(u"W1"_s), unit(u"W2"_s, false)})});
    section(0).newItemButton()->click();
    ASSERT_TRUE(view->createItemSheet());
    auto* form = view->createItemSheet()->findChild<InventoryFormView*>();
    ASSERT_TRUE(form);
    InventoryFormState& state = form->model().state();
    EXPECT_EQ(state.name, u"Widget"_s);
    EXPECT_TRUE(state.isSerialized);
    EXPECT_TRUE(state.isManufactured);
    // The user turns serial tracking off: the import must still turn it on.
    state.isSerialized = false;
    state.sku = u"W-1"_s;
    // Saving the form is what reports the new item to the preview; the test does not call
    // itemCreated() itself here.
    ASSERT_TRUE(form->model().save());
    view->refreshNow();

    const PreviewGroup& widget = groups.value()[0];
    ASSERT_TRUE(widget.matchedItem);
    EXPECT_EQ(widget.matchedItem->name(), u"Widget"_s);
    EXPECT_FALSE(widget.needsMatch);
    EXPECT_TRUE(widget.needsSerialization);
    EXPECT_TRUE(unitAt(0, 0).isNew && unitAt(0, 1).isNew);
    // A new item has no units, so both rows become new, but W2 stays unticked because the user had
    // left it out.
    EXPECT_FALSE(unitAt(0, 1).selected);
    EXPECT_FALSE(preview().isShowingCreateItem());
    // The model's flag drops at once, while the sheet goes away later through the event loop, so
    // this check has to wait.
    EXPECT_TRUE(waitUntil([&] { return view->createItemSheet() == nullptr; }));
    EXPECT_EQ(section(0).matchedItemLabel()->text(), u"Widget (W-1)"_s);
    // The new item is offered at once.
    EXPECT_EQ(preview().allItems().size(), 2);
}

TEST_F(ProductionImportPreviewTest, AnItemCreatedForAGroupThatWentAwayChangesNothing)
{
    QBInventoryItem* made = fixture.item(u"Made"_s, u"M-1"_s);
    open({group(u"Widget"_s, {unit(u"W1"_s)})});
    // Group 3 does not exist, as when the groups change while the form is open. There is no
    // worksheet name to prefill, and the item created later must not land on another group.
    preview().openCreateItem(3);
    EXPECT_FALSE(preview().createItemArguments().prefillName.has_value());
    preview().itemCreated(made);
    EXPECT_EQ(groups.value()[0].matchedItem, nullptr);
    EXPECT_TRUE(groups.value()[0].needsMatch);
    EXPECT_FALSE(preview().isShowingCreateItem());
}

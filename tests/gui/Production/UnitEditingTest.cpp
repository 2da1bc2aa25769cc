/*
 * Tests editing, deleting and label printing of units through the real production view, for one
 * selected unit and for a multi-selection. The constructor creates the units without saving; a
 * test may still change them, then open() saves everything and shows the view. Actions go through
 * widgets or the screen model, and results are read from the same unit objects, the toast and the
 * recording print queue. Bulk actions reach only selected units that the current search and filter
 * list, while the counts shown cover the whole selection.
 */
#include "ProductionFixture.h"
#include "RecordingPrintQueue.h"
#include "StoreFiles.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/FixedClock.h"
#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/BulkEditPanel.h"
#include "Views/Production/FilterSortBar.h"
#include "Views/Production/MultiSelectionBar.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionUnitsPane.h"
#include "Views/Production/ProductionView.h"
#include "Views/Production/SelectedUnitStrip.h"
#include "Views/Production/SingleUnitPanel.h"
#include "Views/Shared/IconActionButton.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

// A fixed moment in UTC, so that stamps can be compared exactly instead of with the running clock.
const QDateTime kStart = QDateTime::fromMSecsSinceEpoch(1'760'000'000'000, Qt::UTC);

// Units A, B and C of one item, saved, on the Serials tab with the item chosen.
class UnitEditingTest : public ::testing::Test {
protected:
    // Nothing is saved yet, which leaves room for a test to set a dealer, status or customer that
    // open() then stores along with the units.
    UnitEditingTest()
    {
        item = fixture.item(u"Amp"_s, u"AMP"_s);
        for (const QString& serial : {u"A"_s, u"B"_s, u"C"_s})
            units[serial] = fixture.unit(item, serial);
        customer = fixture.customer(u"Ada"_s, u"Lovelace"_s);
    }

    // Changes made before this call are saved before the view exists, so the view starts from
    // stored data. The picker's signal is emitted by hand because QComboBox sends activated only
    // when the user chooses.
    void open()
    {
        EXPECT_TRUE(fixture.context().save());
        fixture.settle();
        view = std::make_unique<ProductionView>(fixture.context(), IntegrationService::shared(), toasts, printQueue);
        view->resize(1400, 700);
        view->show();
        view->tabBar()->setCurrentIndex(2);
        Q_EMIT view->itemBar()->itemPicker()->activated(1);
    }
    // Call it before open(), which saves the profile. With the DBA name in use, "Marrow" is what
    // ends up as the dealer, not "Marrow Audio".
    void addBusinessProfile()
    {
        auto* profile = fixture.context().create<QBBusinessSettings>();
        profile->setBusinessName(u"Marrow Audio"_s);
        profile->setDbaName(u"Marrow"_s);
        profile->setUseDBA(true);
    }
    ProductionScreenModel& screen() { return view->model(); }
    SingleUnitPanel& single() { return *view->unitsPane()->selectedUnitStrip()->singleUnitPanel(); }
    BulkEditPanel& bulk() { return *view->unitsPane()->selectedUnitStrip()->bulkEditPanel(); }
    MultiSelectionBar& bar() { return *view->unitsPane()->multiSelectionBar(); }
    // This toggles and does not replace: serials add to an earlier selection, and naming one that
    // is already selected takes it out.
    void select(const QStringList& serials)
    {
        for (const QString& serial : serials)
            screen().toggleMultiSelect(units[serial]);
    }
    void search(const QString& text)
    {
        screen().setSearchText(text);
        fixture.settle();
    }
    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // Counts the saves made while the action runs. The connection has to be cut before returning,
    // since the handler holds a reference to the local counter.
    int countSaves(const std::function<void()>& action)
    {
        int saves = 0;
        const auto connection = QObject::connect(&fixture.context(), &ModelContext::didSave, [&saves] { ++saves; });
        action();
        QObject::disconnect(connection);
        return saves;
    }

    // The view is declared last and so destroyed first, before the context, toasts and print queue
    // it was built on.
    ProductionFixture fixture;
    ToastManager toasts;
    RecordingPrintQueue printQueue;
    QBInventoryItem* item = nullptr;
    // Keyed by serial, so iterating gives A, B, C. Looking up another serial with [] would insert
    // a null pointer.
    QMap<QString, QBSerializedUnit*> units;
    QBCustomer* customer = nullptr;
    std::unique_ptr<ProductionView> view;
};

}

TEST_F(UnitEditingTest, EveryKeystrokeIsStampedAndSavedAndShowingAnotherUnitWritesNothing)
{
    FixedClock clock(kStart);
    open();
    EXPECT_TRUE(single().hint()->isVisible());
    EXPECT_EQ(single().hint()->text(), u"Select a serial row to edit. Ctrl+Click or Shift+Click to multi-select."_s);
    screen().clickRow(units[u"A"_s], Qt::NoModifier);
    ASSERT_TRUE(single().editor()->isVisible());
    EXPECT_EQ(single().serialLabel()->text(), u"A"_s);

    QStringList stored;
    QList<QDateTime> stamps;
    // Each save records the text and stamp, then moves the clock on by a second. Typing "abc"
    // therefore gives "a" at kStart, "ab" one second later and "abc" two seconds later, which
    // proves one stamped save per key.
    QObject::connect(&fixture.context(), &ModelContext::didSave, [&] {
        stored.append(units[u"A"_s]->revision().value_or(u"(none)"_s));
        stamps.append(units[u"A"_s]->updatedAt());
        clock.advance(1000);
    });
    QTest::keyClicks(single().revisionField(), u"abc"_s);
    EXPECT_EQ(stored, (QStringList{u"a"_s, u"ab"_s, u"abc"_s}));
    EXPECT_EQ(stamps, (QList<QDateTime>{kStart, kStart.addSecs(1), kStart.addSecs(2)}));

    // Emptying the field stores no value at all, not an empty string, whereas spaces typed into
    // the notes are kept as they are.
    single().revisionField()->selectAll();
    QTest::keyClick(single().revisionField(), Qt::Key_Backspace);
    EXPECT_FALSE(units[u"A"_s]->revision().has_value());
    QTest::keyClicks(single().notesField(), u"  "_s);
    EXPECT_EQ(units[u"A"_s]->notes(), u"  "_s);

    const QDateTime bStamp = units[u"B"_s]->updatedAt();
    // Showing B refills the fields from the unit. If that counted as typing, it would save B and
    // change its stamp just because it was looked at.
    EXPECT_EQ(countSaves([&] { screen().clickRow(units[u"B"_s], Qt::NoModifier); }), 0);
    EXPECT_TRUE(single().notesField()->text().isEmpty());
    EXPECT_EQ(units[u"B"_s]->updatedAt(), bStamp);
}

TEST_F(UnitEditingTest, ChoosingACustomerFillsAMissingDealerFromTheBusinessProfile)
{
    addBusinessProfile();
    units[u"B"_s]->setDealerName(u"Own Dealer"_s);
    open();
    QComboBox* picker = single().customerPicker();

    screen().clickRow(units[u"A"_s], Qt::NoModifier);
    EXPECT_EQ(picker->currentText(), u"None"_s);
    // The row is looked up by name, so the test does not depend on the order of the customers.
    Q_EMIT picker->activated(picker->findText(u"Ada Lovelace"_s));
    EXPECT_EQ(units[u"A"_s]->customer(), customer);
    EXPECT_EQ(units[u"A"_s]->dealerName(), u"Marrow"_s);
    EXPECT_EQ(single().dealerField()->text(), u"Marrow"_s);

    // Row 0 is "None": it removes the customer, but the dealer filled in a moment ago stays.
    Q_EMIT picker->activated(0);
    EXPECT_EQ(units[u"A"_s]->customer(), nullptr);
    EXPECT_EQ(units[u"A"_s]->dealerName(), u"Marrow"_s) << "None keeps the dealer";

    // B had a dealer before the customer was chosen, and the profile's name fills only a missing
    // one.
    screen().clickRow(units[u"B"_s], Qt::NoModifier);
    Q_EMIT picker->activated(picker->findText(u"Ada Lovelace"_s));
    EXPECT_EQ(units[u"B"_s]->dealerName(), u"Own Dealer"_s);
}

TEST_F(UnitEditingTest, WithoutABusinessProfileTheDealerStaysAbsentAndAnUnlistedCustomerShowsDisabled)
{
    QBCustomer* gone = fixture.customer(u"Old"_s, u"Client"_s);
    // The customer is deleted while C still refers to it. The picker must show that name instead
    // of "None", but as a disabled row, so it cannot be chosen for a unit.
    units[u"C"_s]->setCustomer(gone);
    gone->markDeleted();
    open();
    screen().clickRow(units[u"A"_s], Qt::NoModifier);
    QComboBox* picker = single().customerPicker();
    Q_EMIT picker->activated(picker->findText(u"Ada Lovelace"_s));
    EXPECT_EQ(units[u"A"_s]->customer(), customer);
    EXPECT_FALSE(units[u"A"_s]->dealerName().has_value());

    screen().clickRow(units[u"C"_s], Qt::NoModifier);
    EXPECT_EQ(picker->currentText(), u"Old Client"_s);
    EXPECT_FALSE(picker->model()->flags(picker->model()->index(picker->currentIndex(), 0)) & Qt::ItemIsEnabled);
}

TEST_F(UnitEditingTest, ReprintQueuesAgainAndTheTrashDeletesAtOnceWithoutAToast)
{
    open();
    screen().clickRow(units[u"B"_s], Qt::NoModifier);
    single().reprintButton()->click();
    EXPECT_EQ(printQueue.reprinted, QStringList{u"B"_s});
    EXPECT_EQ(toastText(), u"Labels queued for reprint"_s);

    // This toast acts as a marker: if it is still showing after the delete, the delete put up none
    // of its own.
    toasts.show(u"before"_s, QString(), ToastStyle::Info);
    single().deleteButton()->click();
    // Deleting marks the unit and leaves the object readable, so the test can go on using its
    // pointer.
    EXPECT_EQ(units[u"B"_s]->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(toastText(), u"before"_s);
    EXPECT_EQ(screen().selectedUnit(), nullptr);
    EXPECT_TRUE(single().hint()->isVisible());
}

TEST_F(UnitEditingTest, DeletionAsksWithTheWholeSetAndDeletesOnlyTheListedUnits)
{
    open();
    // A plain click makes C the selected unit without adding it to the multi-selection, so after
    // toggling A the alert speaks of 1 unit.
    screen().clickRow(units[u"C"_s], Qt::NoModifier);
    select({u"A"_s});
    ASSERT_TRUE(bar().isVisible());
    EXPECT_EQ(bar().deleteButton()->text(), u"Delete"_s);
    bar().deleteButton()->click();
    ASSERT_NE(bar().deleteConfirmation(), nullptr);
    EXPECT_EQ(bar().deleteConfirmation()->windowTitle(), u"Delete 1 Unit?"_s);
    // Rejecting deletes nothing and keeps A selected, which is why adding B next brings the count
    // to 2.
    bar().deleteConfirmation()->reject();

    select({u"B"_s});
    // The search lists only B while A stays selected out of sight. The bar and the alert say 2,
    // but only B is deleted, and the toast reports 1. Afterwards the whole selection is empty, A
    // included.
    search(u"b"_s);
    ASSERT_EQ(screen().filteredAndSortedUnits().size(), 1);
    EXPECT_EQ(bar().countLabel()->text(), u"2 selected"_s);
    bar().deleteButton()->click();
    QMessageBox* alert = bar().deleteConfirmation();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), u"Delete 2 Units?"_s);
    EXPECT_EQ(alert->text(), u"This will permanently delete the selected serialized units. This cannot be undone."_s);
    for (QAbstractButton* button : alert->buttons()) {
        if (button->text() == u"Delete"_s)
            button->click();
    }

    EXPECT_EQ(units[u"B"_s]->syncStatusRaw(), u"deleted"_s);
    EXPECT_NE(units[u"A"_s]->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(toastText(), u"Deleted 1 unit(s)"_s);
    EXPECT_TRUE(screen().selectedUnits().isEmpty());
    EXPECT_EQ(screen().selectedUnit(), nullptr);
}

TEST_F(UnitEditingTest, QueueLabelsActsOnTheListedSelectionAndEmptiesIt)
{
    units[u"C"_s]->setStatusRaw(u"sold"_s);
    open();
    select({u"C"_s});
    // C is sold, so the filter hides the only selected unit.
    screen().setStatusFilter(SerializedUnitStatus::Available);
    bar().queueLabelsButton()->click();
    EXPECT_TRUE(printQueue.generated.isEmpty());
    EXPECT_EQ(screen().selectedUnits().size(), 1) << "nothing listed, nothing done";

    screen().setStatusFilter(std::nullopt);
    // C was selected first, yet the labels are queued as A, B, C: the order follows the list, not
    // the selection.
    select({u"A"_s, u"B"_s});
    bar().queueLabelsButton()->click();
    EXPECT_EQ(printQueue.generated, (QList<QStringList>{{u"A"_s, u"B"_s, u"C"_s}}));
    EXPECT_EQ(toastText(), u"3 unit(s) queued for labels"_s);
    EXPECT_TRUE(screen().selectedUnits().isEmpty());
}

TEST_F(UnitEditingTest, BulkStatusAndTextFieldsApplyToTheListedSelection)
{
    open();
    select({u"A"_s, u"B"_s, u"C"_s});
    ASSERT_TRUE(bulk().isVisible());
    QComboBox* status = bulk().statusPicker();
    Q_EMIT status->activated(status->findText(u"Sold"_s));
    for (const QBSerializedUnit* unit : units)
        EXPECT_EQ(unit->statusRaw(), u"sold"_s);
    EXPECT_EQ(toastText(), u"Status → Sold on 3 unit(s)"_s);
    // The picker returns to its dash after applying, so it stands for an action and not for the
    // status of the units.
    EXPECT_EQ(status->currentText(), u"\u2014"_s);

    // Taking C out leaves A and B, the two units counted by the toasts from here on.
    screen().toggleMultiSelect(units[u"C"_s]);
    toasts.show(u"before"_s, QString(), ToastStyle::Info);
    QTest::keyClick(bulk().notesField(), Qt::Key_Return);
    EXPECT_EQ(toastText(), u"before"_s) << "an empty field does nothing";

    units[u"A"_s]->setItemColor(u"Red"_s);
    // Spaces differ from an empty field: they trim to nothing and clear the colour, where an empty
    // field is ignored. The count is 2 although only A had a colour.
    QTest::keyClicks(bulk().colorField(), u"   "_s);
    QTest::keyClick(bulk().colorField(), Qt::Key_Return);
    EXPECT_FALSE(units[u"A"_s]->itemColor().has_value());
    EXPECT_EQ(toastText(), u"Color set on 2 unit(s)"_s);

    // The colour must be empty in the field and in the model, because the toast below may name
    // only notes and dealer. QLineEdit::clear() does not emit textEdited, so the model's copy is
    // emptied separately.
    bulk().colorField()->clear();
    screen().bulkEdit().color.clear();
    // The same text goes into both fields to show the difference: notes keep their outer spaces,
    // the dealer is trimmed to "A".
    QTest::keyClicks(bulk().notesField(), u" A "_s);
    QTest::keyClicks(bulk().dealerField(), u" A "_s);
    bulk().applyAllButton()->click();
    EXPECT_EQ(units[u"A"_s]->notes(), u" A "_s);
    EXPECT_EQ(units[u"B"_s]->dealerName(), u"A"_s);
    EXPECT_EQ(toastText(), u"Updated notes, dealer on 2 unit(s)"_s);
    EXPECT_TRUE(bulk().notesField()->text().isEmpty());
    EXPECT_TRUE(bulk().dealerField()->text().isEmpty());

    // With every field empty, applying changes no value and shows no toast but still stamps the
    // units. The clock is set years ahead so the new stamp cannot be mistaken for an earlier one.
    FixedClock clock(kStart.addYears(5));
    toasts.show(u"before"_s, QString(), ToastStyle::Info);
    bulk().applyAllButton()->click();
    EXPECT_EQ(units[u"A"_s]->updatedAt(), kStart.addYears(5)) << "every listed unit is stamped";
    EXPECT_EQ(toastText(), u"before"_s);
}

TEST_F(UnitEditingTest, BulkCustomerFillsDealersAndTheBarCountsTheWholeSet)
{
    addBusinessProfile();
    units[u"B"_s]->setDealerName(u"Own Dealer"_s);
    open();
    select({u"A"_s, u"B"_s});
    EXPECT_EQ(bulk().countLabel()->text(), u"2 selected"_s);
    QComboBox* picker = bulk().customerPicker();
    // One choice applies the same rule to each unit: A has no dealer and takes the profile's name,
    // B keeps its own, and both get the customer.
    Q_EMIT picker->activated(picker->findText(u"Ada Lovelace"_s));
    EXPECT_EQ(units[u"A"_s]->dealerName(), u"Marrow"_s);
    EXPECT_EQ(units[u"B"_s]->dealerName(), u"Own Dealer"_s);
    EXPECT_EQ(units[u"B"_s]->customer(), customer);
    EXPECT_EQ(toastText(), u"Customer set on 2 unit(s)"_s);
    EXPECT_EQ(picker->currentIndex(), 0);

    bulk().clearButton()->click();
    EXPECT_TRUE(screen().selectedUnits().isEmpty());
    EXPECT_TRUE(view->unitsPane()->selectedUnitStrip()->singleUnitPanel()->isVisible());
}

TEST_F(UnitEditingTest, AFailedSaveShowsTheFailureInsteadOfTheToastAndPutsTheUnitsBack)
{
    open();
    select({u"A"_s, u"B"_s});
    // Writes are made to fail only after open(), which needs its own save to succeed.
    StoreFiles::failWrites(fixture.store.path(), u"QBSerializedUnit"_s);
    QComboBox* status = bulk().statusPicker();
    Q_EMIT status->activated(status->findText(u"Defective"_s));
    EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s)) << toastText().toStdString();
    // The status was changed in memory before the save failed, so reading the old value shows that
    // the change was undone.
    EXPECT_EQ(units[u"A"_s]->statusRaw(), u"available"_s);

    bar().deleteButton()->click();
    for (QAbstractButton* button : bar().deleteConfirmation()->buttons()) {
        if (button->text() == u"Delete"_s)
            button->click();
    }
    EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s));
    // The delete mark is undone as well. Both units stay selected after either failure, which is
    // also what lets the delete follow the failed status change without selecting again.
    EXPECT_EQ(units[u"A"_s]->syncStatusRaw(), u"created"_s);
    EXPECT_EQ(screen().selectedUnits().size(), 2) << "the selection stays for another try";
}

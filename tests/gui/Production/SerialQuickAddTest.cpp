/*
 * Tests adding serialized units in bulk, first on the serial arithmetic alone, then on the screen
 * model, and last through the real widgets. Most tests store units first, call open(), which saves
 * and picks the item, then fill in the quick-add fields and apply them. The outcome is read back
 * from four places: the returned Outcome, the item's live units, the current toast and the serials
 * the recording print queue was handed. Units stored before open() count towards the serial it
 * proposes, so the order of these steps matters.
 */
#include "ProductionFixture.h"
#include "RecordingPrintQueue.h"
#include "StoreFiles.h"

#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionUnitsPane.h"
#include "Views/Production/ProductionView.h"
#include "Views/Production/QuickAddPanel.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/SerialNumbers.h"
#include "Views/Production/UnitActions.h"
#include "Views/Production/UnitQuickAdd.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The two ends of the 64-bit range, where stepping to the next serial or counting a range no
// longer fits the type.
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
constexpr qint64 kSmallest = std::numeric_limits<qint64>::min();

class SerialQuickAddTest : public ::testing::Test {
protected:
    // The item is saved here so that other contexts on the same store can find it. The check is an
    // EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    SerialQuickAddTest()
    {
        item = fixture.item(u"Amp"_s, u"AMP"_s);
        EXPECT_TRUE(fixture.context().save());
    }

    // Opens the screen on the item, as choosing it in the picker does.
    void open()
    {
        EXPECT_TRUE(fixture.context().save());
        screen = std::make_unique<ProductionScreenModel>(fixture.context(), IntegrationService::shared(), toasts,
                                                         printQueue);
        screen->setSelectedItem(item);
    }
    UnitQuickAdd& quickAdd() { return screen->quickAdder(); }
    // Fills both fields and applies them without confirming, so a long range comes back as
    // NeedsConfirmation and adds nothing. The fields are set on the model directly, which works
    // with Manual Override off.
    UnitQuickAdd::Outcome range(const QString& start, const QString& end)
    {
        quickAdd().setStartSerial(start);
        quickAdd().setEndSerial(end);
        return quickAdd().applyQuickAdd();
    }
    // Live units only, so deleted ones drop out. The order is the one liveUnits() gives, which the
    // tests below see as order of creation, not of number.
    QStringList serials()
    {
        QStringList result;
        for (const QBSerializedUnit* unit : SerialNumbers::liveUnits(*item))
            result.append(unit->serialNumber());
        return result;
    }
    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    // Members are destroyed in reverse order, so the screen goes first, while the context, toasts
    // and print queue it was given still exist. Keep it declared last.
    ProductionFixture fixture;
    ToastManager toasts;
    RecordingPrintQueue printQueue;
    QBInventoryItem* item = nullptr;
    std::unique_ptr<ProductionScreenModel> screen;
};

}

TEST_F(SerialQuickAddTest, NextSerialFollowsTheLargestLiveNumericSerial)
{
    // A serial counts only if its whole text reads as a 64-bit number: " 12" has a space and is
    // passed over, leaving 1, while "+41" counts as 41. The twenty-digit serial overflows and is
    // passed over too, so that row gives 42. The deleted 9 does not count, so 5 leads to 6. After
    // the largest value there is no successor, hence nullopt.
    const struct {
        QStringList serials;
        QStringList deleted;
        std::optional<QString> next;
    } cases[] = {
        {{}, {}, u"1"_s},
        {{u"001"_s, u"002"_s}, {}, u"3"_s},
        {{u"A-100"_s, u"7"_s}, {}, u"8"_s},
        {{u"5"_s}, {u"9"_s}, u"6"_s},
        {{u" 12"_s}, {}, u"1"_s},
        {{u"-5"_s}, {}, u"-4"_s},
        {{u"+41"_s, u"99999999999999999999"_s}, {}, u"42"_s},
        {{QString::number(kLargest)}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each row gets an item of its own, because the next serial is worked out per item and
        // units of earlier rows would otherwise raise it.
        QBInventoryItem* other = fixture.item(u"Case"_s, u"C"_s);
        for (const QString& serial : c.serials)
            fixture.unit(other, serial);
        for (const QString& serial : c.deleted)
            fixture.unit(other, serial)->markDeleted();
        EXPECT_EQ(SerialNumbers::nextSerialNumber(*other), c.next) << c.serials.join(u',').toStdString();
    }
}

TEST_F(SerialQuickAddTest, RangeTextPadsLikePrintfOnSixtyFourBits)
{
    // The width is a minimum and includes the sign: -3 at width 4 gets one zero fewer than 3 would
    // and reads "-003", and 1234 at width 3 is not cut. The smallest value already takes 20
    // characters, so width 21 puts a single zero after its minus sign.
    const struct {
        qint64 value;
        int width;
        const char16_t* text;
    } cases[] = {
        {7, 3, u"007"},  {1234, 3, u"1234"}, {-3, 2, u"-3"},
        {0, 2, u"00"},   {-3, 4, u"-003"},   {kLargest, 1, u"9223372036854775807"},
        {kSmallest, 21, u"-09223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SerialNumbers::rangeText(c.value, c.width), QString::fromUtf16(c.text)) << c.value;
}

TEST_F(SerialQuickAddTest, ChoosingAnItemProposesItsNextSerial)
{
    fixture.unit(item, u"41"_s);
    open();
    EXPECT_EQ(screen->quickAdd().startSerial, u"42"_s);
    EXPECT_TRUE(screen->quickAdd().endSerial.isEmpty());
    EXPECT_FALSE(quickAdd().canApply()) << "End is empty and Manual Override off";
    // With Manual Override on, the start text alone is enough, so the empty end no longer blocks
    // the add.
    quickAdd().setManualSerial(true);
    EXPECT_TRUE(quickAdd().canApply());
}

TEST_F(SerialQuickAddTest, TheProposalFollowsUnitsImportedOrDeletedButNotATypedSerial)
{
    fixture.unit(item, u"1"_s);
    QBSerializedUnit* two = fixture.unit(item, u"2"_s);
    open();
    ASSERT_EQ(screen->quickAdd().startSerial, u"3"_s);

    // An import writes through a context of its own and saves.
    ModelContext importer(fixture.store.container());
    // Objects belong to the context that loaded them, so the importer finds the item by its
    // identifier and attaches the new unit to its own instance instead of the fixture's.
    auto* importedItem = static_cast<QBInventoryItem*>(importer.object(item->persistentModelID()));
    ASSERT_TRUE(importedItem);
    importer.create<QBSerializedUnit>(u"7"_s, importedItem);
    ASSERT_TRUE(importer.save());
    fixture.settle();
    EXPECT_EQ(screen->quickAdd().startSerial, u"8"_s);

    // The imported unit has to be fetched again through the fixture's item, since the pointer made
    // above belongs to the importer's context.
    QBSerializedUnit* seven = nullptr;
    for (QBSerializedUnit* unit : SerialNumbers::liveUnits(*item)) {
        if (unit->serialNumber() == u"7")
            seven = unit;
    }
    ASSERT_TRUE(seven);
    screen->unitActions().deleteUnit(*seven);
    fixture.settle();
    EXPECT_EQ(screen->quickAdd().startSerial, u"3"_s);

    // With 7 gone and 2 deleted here, only 1 is left, so the proposal falls back to 2.
    screen->toggleMultiSelect(two);
    screen->unitActions().bulkDeleteUnits();
    fixture.settle();
    EXPECT_EQ(screen->quickAdd().startSerial, u"2"_s);

    // The new unit 40 would move an untouched proposal to 41. The typed text holds until the
    // reset, which then works the proposal out afresh.
    quickAdd().setManualSerial(true);
    quickAdd().setStartSerial(u"SN-9"_s);
    fixture.unit(item, u"40"_s);
    ASSERT_TRUE(fixture.context().save());
    fixture.settle();
    EXPECT_EQ(screen->quickAdd().startSerial, u"SN-9"_s) << "a typed serial stays";
    quickAdd().resetQuickAdd();
    EXPECT_EQ(screen->quickAdd().startSerial, u"41"_s);
}

TEST_F(SerialQuickAddTest, RangeSkipsUsedSerialsQueuesTheNewOnesAndProposesTheNext)
{
    fixture.unit(item, u"5"_s);
    open();

    // Serial 5 exists, so only 4 and 6 are created. They come after 5 in the list because they
    // were made later.
    EXPECT_EQ(range(u"4"_s, u"6"_s), UnitQuickAdd::Outcome::Added);

    EXPECT_EQ(serials(), (QStringList{u"5"_s, u"4"_s, u"6"_s}));
    EXPECT_EQ(toastText(), u"Units added"_s);
    EXPECT_EQ(printQueue.generated, (QList<QStringList>{{u"4"_s, u"6"_s}}));
    EXPECT_EQ(screen->quickAdd().startSerial, u"7"_s);
    EXPECT_TRUE(screen->quickAdd().endSerial.isEmpty());

    // Another toast is put up first, so that finding "Units added" again proves the second call
    // showed it. A range whose serials all exist still counts as Added.
    toasts.show(u"other"_s, QString(), ToastStyle::Info);
    EXPECT_EQ(range(u"4"_s, u"6"_s), UnitQuickAdd::Outcome::Added);
    EXPECT_EQ(serials().size(), 3);
    EXPECT_EQ(printQueue.generated.size(), 1) << "nothing new, nothing queued";
    EXPECT_EQ(toastText(), u"Units added"_s);
}

TEST_F(SerialQuickAddTest, TheStartTextSetsTheWidthAndMalformedRangesDoNothing)
{
    open();
    EXPECT_EQ(range(u"0001"_s, u"12"_s), UnitQuickAdd::Outcome::Added);
    EXPECT_EQ(serials().first(), u"0001"_s);
    EXPECT_EQ(serials().last(), u"0012"_s);
    EXPECT_EQ(serials().size(), 12);

    // The width comes from the start text alone, so the end "0010" yields "10". Serials are
    // compared as text: "0005" exists already, yet "5" is new, and all six are added to the
    // twelve.
    EXPECT_EQ(range(u"5"_s, u"0010"_s), UnitQuickAdd::Outcome::Added);
    EXPECT_EQ(serials().mid(12), (QStringList{u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s}));

    toasts.show(u"other"_s, QString(), ToastStyle::Info);
    // Three ways to be malformed: an end with a trailing space, an end below the start, and a
    // start that is no number. The toast put up before the loop must still be showing afterwards.
    for (const auto& [start, end] : {std::pair{u"5"_s, u"10 "_s}, {u"5"_s, u"3"_s}, {u"x"_s, u"3"_s}}) {
        EXPECT_EQ(range(start, end), UnitQuickAdd::Outcome::Refused) << end.toStdString();
        EXPECT_EQ(screen->quickAdd().endSerial, end) << "the fields keep their text";
    }
    EXPECT_EQ(serials().size(), 18);
    EXPECT_EQ(toastText(), u"other"_s);
}

TEST_F(SerialQuickAddTest, ManualSerialIsTrimmedOfSpacesAndAddedOnce)
{
    open();
    quickAdd().setManualSerial(true);
    quickAdd().setStartSerial(u"  SN-42 "_s);
    EXPECT_EQ(quickAdd().applyQuickAdd(), UnitQuickAdd::Outcome::Added);
    EXPECT_EQ(serials(), QStringList{u"SN-42"_s});
    EXPECT_EQ(toastText(), u"Unit added"_s);
    // "SN-42" is not numeric and does not count towards the next serial, so the proposal starts at
    // 1.
    EXPECT_EQ(screen->quickAdd().startSerial, u"1"_s);
    EXPECT_TRUE(screen->quickAdd().isManualSerial) << "stays on across adds";

    // A single serial already in use is refused, unlike a range, which skips used serials and
    // still reports Added.
    quickAdd().setStartSerial(u"SN-42"_s);
    EXPECT_EQ(quickAdd().applyQuickAdd(), UnitQuickAdd::Outcome::Refused);
    EXPECT_EQ(serials().size(), 1);
    EXPECT_EQ(printQueue.generated.size(), 1);

    quickAdd().resetQuickAdd();
    EXPECT_FALSE(screen->quickAdd().isManualSerial);
    EXPECT_EQ(screen->quickAdd().startSerial, u"1"_s);
}

TEST_F(SerialQuickAddTest, RangeEndingAtTheLargestValueStopsThereAndLeavesNoNextSerial)
{
    open();
    // The last step has to stop at the largest value without counting past it, since adding one
    // there would overflow.
    EXPECT_EQ(range(QString::number(kLargest - 1), QString::number(kLargest)), UnitQuickAdd::Outcome::Added);
    EXPECT_EQ(serials().size(), 2);
    EXPECT_TRUE(screen->quickAdd().startSerial.isEmpty());
    // The start is empty because no next serial exists, so a valid end alone is not enough to
    // apply.
    quickAdd().setEndSerial(u"5"_s);
    EXPECT_EQ(quickAdd().applyQuickAdd(), UnitQuickAdd::Outcome::Refused);
}

TEST_F(SerialQuickAddTest, LongRangesWaitForConfirmation)
{
    open();
    EXPECT_EQ(range(u"1"_s, u"5000"_s), UnitQuickAdd::Outcome::NeedsConfirmation);
    EXPECT_EQ(quickAdd().rangeCountText(), u"5000"_s);
    EXPECT_TRUE(serials().isEmpty());
    EXPECT_TRUE(printQueue.generated.isEmpty());

    // The count of this range is 2 to the power of 64, one more than an unsigned 64-bit integer
    // can hold, so the text has to show it without wrapping to 0.
    quickAdd().setStartSerial(QString::number(kSmallest));
    quickAdd().setEndSerial(QString::number(kLargest));
    EXPECT_EQ(quickAdd().rangeCountText(), u"18446744073709551616"_s);

    EXPECT_EQ(range(u"1"_s, u"1000"_s), UnitQuickAdd::Outcome::Added) << "a thousand go without asking";
    // 1001 to 2001 is 1001 serials, one over what goes through unasked. The fields keep their text
    // while waiting, so applying again with true adds this same range, and 1000 plus 1001 units
    // make 2001.
    EXPECT_EQ(range(u"1001"_s, u"2001"_s), UnitQuickAdd::Outcome::NeedsConfirmation);
    EXPECT_EQ(quickAdd().applyQuickAdd(true), UnitQuickAdd::Outcome::Added);
    EXPECT_EQ(serials().size(), 2001);
}

TEST_F(SerialQuickAddTest, ManufactureDateFollowsTheCheckboxAndKeepsItsTime)
{
    open();
    const QDateTime chosen = screen->quickAdd().date;
    // Only the day is replaced; the time of day chosen when the screen opened stays.
    quickAdd().setDay(QDate(2025, 6, 5));
    EXPECT_EQ(screen->quickAdd().date.date(), QDate(2025, 6, 5));
    EXPECT_EQ(screen->quickAdd().date.time(), chosen.time());
    range(u"1"_s, u"2"_s);
    quickAdd().setIncludeDate(false);
    range(u"3"_s, u"3"_s);

    // Units 1 and 2 were added with the date on and unit 3 with it off. Comparing with the date
    // still held by the screen also shows that adding leaves it as it was.
    const QList<QBSerializedUnit*> units = SerialNumbers::liveUnits(*item);
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(units[0]->manufacturedDate(), screen->quickAdd().date);
    EXPECT_EQ(units[1]->manufacturedDate(), screen->quickAdd().date);
    EXPECT_FALSE(units[2]->manufacturedDate().has_value());
}

TEST_F(SerialQuickAddTest, FailedSaveShowsTheFailureQueuesNothingAndKeepsTheInput)
{
    open();
    StoreFiles::failWrites(fixture.store.path(), u"QBSerializedUnit"_s);

    EXPECT_EQ(range(u"1"_s, u"3"_s), UnitQuickAdd::Outcome::SaveFailed);

    EXPECT_TRUE(toastText().startsWith(u"Save failed: "_s)) << toastText().toStdString();
    EXPECT_TRUE(printQueue.generated.isEmpty());
    EXPECT_TRUE(serials().isEmpty());
    // The failed units are taken out of the context again. Left pending, they would be written by
    // the next save or block their serials on a retry.
    EXPECT_FALSE(fixture.context().hasChanges());
    EXPECT_EQ(screen->quickAdd().endSerial, u"3"_s);

    // Applying again without typing anything works because the failure left both fields filled.
    StoreFiles::allowWrites(fixture.store.path(), u"QBSerializedUnit"_s);
    EXPECT_EQ(quickAdd().applyQuickAdd(), UnitQuickAdd::Outcome::Added);
    EXPECT_EQ(serials().size(), 3);
}

TEST_F(SerialQuickAddTest, ThePanelOpensFromItsHeaderAndAsksBeforeALongRange)
{
    fixture.unit(item, u"9"_s);
    EXPECT_TRUE(fixture.context().save());
    ProductionView view(fixture.context(), IntegrationService::shared(), toasts, printQueue);
    view.resize(1300, 700);
    view.show();
    view.tabBar()->setCurrentIndex(2);
    // QComboBox emits activated only for a choice made by the user, not when the index is set from
    // code, so the test emits it itself. Row 1 is the item.
    Q_EMIT view.itemBar()->itemPicker()->activated(1);
    QuickAddPanel& panel = *view.unitsPane()->quickAddPanel();
    EXPECT_EQ(panel.headerButton()->text(), u"Quick Add Serials"_s);
    EXPECT_FALSE(panel.body()->isVisible());
    panel.headerButton()->click();
    ASSERT_TRUE(panel.body()->isVisible());

    EXPECT_EQ(panel.startField()->text(), u"10"_s);
    EXPECT_FALSE(panel.startField()->isEnabled());
    EXPECT_FALSE(panel.applyButton()->isEnabled());
    panel.manualOverrideBox()->click();
    EXPECT_TRUE(panel.startField()->isEnabled());
    EXPECT_TRUE(panel.applyButton()->isEnabled());
    panel.mfgDateBox()->click();
    EXPECT_FALSE(panel.dateField()->isVisible());
    panel.resetButton()->click();
    EXPECT_FALSE(panel.manualOverrideBox()->isChecked());

    // The start is back at 10 after the reset, so 10 to 5009 makes the 5000 units named in the
    // alert.
    QTest::keyClicks(panel.endField(), u"5009"_s);
    ASSERT_TRUE(panel.applyButton()->isEnabled());
    panel.applyButton()->click();
    // The click returns while the alert is open, so the alert must not block; the test then finds
    // it as a child of the panel.
    auto* alert = panel.findChild<QMessageBox*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), u"Add 5000 units?"_s);
    for (QAbstractButton* button : alert->buttons()) {
        if (button->text() == u"Cancel"_s)
            button->click();
    }
    EXPECT_EQ(serials(), QStringList{u"9"_s});
    EXPECT_TRUE(printQueue.generated.isEmpty());
}

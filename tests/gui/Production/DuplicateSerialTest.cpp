/*
 * Covers finding units of one item whose serial numbers mean the same number, and clearing them up
 * in a sheet. The tests climb from the key that makes two serials equal, through the grouping of
 * units, to the sheet's texts and buttons and the menu action that opens it. Each test adds units
 * to the fixture's item, saves where a view is to be shown, and settles the fixture after a click
 * before it looks at the outcome.
 */
#include "ProductionFixture.h"
#include "RecordingPrintQueue.h"

#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/DuplicateSerialView.h"
#include "Views/Production/DuplicateSerials.h"
#include "Views/Production/ProductionCsvMenu.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionView.h"
#include "Views/Production/SerialNumbers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNine = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
// An hour before kNine, so a unit made with it is the earliest of its group.
const QDateTime kEight = kNine.addSecs(-3600);

QStringList labelTexts(const QWidget* parent)
{
    QStringList texts;
    for (const QLabel* label : parent->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

// Keeps the order within the group, which lets tests compare it as well as the members.
QStringList serialsOf(const DuplicateSerials::Group& group)
{
    QStringList serials;
    for (const QBSerializedUnit* unit : group)
        serials.append(unit->serialNumber());
    return serials;
}

class DuplicateSerialTest : public ::testing::Test {
protected:
    ProductionFixture fixture;
    ToastManager toasts;
    // Initialised from the fixture, so it must stay declared after it.
    QBInventoryItem* item = fixture.item(u"Amp"_s, u"AMP"_s);

    // Units get the same creation time unless a test gives another, so age matters only where a
    // test sets it.
    QBSerializedUnit* unit(const QString& serial, const QDateTime& created = kNine)
    {
        QBSerializedUnit* unit = fixture.unit(item, serial);
        unit->setCreatedAt(created);
        return unit;
    }
};

}

TEST_F(DuplicateSerialTest, NumbersShareAKeyHoweverWrittenAndOtherTextsStandAsTyped)
{
    // Whole numbers lose a plus sign, leading zeros and the sign of zero, while a space, a letter
    // or a lone sign leaves the text untouched. The last two pairs mark the limit: the largest
    // signed 64-bit value is still normalised, and one more no longer fits, so it keeps its
    // leading zero.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"007", u"7"},
        {u"+7", u"7"},
        {u"-0", u"0"},
        {u"000", u"0"},
        {u"-012", u"-12"},
        {u" 7", u" 7"},
        {u"07A", u"07A"},
        {u"", u""},
        {u"+", u"+"},
        {u"09223372036854775807", u"9223372036854775807"},
        {u"09223372036854775808", u"09223372036854775808"},
    };
    for (const auto& [serial, key] : cases)
        EXPECT_EQ(SerialNumbers::normalizedKey(QString::fromUtf16(serial)), QString::fromUtf16(key))
            << QString::fromUtf16(serial).toStdString();
}

TEST_F(DuplicateSerialTest, GroupsKeepStoreOrderAndSortByTheirFirstSerialAsText)
{
    unit(u"7"_s);
    unit(u"007"_s);
    unit(u"+7"_s);
    unit(u" 7"_s);
    unit(u"10"_s);
    unit(u"010"_s);
    unit(u"0"_s);
    // Would pair with 0, but a deleted unit does not count, so 0 stays alone and forms no group.
    unit(u"-0"_s)->markDeleted();
    unit(u"A"_s);
    unit(u"a"_s);

    const QList<DuplicateSerials::Group> groups = DuplicateSerials::duplicateGroups(*item);

    // The units with 7, 007 and +7 form one group and those with 10 and 010 the other; the 7 with
    // a leading space, and A against a, stay apart. As text "10" sorts before "7", so it comes
    // first although the number is larger.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(serialsOf(groups[0]), (QStringList{u"10"_s, u"010"_s}));
    EXPECT_EQ(serialsOf(groups[1]), (QStringList{u"7"_s, u"007"_s, u"+7"_s}));
}

TEST_F(DuplicateSerialTest, TheSheetListsGroupsAndAutoCleanKeepsTheEarliestCreated)
{
    // The first unit in the store is deliberately not the oldest: the header takes its serial,
    // 007, from the first, while cleaning keeps 7, created an hour earlier.
    unit(u"007"_s, kNine);
    unit(u"7"_s, kEight);
    unit(u"+7"_s, kNine);
    unit(u"12"_s);
    ASSERT_TRUE(fixture.context().save());
    DuplicateSerialView sheet(*item, fixture.context(), toasts);
    sheet.show();

    EXPECT_EQ(sheet.windowTitle(), u"Check Duplicates"_s);
    EXPECT_GE(sheet.minimumWidth(), 500);
    EXPECT_GE(sheet.minimumHeight(), 400);
    const QStringList texts = labelTexts(sheet.groupList());
    EXPECT_TRUE(texts.contains(u"1 duplicate group(s) found. Select which units to keep."_s));
    EXPECT_TRUE(texts.contains(u"Serial: 007 (3 copies)"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(sheet.autoCleanButton()->isVisible());
    EXPECT_EQ(sheet.autoCleanButton()->toolTip(), u"Keep the first unit in each group, delete the rest"_s);

    sheet.autoCleanButton()->click();
    fixture.settle();

    // Two of the three copies are gone and the lone 12 was never touched, which leaves the 2
    // unique serials the empty page reports.
    EXPECT_EQ(SerialNumbers::usedSerials(*item), (QSet<QString>{u"7"_s, u"12"_s}));
    EXPECT_EQ(sheet.currentPage(), sheet.emptyPage());
    EXPECT_FALSE(sheet.autoCleanButton()->isVisible());
    EXPECT_TRUE(labelTexts(sheet.emptyPage()).contains(u"No duplicates found"_s));
    EXPECT_TRUE(labelTexts(sheet.emptyPage()).contains(u"2 unique serials for Amp"_s));
    EXPECT_FALSE(toasts.currentToast().has_value()) << "no toast";
}

TEST_F(DuplicateSerialTest, ASerialThatLooksLikeAPlaceholderShowsAsTypedInItsHeader)
{
    // Filling a text with chained arg() calls would treat the %1 inside the serial as a marker:
    // the count 2 would land there and give "Serial: A2 (%2 copies)".
    unit(u"A%1"_s);
    unit(u"A%1"_s);
    ASSERT_TRUE(fixture.context().save());
    DuplicateSerialView sheet(*item, fixture.context(), toasts);
    sheet.show();

    const QStringList texts = labelTexts(sheet.groupList());
    EXPECT_TRUE(texts.contains(u"Serial: A%1 (2 copies)"_s)) << texts.join(u'|').toStdString();
}

TEST_F(DuplicateSerialTest, DeletingARowDissolvesItsGroup)
{
    unit(u"5"_s);
    QBSerializedUnit* copy = unit(u"05"_s);
    ASSERT_TRUE(fixture.context().save());
    DuplicateSerialView sheet(*item, fixture.context(), toasts);
    sheet.show();

    QPushButton* remove = nullptr;
    // Both rows look alike but for their serial, so the row is found by its label and its button
    // taken from there.
    for (QWidget* row : sheet.groupList()->findChildren<QWidget*>(u"duplicateRow"_s)) {
        if (labelTexts(row).contains(u"05"_s))
            remove = row->findChild<QPushButton*>();
    }
    ASSERT_NE(remove, nullptr);
    remove->click();
    fixture.settle();

    // Deleting marks the unit and keeps the object, so the pointer can still be read. The 5 left
    // behind has no partner any more, and its group disappears with the row.
    EXPECT_EQ(copy->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(sheet.currentPage(), sheet.emptyPage());
    EXPECT_TRUE(labelTexts(sheet.emptyPage()).contains(u"1 unique serials for Amp"_s));
}

TEST_F(DuplicateSerialTest, CheckDuplicatesNeedsAChosenItemAndOpensTheSheet)
{
    unit(u"1"_s);
    unit(u"01"_s);
    RecordingPrintQueue printQueue;
    ProductionView view(fixture.context(), IntegrationService::shared(), toasts, printQueue);
    view.show();
    QAction* check = view.csvMenu()->checkDuplicatesAction();
    EXPECT_EQ(view.csvMenu()->text(), u"CSV"_s);
    EXPECT_TRUE(view.csvMenu()->isVisible()) << "on every tab";
    EXPECT_FALSE(check->isEnabled());

    view.tabBar()->setCurrentIndex(2);
    // QComboBox sends activated() only for a choice made by the user, so the test sends it itself.
    Q_EMIT view.itemBar()->itemPicker()->activated(1);
    ASSERT_TRUE(check->isEnabled());
    check->trigger();

    // The cast gives null for any other kind of sheet, so this checks which sheet opened as well
    // as that one did.
    auto* sheet = qobject_cast<DuplicateSerialView*>(view.presentedSheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(labelTexts(sheet->groupList()).contains(u"Serial: 1 (2 copies)"_s));
    sheet->doneButton()->click();
    fixture.settle();
    // Closing has to reach the model too, or it would go on reporting the sheet as shown.
    EXPECT_FALSE(view.model().isShowing(ProductionScreenModel::Sheet::Duplicates));
}

/*
 * Checks the sheet that lists what a cloud pull would change before the user agrees to it. The
 * first test feeds made-up items to the static functions that count, group, label and pick icons,
 * with no widget built. The other two show a sheet through CountedPreviewSheet, click its headers
 * and buttons, and read back rows, texts and callback counts. The last one also goes through
 * present(), which wraps the sheet in a dialog.
 */
#include "GuiTestSupport.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/CloudSyncPreviewSheet.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

CloudPullPreviewItem previewItem(const QString& entity, const QString& action, const QString& name)
{
    CloudPullPreviewItem item;
    item.id = QUuid::createUuid();
    item.entity = entity;
    item.action = action;
    item.displayName = name;
    return item;
}

// The sheet with its two ways out counted.
struct CountedPreviewSheet {
    // Both callbacks capture this, so the struct has to stay where it was built for as long as the
    // sheet can be clicked.
    explicit CountedPreviewSheet(CloudPullPreview preview)
        : sheet(std::move(preview), [this] { ++confirms; }, [this] { ++cancels; })
    {
        sheet.resize(500, 500);
        // Shown at once, because isVisible() on the sheet or a child is true only while the whole
        // chain of parents is shown.
        sheet.show();
    }

    // The counters stand before the sheet so that they exist before it is built and outlive it.
    int confirms = 0;
    int cancels = 0;
    CloudSyncPreviewSheet sheet;
};

}

TEST(CloudSyncPreviewSheet, CountsGroupsInCodePointOrderAndBadgesEachGroup)
{
    CloudPullPreview preview;
    // The entities are interleaved and categories comes first, so input order cannot pass for
    // sorted order. Three creates and two deletes give "3 new, 2 deleted", and 3 + 2 = 5 items
    // give the button's number.
    preview.items = {previewItem(u"categories"_s, u"create"_s, u"Cables"_s),
                     previewItem(u"boms"_s, u"create"_s, u"Amp kit"_s),
                     previewItem(u"categories"_s, u"delete"_s, u"Old"_s),
                     previewItem(u"boms"_s, u"create"_s, u"Pedal kit"_s),
                     previewItem(u"boms"_s, u"delete"_s, u"Gone kit"_s)};
    EXPECT_EQ(CloudSyncPreviewSheet::summaryText(preview), u"3 new, 2 deleted"_s);
    EXPECT_EQ(CloudSyncPreviewSheet::confirmLabel(preview), u"Sync 5 Changes"_s);

    const QList<CloudSyncPreviewSheet::Group> groups = CloudSyncPreviewSheet::groupedByEntity(preview);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].entity, u"boms"_s);
    EXPECT_EQ(groups[1].entity, u"categories"_s);
    QStringList badges;
    // The boms group holds two creates and one delete, hence +2 and -1. Its updates number zero
    // and get no badge.
    for (const CloudSyncPreviewSheet::Badge& badge : CloudSyncPreviewSheet::badges(groups[0]))
        badges.append(badge.text);
    EXPECT_EQ(badges, (QStringList{u"+2"_s, u"-1"_s}));

    CloudPullPreview mixed;
    // 'Z' is U+005A and 'i' is U+0069, so Zeta sorts first; an order that ignored case would put
    // inventory_items first. The merge item is left out of the summary, which counts the one
    // update.
    mixed.items = {previewItem(u"inventory_items"_s, u"merge"_s, u"x"_s), previewItem(u"Zeta"_s, u"update"_s, u"y"_s)};
    EXPECT_EQ(CloudSyncPreviewSheet::groupedByEntity(mixed).first().entity, u"Zeta"_s) << "upper case first";
    EXPECT_EQ(CloudSyncPreviewSheet::summaryText(mixed), u"1 updated"_s);
    EXPECT_EQ(CloudSyncPreviewSheet::groupTitle(u"inventory_items"_s), u"Inventory Items"_s);
    EXPECT_EQ(CloudSyncPreviewSheet::actionIcon(u"merge"_s), u"circle.fill"_s);
    EXPECT_EQ(CloudSyncPreviewSheet::actionIcon(u"Create"_s), u"circle.fill"_s) << "compared exactly";

    CloudPullPreview single;
    // An unknown action counts towards the button's number but not the summary, so the two texts
    // differ for the same preview.
    single.items = {previewItem(u"boms"_s, u"other"_s, u"z"_s)};
    EXPECT_EQ(CloudSyncPreviewSheet::summaryText(single), u"No changes"_s);
    EXPECT_EQ(CloudSyncPreviewSheet::confirmLabel(single), u"Sync 1 Change"_s);
}

TEST(CloudSyncPreviewSheet, GroupsStartClosedAndBuildTheirRowsWhenOpened)
{
    CloudPullPreview preview;
    preview.items = {previewItem(u"customers"_s, u"update"_s, u"Ann"_s),
                     previewItem(u"boms"_s, u"create"_s, u"Kit"_s),
                     previewItem(u"customers"_s, u"create"_s, u"Bo"_s)};
    CountedPreviewSheet counted(preview);
    CloudSyncPreviewSheet& sheet = counted.sheet;
    EXPECT_EQ(sheet.summaryLine()->text(), u"2 new, 1 updated"_s);
    ASSERT_EQ(sheet.groupHeaders().size(), 2);
    EXPECT_FALSE(sheet.emptyState());
    EXPECT_TRUE(sheet.shownRows(u"customers"_s).isEmpty());

    // Headers follow the sorted groups: index 0 is boms and index 1 is customers, although
    // customers came first in the items.
    sheet.groupHeaders()[1]->click();
    sheet.groupHeaders()[0]->click();
    EXPECT_EQ(sheet.shownRows(u"customers"_s), (QStringList{u"Ann"_s, u"Bo"_s})) << "in the server's order";
    EXPECT_EQ(sheet.shownRows(u"boms"_s), QStringList{u"Kit"_s}) << "several groups open at once";
    sheet.groupHeaders()[1]->click();
    EXPECT_FALSE(sheet.isExpanded(u"customers"_s));
    EXPECT_TRUE(sheet.shownRows(u"customers"_s).isEmpty());

    sheet.cancelButton()->click();
    sheet.confirmButton()->click();
    EXPECT_EQ(counted.cancels, 1);
    EXPECT_EQ(counted.confirms, 1);
    EXPECT_TRUE(sheet.isVisible()) << "the sheet never closes itself";
}

TEST(CloudSyncPreviewSheet, AnEmptyPreviewSaysItIsUpToDateAndCloseConfirms)
{
    CountedPreviewSheet counted{CloudPullPreview{}};
    CloudSyncPreviewSheet& sheet = counted.sheet;
    ASSERT_TRUE(sheet.emptyState());
    EXPECT_TRUE(sheet.emptyState()->isVisible());
    QStringList texts;
    for (const QLabel* label : sheet.emptyState()->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(u"Everything is up to date"_s));
    EXPECT_EQ(sheet.summaryLine()->text(), u"No changes"_s);
    EXPECT_EQ(sheet.cancelButton()->text(), u"Cancel"_s);
    // With nothing to sync the button is renamed, yet it still runs the confirm callback and not
    // the cancel one.
    EXPECT_EQ(sheet.confirmButton()->text(), u"Close"_s);
    sheet.confirmButton()->click();
    EXPECT_EQ(counted.confirms, 1);

    QWidget window;
    window.show();
    int cancels = 0;
    QDialog* dialog = CloudSyncPreviewSheet::present(&window, CloudPullPreview{}, [] {}, [&cancels] { ++cancels; });
    EXPECT_GE(dialog->minimumWidth(), CloudSyncPreviewSheet::kMinimumWidth);
    EXPECT_GE(dialog->minimumHeight(), CloudSyncPreviewSheet::kMinimumHeight);
    // QDialog calls reject() when Escape is pressed, so this stands in for the key.
    dialog->reject();
    EXPECT_EQ(cancels, 1) << "Escape leaves as Cancel does";
}

/*
 * Drives the print queue screen through real mouse clicks and checks what it lists, prints, skips,
 * previews and clears. A test fills the temporary store with designs and entries, calls open(),
 * which saves them and shows the view, and then clicks at rectangles computed by the row delegate.
 * Results are read from the model, the toasts, the recording opener and, for lasting changes, from
 * the store after it is reopened. Entries that should be listed from the start have to be created
 * before open(), and rows looked up again after each change, because their numbers move.
 */
#include "GuiTestSupport.h"
#include "RecordingOpener.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Decimal.h"
#include "Views/Production/PrintQueueModel.h"
#include "Views/Production/PrintQueueRowDelegate.h"
#include "Views/Production/PrintQueueRows.h"
#include "Views/Production/PrintQueueView.h"
#include "Views/Shared/LabelPreviewView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// The members are destroyed in reverse order, so the view goes first, while the store and toasts
// it was built on still exist. The printing scope comes after the folder and opener it is given
// for the same reason.
class PrintQueueViewTest : public ::testing::Test {
protected:
    ModelContext& context() { return store.context(); }

    // Designs made in one test share a single 2.25 by 1.25 label size, created on first use. The
    // fixture object is new for each test, so the pointer never reaches into another test's store.
    QBLabelDesign* design(const QString& name = u"Serial Tag"_s, const QList<LabelElement>& elements = {})
    {
        if (!m_size)
            m_size = context().create<QBLabelTemplate>(u"2.25x1.25"_s, *Decimal::fromString(u"2.25"),
                                                       *Decimal::fromString(u"1.25"), false);
        auto* made = context().create<QBLabelDesign>(name);
        made->setLabelTemplate(m_size);
        made->setElements(elements);
        return made;
    }
    // A printer of std::nullopt means the entry has no printer at all, which is a different input
    // from an empty name. The status is passed as raw text so that tests can also store words the
    // screen has no state for.
    QBPrintQueueEntry* entry(const std::optional<QString>& printer, QBLabelDesign* labelDesign,
                             const QString& status = u"pending"_s, const QMap<QString, QString>& fields = {})
    {
        auto* made = context().create<QBPrintQueueEntry>();
        made->setPrinterName(printer);
        made->setLabelDesign(labelDesign);
        made->setStatusRaw(status);
        made->setResolvedFields(fields);
        return made;
    }
    // Saves before building the view, so the screen starts from stored entries. The event loop
    // then turns once, because row rectangles and visibility are meaningful only after the widget
    // has been shown and laid out.
    void open()
    {
        ASSERT_TRUE(context().save());
        view = std::make_unique<PrintQueueView>(context(), PrintQueueService::shared(), toasts);
        view->resize(700, 500);
        view->show();
        QCoreApplication::processEvents();
    }
    PrintQueueModel& model() const { return view->model(); }
    // Flattens each group to "printer=count", for example "Bench=2", so that one comparison covers
    // names, order and sizes.
    QStringList groupTitles() const
    {
        QStringList titles;
        for (const PrintQueueModel::Group& group : model().groups())
            titles.append(group.printer + u'=' + QString::number(group.entries.size()));
        return titles;
    }
    void click(const QPoint& at)
    {
        // The click goes to the viewport, not the list itself, because an item view receives its
        // mouse events there and row rectangles are in viewport coordinates.
        QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    void clickPrintAll(const QString& printer)
    {
        click(PrintQueueRowDelegate::printAllRect(view->rowRect(view->rows().headerRowOf(printer))).center());
    }
    // The offset of 30 by 12 pixels from the row's corner is meant to select the row, so it has to
    // stay clear of the print and skip rectangles.
    void clickRow(QBPrintQueueEntry* listed) { click(view->rowRect(view->rows().rowOf(listed)).topLeft() + QPoint(30, 12)); }
    void clickSkip(QBPrintQueueEntry* listed)
    {
        click(PrintQueueRowDelegate::skipRect(view->rowRect(view->rows().rowOf(listed))).center());
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    TempStore store;
    ToastManager toasts;
    QTemporaryDir temp;
    RecordingOpener opener;
    ScopedPrinting printing{temp.path(), opener};
    std::unique_ptr<PrintQueueView> view;

private:
    QBLabelTemplate* m_size = nullptr;
};

}

TEST_F(PrintQueueViewTest, PendingEntriesGroupByPrinterInCodePointOrderAndOnlyPendingOnesAreListed)
{
    QBLabelDesign* tag = design();
    // The last two names tell code point order from UTF-16 order: ｚ is U+FF5A and the wrench
    // U+1F527, but the wrench's first UTF-16 unit is 0xD83D, which would sort it before ｚ.
    const std::optional<QString> printers[] = {u"server:A:LP-1"_s, std::nullopt, u"Unassigned"_s, u"Bench"_s,
                                               u""_s, u"🔧"_s, u"ｚ"_s};
    QList<QBPrintQueueEntry*> made;
    for (const std::optional<QString>& printer : printers)
        made.append(entry(printer, tag));
    // A status word such as "queued" is listed as pending, so Bench holds two entries and the
    // badge reads 8: seven from the array plus this one. The printed and skipped entries stay out.
    entry(u"Bench"_s, tag, u"queued"_s);
    entry(u"Bench"_s, tag, u"printed"_s);
    entry(u"Bench"_s, tag, u"skipped"_s);
    open();

    EXPECT_EQ(groupTitles(), (QStringList{u"=1"_s, u"Bench=2"_s, u"Unassigned=2"_s, u"server:A:LP-1=1"_s, u"ｚ=1"_s,
                                          u"🔧=1"_s}));
    // An entry without a printer joins those whose printer is literally named "Unassigned", in the
    // order they were created. An empty name keeps a group of its own, which sorts first.
    EXPECT_EQ(model().groups()[2].entries, (QList<QBPrintQueueEntry*>{made[1], made[2]}));
    EXPECT_EQ(view->pendingBadge()->text(), u"8"_s);
    EXPECT_TRUE(view->pendingBadge()->isVisible());
    EXPECT_EQ(view->clearPrintedButton()->text(), u"Clear Printed (1)"_s);
    EXPECT_EQ(view->list()->isVisible(), true);
    const int header = view->rows().headerRowOf(u"Bench"_s);
    // A group takes one header row followed by its entries, so the row after the header shows the
    // first entry's design name.
    EXPECT_EQ(view->rows().index(header).data().toString(), u"Bench"_s);
    EXPECT_EQ(view->rows().index(header + 1).data().toString(), u"Serial Tag"_s);
    EXPECT_EQ(PrintQueueRowDelegate::labelCountText(1), u"1 labels"_s);
}

TEST_F(PrintQueueViewTest, WithNothingPendingTheEmptyStateShowsAndClearPrintedOnlyWithPrintedEntries)
{
    open();
    EXPECT_TRUE(view->emptyState()->isVisible());
    EXPECT_FALSE(view->pendingBadge()->isVisible());
    EXPECT_FALSE(view->clearPrintedButton()->isVisible());
    EXPECT_TRUE(view->manualLabelButton()->isVisible());

    QBLabelDesign* tag = design();
    // Of these two finished entries only the printed one counts for the button, hence the 1 in its
    // text; a skipped entry neither fills the list nor counts as printed.
    entry(u"Bench"_s, tag, u"printed"_s);
    entry(u"Bench"_s, tag, u"skipped"_s);
    ASSERT_TRUE(context().save());
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->emptyState()->isVisible());
    EXPECT_FALSE(view->pendingBadge()->isVisible());
    EXPECT_TRUE(view->clearPrintedButton()->isVisible());
    EXPECT_EQ(view->clearPrintedButton()->text(), u"Clear Printed (1)"_s);
}

TEST_F(PrintQueueViewTest, PrintAllOnALocalGroupHandsOneDocumentWithItsPicturesOverAndTheGroupLeaves)
{
    auto* picture = context().create<QBLabelImage>(u"Logo"_s, TestPictures::encoded(20, 10, "png", Qt::red));
    auto* gone = context().create<QBLabelImage>(u"Old Logo"_s, TestPictures::encoded(20, 10, "png", Qt::blue));
    // Marked deleted but still in the store, so the label's image id leads to a record that must
    // not be drawn.
    gone->setSyncStatusRaw(u"deleted"_s);
    ASSERT_TRUE(context().save());
    const LabelElement logo{.type = LabelElementType::Image, .width = 0.5, .height = 0.5, .imageId = picture->idText()};
    LabelElement oldLogo = logo;
    oldLogo.imageId = gone->idText();
    QBLabelDesign* tag = design(u"Logo Tag"_s, {logo});
    // One entry has no printer and the other names "Unassigned"; Print All on that header must
    // take both into one document, and leave the server printer's entry alone.
    entry(std::nullopt, tag);
    entry(u"Unassigned"_s, design(u"Old Tag"_s, {oldLogo}));
    QBPrintQueueEntry* other = entry(u"server:abc:Zebra"_s, tag);
    open();

    clickPrintAll(u"Unassigned"_s);

    ASSERT_EQ(opener.opened.size(), 1);
    QFile document(opener.opened.first().toLocalFile());
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(document.readAll());
    // The live picture goes along; the deleted one prints as its placeholder.
    EXPECT_EQ(html.count(u"data:image/"_s), 1);
    EXPECT_EQ(html.count(u"[Image]"_s), 1);
    EXPECT_EQ(toast(), u"Printing 2 labels"_s);
    // The group disappears after the click has returned, so the test waits for it. Both entries
    // then count as printed, which gives "Clear Printed (2)", and one pending entry remains.
    ASSERT_TRUE(waitUntil([&] { return model().groups().size() == 1; }));
    EXPECT_EQ(model().groups().first().entries, QList<QBPrintQueueEntry*>{other});
    EXPECT_EQ(view->clearPrintedButton()->text(), u"Clear Printed (2)"_s);
    EXPECT_EQ(view->pendingBadge()->text(), u"1"_s);
}

TEST_F(PrintQueueViewTest, SkipStoresSkippedAndAFailedSaveSaysSoAndKeepsTheEntryPending)
{
    QBLabelDesign* tag = design();
    QBPrintQueueEntry* kept = entry(u"Bench"_s, tag);
    QBPrintQueueEntry* skipped = entry(u"Bench"_s, tag);
    open();

    // Writes to the entry table are made to fail from here on, so the skip reaches the save and is
    // turned back there. The entry in memory has to return to pending too, not just the stored
    // row.
    StoreFiles::failWrites(store.path(), u"QBPrintQueueEntry"_s);
    clickSkip(kept);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    EXPECT_EQ(kept->status(), PrintQueueStatus::Pending);
    EXPECT_EQ(model().pendingEntries().size(), 2);

    StoreFiles::allowWrites(store.path(), u"QBPrintQueueEntry"_s);
    clickSkip(skipped);
    ASSERT_TRUE(waitUntil([&] { return model().pendingEntries().size() == 1; }));
    EXPECT_FALSE(view->clearPrintedButton()->isVisible());
    // The view was built on the current context, so it is dropped before the store is reopened.
    // Reading the statuses from the reopened store shows what was saved, not what memory held.
    view.reset();
    store.reopen();
    QStringList statuses;
    for (const QBPrintQueueEntry* stored : store.context().fetch<QBPrintQueueEntry>().value())
        statuses.append(stored->statusRaw());
    statuses.sort();
    EXPECT_EQ(statuses, (QStringList{u"pending"_s, u"skipped"_s}));
}

TEST_F(PrintQueueViewTest, TheSelectedEntryIsPreviewedUntilClearPrintedRemovesItForGood)
{
    auto* unit = context().create<QBSerializedUnit>(u"7"_s, nullptr);
    QBPrintQueueEntry* selected = entry(u"Bench"_s, design(), u"pending"_s, {{u"{{product_name}}"_s, u"Fuzz"_s}});
    selected->setSerializedUnit(unit);
    QBPrintQueueEntry* unknown = entry(u"Bench"_s, nullptr);
    open();
    EXPECT_EQ(view->preview(), nullptr);

    clickRow(selected);
    EXPECT_TRUE(model().isSelected(selected));
    LabelPreviewView* preview = view->preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->drawnSize());
    // The preview is fitted to a width of 200 and keeps the label's proportions: 200 * 1.25 / 2.25
    // is about 111.1.
    EXPECT_NEAR(preview->drawnSize()->width(), 200, 1e-9);
    EXPECT_NEAR(preview->drawnSize()->height(), 111.1, 0.05);
    EXPECT_EQ(preview->resolvedFields().value(u"{{product_name}}"_s), u"Fuzz"_s);
    EXPECT_TRUE(view->previewPanel()->findChild<QLabel*>() != nullptr);
    QStringList texts;
    for (const QLabel* label : view->previewPanel()->findChildren<QLabel*>()) {
        // Hidden labels are left out, so a text counts only when the user can see it in the panel.
        if (label->isVisible())
            texts.append(label->text());
    }
    EXPECT_TRUE(texts.contains(u"Serial: 7"_s));
    EXPECT_TRUE(texts.contains(u"2.25\" x 1.25\""_s));

    // Printed, it leaves the list and stays previewed.
    click(PrintQueueRowDelegate::printRect(view->rowRect(view->rows().rowOf(selected))).center());
    ASSERT_TRUE(waitUntil([&] { return view->rows().rowOf(selected) < 0; }));
    EXPECT_NE(view->preview(), nullptr);
    // With the first entry gone the other one's row has moved, so it is looked up again. Having no
    // design, it is listed as "Unknown".
    EXPECT_EQ(view->rows().index(view->rows().rowOf(unknown)).data().toString(), u"Unknown"_s);

    // Removals fail separately from writes: the first attempt must report the error and leave the
    // printed entry in place, so that the second click still has something to clear.
    StoreFiles::failRemovals(store.path(), u"QBPrintQueueEntry"_s);
    view->clearPrintedButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    StoreFiles::allowRemovals(store.path(), u"QBPrintQueueEntry"_s);

    view->clearPrintedButton()->click();
    EXPECT_EQ(toast(), u"Cleared printed entries"_s);
    QCoreApplication::processEvents();
    // Clearing deletes the entry that is still selected, so the selection and its preview must go
    // with it instead of pointing at a removed object.
    EXPECT_EQ(model().selectedEntry(), nullptr);
    EXPECT_EQ(view->preview(), nullptr);
    EXPECT_FALSE(view->clearPrintedButton()->isVisible());

    // An entry without a design is selected but has nothing to preview.
    clickRow(unknown);
    EXPECT_TRUE(model().isSelected(unknown));
    EXPECT_EQ(view->preview(), nullptr);

    // The identifier is copied out before the reopen, so the comparison afterwards does not need
    // the object from the earlier context.
    const PersistentIdentifier left = unknown->persistentModelID();
    view.reset();
    store.reopen();
    const QList<QBPrintQueueEntry*> stored = store.context().fetch<QBPrintQueueEntry>().value();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->persistentModelID(), left);
}

/*
 * Drives the label design settings screen through its real widgets against a store on disk. The
 * fixture supplies a clock, a store and a toast manager, and its helpers save designs and sizes
 * through the same context the screen is given, so the screen lists what they add. A test clicks a
 * button, waits for the screen to catch up, then checks the widgets, the model objects or the
 * stored rows read by SQL. Save errors are provoked with failWrites, which has to be lifted with
 * allowWrites before a later save of designs can succeed.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/FixedClock.h"
#include "Views/Settings/Labels/LabelDesignRow.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Settings/Labels/LabelDesignsSettingsView.h"
#include "Views/Settings/Labels/NewLabelDesignSheet.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/FavoriteStarButton.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LabelSizeOutline.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// GoogleTest builds a new fixture for each test, so no design, toast or clock setting carries over
// from one to the next. Screens are locals of the test bodies and are destroyed before the store
// and toasts they borrow.
class LabelDesignsSettingsTest : public ::testing::Test {
protected:
    // Saves at once, so the design is already stored when the caller gets it; later setter calls
    // need their own save. The check is EXPECT because ASSERT returns without a value and would
    // not compile here.
    QBLabelDesign* add(const QString& name, bool favorite = false)
    {
        auto* design = store.context().create<QBLabelDesign>(name);
        design->setIsFavorite(favorite);
        EXPECT_TRUE(store.context().save());
        return design;
    }
    // Both measures must be text that Decimal can parse, since the results are dereferenced
    // unchecked.
    QBLabelTemplate* size(const QString& name, const char16_t* width, const char16_t* height)
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(width),
                                                             *Decimal::fromString(height), false);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // Reads the labels in row order, so a comparison covers both the sorting and the text on
    // screen.
    QStringList names(const LabelDesignsSettingsView& screen) const
    {
        QStringList shown;
        for (const LabelDesignRow* row : screen.rows())
            shown.append(row->nameLabel()->text());
        return shown;
    }
    // Gives an empty string when there is no current toast, so a startsWith check fails instead of
    // crashing.
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // Needs an open designer sheet, as nothing is checked for null; callers assert designerSheet()
    // first.
    static QBLabelDesign& designerDesign(const LabelDesignsSettingsView& screen)
    {
        return screen.designerSheet()->findChild<LabelDesignerView*>()->model().design();
    }

    FixedClock clock{QDateTime(QDate(2026, 3, 17), QTime(9, 30), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
};

}

// Code point order puts capitals before small letters: C is U+0043 and a is U+0061, so "Café"
// comes before "apple", where a dictionary order would put "apple" second among the plain names.
TEST_F(LabelDesignsSettingsTest, FavouritesComeFirstThenNamesByCodePoint)
{
    LabelDesignsSettingsView screen(store.context(), toasts);
    screen.show();
    EXPECT_TRUE(screen.emptyState()->isVisible());
    EXPECT_EQ(screen.emptyState()->findChild<QLabel*>(u"emptyStateTitle"_s)->text(), u"No label designs yet."_s);
    QBLabelDesign* gone = add(u"Gone"_s);
    gone->markDeleted();
    ASSERT_TRUE(store.context().save());
    // The list is expected not to change, so there is no condition to wait for; pending events are
    // run once instead.
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.emptyState()->isVisible()) << "deleted designs are not listed";

    add(u"apple"_s);
    add(u"Alpha"_s);
    add(u"Zeta"_s, true);
    add(u"Beta"_s, true);
    QBLabelDesign* tagged = add(u"Caf\u00e9"_s);
    tagged->setIsProductionLabel(true);
    tagged->setLabelTemplate(size(u"Library"_s, u"3.4375", u"0.5"));
    tagged->setElements({LabelElement{}, LabelElement{}});
    ASSERT_TRUE(store.context().save());
    // Five rows are the designs added below the deleted one; "Gone" must still be left out.
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 5; }));
    EXPECT_EQ(names(screen), (QStringList{u"Beta"_s, u"Zeta"_s, u"Alpha"_s, u"Caf\u00e9"_s, u"apple"_s}));
    const LabelDesignRow* row = screen.rows().at(3);
    ASSERT_TRUE(row->productionTag());
    EXPECT_EQ(row->productionTag()->text(), u"Production"_s);
    EXPECT_EQ(row->countLabel()->text(), u"2 elements"_s);
    EXPECT_EQ(row->sizeLabel()->text(), u"3.4375\" x 0.5\""_s);
    // Row 2 is Alpha, which has no size and is not a production label, so those two labels are
    // absent altogether, while the element count is shown even at zero.
    EXPECT_FALSE(screen.rows().at(2)->sizeLabel());
    EXPECT_FALSE(screen.rows().at(2)->productionTag());
    EXPECT_EQ(screen.rows().at(2)->countLabel()->text(), u"0 elements"_s);

    // The star stamps the design and the list re-sorts.
    clock.advance(1000);
    screen.rows().at(2)->favoriteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return names(screen).first() == u"Alpha"_s; }));
    // Read from the file, because the object in memory would show the star even if the click had
    // not saved it.
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT isFavorite FROM QBLabelDesign WHERE name = 'Alpha'"_s, 0),
              QStringList{u"1"_s});
}

TEST_F(LabelDesignsSettingsTest, DuplicatingCopiesAllButTheStarAndOpensTheDesigner)
{
    QBLabelTemplate* labelSize = size(u"Square"_s, u"1", u"1");
    QBLabelDesign* source = add(u"X"_s, true);
    source->setLabelTemplate(labelSize);
    source->setIsProductionLabel(true);
    source->setCategoryTag(u"inventory"_s);
    source->setElements({LabelElement{.type = LabelElementType::Line, .width = 1, .height = 0.1}});
    // Set to something other than "created", so the check on the copy can tell a reset status from
    // a copied one.
    source->setSyncStatusRaw(u"synced"_s);
    ASSERT_TRUE(store.context().save());
    LabelDesignsSettingsView screen(store.context(), toasts);
    screen.show();

    screen.rows().first()->duplicateButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    QBLabelDesign& copy = designerDesign(screen);
    EXPECT_EQ(copy.name(), u"X (Copy)"_s);
    EXPECT_EQ(copy.elements(), source->elements()) << "the same element ids";
    EXPECT_EQ(copy.labelTemplate(), labelSize);
    EXPECT_TRUE(copy.isProductionLabel());
    EXPECT_EQ(copy.categoryTag(), u"inventory"_s);
    EXPECT_FALSE(copy.isFavorite());
    EXPECT_EQ(copy.syncStatusRaw(), u"created"_s);
    EXPECT_FALSE(copy.hasChanges());
    screen.designerSheet()->close();
    // The first designer has to be gone before the failing copy is tried, or the later check that
    // no designer opened would find this one.
    ASSERT_TRUE(waitUntil([&] { return !screen.model().showingDesigner() && screen.rows().size() == 2; }));

    // A copy that cannot be saved is taken back and opens nothing.
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    EXPECT_EQ(screen.model().duplicateDesign(*source), nullptr);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_FALSE(screen.designerSheet());
    // Two are the source and the first copy; the failed one must not linger in the context.
    EXPECT_EQ(store.context().fetchLive<QBLabelDesign>().value().size(), 2);
}

TEST_F(LabelDesignsSettingsTest, DeletingAsksThenMarksTheDesignWithoutStampingIt)
{
    QBLabelDesign* doomed = add(u"X"_s);
    // Taken before the clock moves, so a delete that stamped the design would show as a different
    // time.
    const QDateTime updated = doomed->updatedAt();
    clock.advance(60'000);
    LabelDesignsSettingsView screen(store.context(), toasts);
    screen.show();

    screen.rows().first()->deleteButton()->click();
    ASSERT_TRUE(screen.deleteAlert());
    EXPECT_EQ(screen.deleteAlert()->windowTitle(), u"Delete Label Design"_s);
    EXPECT_EQ(screen.deleteAlert()->text(), u"Delete label design \"X\"? This cannot be undone."_s);
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::RejectRole);
    ASSERT_TRUE(waitUntil([&] { return !screen.model().designToDelete(); }));
    EXPECT_EQ(doomed->syncStatusRaw(), u"created"_s);

    // A failed save says so and leaves the design as it was.
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    screen.rows().first()->deleteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.deleteAlert() != nullptr; }));
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::DestructiveRole);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(doomed->syncStatusRaw(), u"created"_s);
    StoreFiles::allowWrites(store.path(), u"QBLabelDesign"_s);

    // Without this wait the old alert could satisfy the next one, and the answer would go to the
    // wrong dialog.
    ASSERT_TRUE(waitUntil([&] { return !screen.deleteAlert(); }));
    screen.rows().first()->deleteButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.deleteAlert() != nullptr; }));
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::DestructiveRole);
    ASSERT_TRUE(waitUntil([&] { return screen.rows().isEmpty(); }));
    // The row stays in the table with its status changed; deleting does not remove it.
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT syncStatusRaw FROM QBLabelDesign"_s, 0),
              QStringList{u"deleted"_s});
    EXPECT_EQ(doomed->updatedAt(), updated);
    EXPECT_EQ(doomed->lastModifiedLocally(), Clock::now());
}

TEST_F(LabelDesignsSettingsTest, ANewDesignNeedsANameAndASizeAndOpensInTheDesigner)
{
    QBLabelTemplate* wide = size(u"Wide"_s, u"3", u"1");
    QBLabelTemplate* shipping = size(u"Shipping"_s, u"4", u"6");
    LabelDesignsSettingsView screen(store.context(), toasts);
    screen.show();
    screen.newDesignButton()->click();
    ASSERT_TRUE(screen.newDesignSheet());
    EXPECT_EQ(screen.newDesignSheet()->windowTitle(), u"New Label Design"_s);
    auto* sheet = screen.newDesignSheet()->findChild<NewLabelDesignSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->templatePicker()->itemText(0), u"Select a label size..."_s);
    EXPECT_EQ(sheet->templatePicker()->itemText(2), u"Wide (3\" x 1\")"_s);
    EXPECT_FALSE(sheet->preview());
    EXPECT_FALSE(sheet->createButton()->isEnabled());

    // QLineEdit::setText does not emit textEdited and QComboBox::setCurrentIndex does not emit
    // activated, so both signals are sent by hand to stand for a user's input.
    sheet->nameField()->setText(u" \t "_s);
    Q_EMIT sheet->nameField()->textEdited(sheet->nameField()->text());
    sheet->templatePicker()->setCurrentIndex(2);
    Q_EMIT sheet->templatePicker()->activated(2);
    EXPECT_FALSE(sheet->createButton()->isEnabled()) << "a blank name";
    ASSERT_TRUE(sheet->preview());
    // The outline takes 36 units an inch: 3 x 1 gives 108 x 36. For the 4 x 6 size below, the
    // width is 144, but the height of 216 is held to 100.
    EXPECT_EQ(sheet->preview()->outlineSize(), QSizeF(108, 36));
    EXPECT_EQ(sheet->preview()->text(), u"3\" x 1\""_s);
    sheet->templatePicker()->setCurrentIndex(1);
    Q_EMIT sheet->templatePicker()->activated(1);
    EXPECT_EQ(sheet->preview()->outlineSize(), QSizeF(144, 100));

    // Closed without Cancel, the sheet opens again as it was left.
    screen.newDesignSheet()->close();
    ASSERT_TRUE(waitUntil([&] { return !screen.newDesignSheet(); }));
    screen.newDesignButton()->click();
    // Reopening calls for a new lookup, since the earlier pointer belonged to the closed dialog.
    sheet = screen.newDesignSheet()->findChild<NewLabelDesignSheet*>();
    EXPECT_EQ(sheet->nameField()->text(), u" \t "_s);
    EXPECT_EQ(sheet->templatePicker()->currentIndex(), 1);

    // Typing adds to what is there, so the restored blanks are cleared first.
    sheet->nameField()->clear();
    QTest::keyClicks(sheet->nameField(), u"  Bin Tag  "_s);
    ASSERT_TRUE(sheet->createButton()->isEnabled());
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    sheet->createButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_TRUE(screen.newDesignSheet()) << "the sheet stays with its input";
    EXPECT_EQ(sheet->nameField()->text(), u"  Bin Tag  "_s);
    EXPECT_FALSE(screen.designerSheet());
    EXPECT_TRUE(store.context().fetch<QBLabelDesign>().value().isEmpty());

    StoreFiles::allowWrites(store.path(), u"QBLabelDesign"_s);
    // The second click uses the same sheet with nothing retyped, which shows that a failed save
    // leaves it ready to retry.
    sheet->createButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    ASSERT_TRUE(waitUntil([&] { return !screen.newDesignSheet(); }));
    QBLabelDesign& made = designerDesign(screen);
    // The blanks around the typed name are trimmed on creation, though the field itself kept them.
    EXPECT_EQ(made.name(), u"Bin Tag"_s);
    EXPECT_EQ(made.labelTemplate(), shipping);
    EXPECT_FALSE(made.hasChanges());
    // A successful creation empties the remembered input, unlike closing the sheet, which keeps
    // it.
    EXPECT_EQ(screen.model().newDesignName(), QString());
    EXPECT_EQ(screen.model().newDesignTemplate(), nullptr);
    Q_UNUSED(wide);
}

// Goes through the whole settings window rather than a screen built by the test, so it also covers
// the section key and the screen it leads to.
TEST_F(LabelDesignsSettingsTest, TheSettingsAreaOpensTheDesignsAndCreateOpensTheDesigner)
{
    // A size must exist before the sheet opens, because Create needs one chosen; it becomes entry
    // 1, after the prompt at 0.
    size(u"Square"_s, u"1", u"1");
    SettingsView hub(store.context());
    hub.resize(1200, 800);
    hub.show();
    hub.selectSection(u"labelDesigns"_s);
    auto* screen = qobject_cast<LabelDesignsSettingsView*>(hub.currentScreen());
    ASSERT_TRUE(screen);
    screen->newDesignButton()->click();
    auto* sheet = screen->newDesignSheet()->findChild<NewLabelDesignSheet*>();
    QTest::keyClicks(sheet->nameField(), u"Tag"_s);
    sheet->templatePicker()->setCurrentIndex(1);
    Q_EMIT sheet->templatePicker()->activated(1);
    sheet->createButton()->click();
    ASSERT_TRUE(screen->designerSheet());
    EXPECT_EQ(screen->designerSheet()->windowTitle(), u"Label Designer: Tag"_s);
    EXPECT_EQ(screen->designerSheet()->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(screen->designerSheet()->findChild<LabelDesignerView*>()->isVisible());
    screen->designerSheet()->close();
}

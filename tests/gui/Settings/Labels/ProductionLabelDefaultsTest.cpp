/*
 * Drives the production label screen through its buttons and its model, and checks the outcome in
 * the rows, in the toast text and in the store, partly by reading the store's file with SQL. Each
 * test starts from a fresh fixture and first brings the store to a state: sizes present, no sizes,
 * writes failing, or defaults seeded. Sizes go in before the defaults are loaded, because a new
 * design is tied to its size when it is created. Rows are waited for after a click, while the
 * toast is read at once.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "App/DefaultDataSeeding.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/FixedClock.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Settings/Labels/ProductionLabelDefaultsModel.h"
#include "Views/Settings/Labels/ProductionLabelDefaultsView.h"
#include "Views/Settings/Labels/ProductionLabelRow.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Shared/CaptionNotice.h"
#include "Views/Shared/IconActionButton.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// Kept in name order, because the tests compare this list with the rows in the order the screen
// shows them.
const QStringList kStandardNames{u"Box Label"_s, u"Box Logo"_s, u"Pedal Sign-Off"_s, u"Quality Control"_s,
                                 u"Serial Number (Dual)"_s};

class ProductionLabelDefaultsTest : public ::testing::Test {
protected:
    // Saves at once, so the size is already stored when a screen or a load looks for it. Both
    // measures must parse as decimals, since the parsed results are dereferenced directly.
    QBLabelTemplate* size(const QString& name, const char16_t* width, const char16_t* height)
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(width),
                                                             *Decimal::fromString(height), true);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    void addStandardSizes()
    {
        size(u"Dymo 30256 Shipping"_s, u"4", u"2.3125");
        size(u"Dymo 30258 Disk"_s, u"2.125", u"2.125");
        size(u"Dymo 30333 Small Dual"_s, u"1", u"0.5");
        size(u"Dymo 30334 Medium"_s, u"2.25", u"1.25");
    }
    static QStringList names(const ProductionLabelDefaultsView& screen)
    {
        QStringList shown;
        for (const ProductionLabelRow* row : screen.rows())
            shown.append(row->nameLabel()->text());
        return shown;
    }
    // Gives nullptr when no row has the name. Tests use the result directly, so they check the row
    // count or the names first.
    static ProductionLabelRow* rowNamed(const ProductionLabelDefaultsView& screen, const QString& name)
    {
        for (ProductionLabelRow* row : screen.rows()) {
            if (row->nameLabel()->text() == name)
                return row;
        }
        return nullptr;
    }
    // Without a toast this is an empty string, so a comparison with an expected text fails cleanly
    // instead of dereferencing null.
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    FixedClock clock{QDateTime(QDate(2026, 3, 17), QTime(9, 30), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
};

}

TEST_F(ProductionLabelDefaultsTest, LoadDefaultsCreatesTheMissingStandardLabelsOnTheirSizes)
{
    addStandardSizes();
    // Sorted by name the shorter name comes first and wins.
    size(u"Dymo 30334 Medium Wide"_s, u"3", u"1.25");
    // Has the name of a standard label without being a production label. The load must still
    // create its own "Box Logo", which is why five are reported and not four.
    auto* plain = store.context().create<QBLabelDesign>(u"Box Logo"_s);
    ASSERT_TRUE(store.context().save());
    ProductionLabelDefaultsView screen(store.context(), toasts);
    screen.show();
    ASSERT_TRUE(screen.emptyNotice()->isVisible()) << "a design that is no production label is not listed";
    EXPECT_EQ(screen.emptyNotice()->lines().at(1)->text(), u"Click \"Load Defaults\" to create the standard set."_s);

    screen.loadDefaultsButton()->click();
    EXPECT_EQ(toast(), u"5 production label(s) created"_s);
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 5; }));
    EXPECT_EQ(names(screen), kStandardNames);
    // "Serial Number (Dual)" is last in name order, so the last row is the dual label.
    const ProductionLabelRow* dual = screen.rows().last();
    ASSERT_TRUE(dual->dualBadge());
    EXPECT_EQ(dual->dualBadge()->text(), u"Dual"_s);
    EXPECT_EQ(dual->categoryLabel()->text(), u"serial_dual"_s);
    EXPECT_EQ(dual->sizeLabel()->text(), u"1\" x 0.5\""_s);
    EXPECT_EQ(dual->countLabel()->text(), u"1 elements"_s);
    const ProductionLabelRow* signOff = rowNamed(screen, u"Pedal Sign-Off"_s);
    EXPECT_FALSE(signOff->dualBadge());
    EXPECT_EQ(signOff->sizeLabel()->text(), u"2.25\" x 1.25\""_s);
    EXPECT_EQ(signOff->countLabel()->text(), u"4 elements"_s);

    // One set serves all designs, so an id repeated within a design or between two designs would
    // leave fewer ids than elements. Of the 15 elements the dual label has 1 and the sign-off 4,
    // leaving 10 for the other three.
    QSet<QUuid> ids;
    int elements = 0;
    for (const QBLabelDesign* design : screen.model().productionDesigns()) {
        EXPECT_TRUE(design->isProductionLabel());
        // No pending changes means the load has saved the designs itself and does not rely on a
        // later save.
        EXPECT_FALSE(design->hasChanges());
        for (const LabelElement& element : design->elements()) {
            ids.insert(element.id);
            ++elements;
        }
    }
    EXPECT_EQ(elements, 15);
    EXPECT_EQ(ids.size(), 15);
    // Goes to the file and not through the context, so it proves that the link to the size was
    // stored. Both expected values are equal, so the query needs no order.
    const QStringList sizes = StoreFiles::readStrings(
        store.path(),
        u"SELECT t.name FROM QBLabelDesign d JOIN QBLabelTemplate t ON t._pk = d.template "
        u"WHERE d.name IN ('Pedal Sign-Off', 'Quality Control')"_s,
        0);
    EXPECT_EQ(sizes, (QStringList{u"Dymo 30334 Medium"_s, u"Dymo 30334 Medium"_s}));

    screen.loadDefaultsButton()->click();
    EXPECT_EQ(toast(), u"All defaults already exist"_s);
    // Five created designs plus the plain "Box Logo"; the second load adds none.
    EXPECT_EQ(store.context().fetch<QBLabelDesign>().value().size(), 6);
    Q_UNUSED(plain);
}

TEST_F(ProductionLabelDefaultsTest, ADeletedStandardLabelIsCreatedAgainAlone)
{
    ProductionLabelDefaultsView screen(store.context(), toasts);
    screen.show();
    screen.loadDefaultsButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 5; }));
    EXPECT_FALSE(screen.rows().first()->sizeLabel()) << "no label sizes at all: none is made";

    rowNamed(screen, u"Box Label"_s)->deleteButton()->click();
    ASSERT_TRUE(screen.deleteAlert());
    EXPECT_EQ(screen.deleteAlert()->windowTitle(), u"Delete Label Design"_s);
    EXPECT_EQ(screen.deleteAlert()->text(), u"Are you sure you want to delete \"Box Label\"?"_s);
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::DestructiveRole);
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 4; }));

    screen.loadDefaultsButton()->click();
    EXPECT_EQ(toast(), u"1 production label(s) created"_s);
    ASSERT_TRUE(waitUntil([&] { return screen.rows().size() == 5; }));
    // Deleting marks the record and keeps it, so two designs named "Box Label" are stored.
    // Ordering by key puts the older, deleted one first. The load therefore does not count a
    // deleted design as present, and makes a new one instead of reviving it.
    EXPECT_EQ(StoreFiles::readStrings(store.path(),
                                      u"SELECT syncStatusRaw FROM QBLabelDesign WHERE name = 'Box Label' ORDER BY _pk"_s,
                                      0),
              (QStringList{u"deleted"_s, u"created"_s}));
}

TEST_F(ProductionLabelDefaultsTest, ALoadThatCannotBeSavedLeavesNoDesignBehind)
{
    addStandardSizes();
    ProductionLabelDefaultsView screen(store.context(), toasts);
    screen.show();
    // Set after the sizes are saved and for the design table alone, so the load is what runs into
    // the failure.
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    EXPECT_EQ(screen.model().loadDefaults(), -1);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    EXPECT_TRUE(store.context().fetch<QBLabelDesign>().value().isEmpty());
    EXPECT_TRUE(screen.rows().isEmpty());
    // Nothing in this test lifts the failure, so a design still pending in the context would make
    // this save fail as well.
    EXPECT_TRUE(store.context().save()) << "nothing is left for the next save to write";
}

TEST_F(ProductionLabelDefaultsTest, EditOpensTheDesignerOnTheDesign)
{
    addStandardSizes();
    // The hub builds the screen itself and is not given the fixture's toasts, so this test follows
    // the rows instead of toast().
    SettingsView hub(store.context());
    hub.resize(1200, 800);
    hub.show();
    hub.selectSection(u"productionLabels"_s);
    auto* screen = qobject_cast<ProductionLabelDefaultsView*>(hub.currentScreen());
    ASSERT_TRUE(screen);
    screen->loadDefaultsButton()->click();
    ASSERT_TRUE(waitUntil([&] { return screen->rows().size() == 5; }));
    rowNamed(*screen, u"Quality Control"_s)->editButton()->click();
    ASSERT_TRUE(screen->designerSheet());
    auto* designer = screen->designerSheet()->findChild<LabelDesignerView*>();
    ASSERT_TRUE(designer);
    EXPECT_EQ(designer->model().design().name(), u"Quality Control"_s);
    screen->designerSheet()->close();
    // Closing the window has to reach the model too; otherwise the model would still report an
    // open designer.
    ASSERT_TRUE(waitUntil([&] { return !screen->model().showingDesigner(); }));
}

TEST_F(ProductionLabelDefaultsTest, AFreshlySeededStoreHasEveryStandardLabel)
{
    // Seeding brings its own label sizes, so addStandardSizes() is not needed; the size of "Box
    // Logo" checked below depends on that.
    seedDefaultsIfNeeded(store.context());
    ProductionLabelDefaultsView screen(store.context(), toasts);
    screen.show();
    EXPECT_EQ(names(screen), kStandardNames);
    EXPECT_EQ(rowNamed(screen, u"Box Logo"_s)->sizeLabel()->text(), u"4\" x 2.3125\""_s);
    // Zero means there was nothing to create, as opposed to the -1 of a failed save.
    EXPECT_EQ(screen.model().loadDefaults(), 0);
    EXPECT_EQ(toast(), u"All defaults already exist"_s);
}

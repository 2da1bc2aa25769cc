#include "BOMFixture.h"

#include "Views/BOM/BOMCardGrid.h"
#include "Views/BOM/BOMCardView.h"
#include "Views/BOM/BOMFormView.h"
#include "Views/BOM/BOMListModel.h"
#include "Views/BOM/BOMListView.h"
#include "Views/BOM/BOMTableModel.h"
#include "Views/BOM/BOMTableView.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/SegmentedPicker.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class BOMListTest : public BOMFixture {
protected:
    BOMListView& open()
    {
        view = std::make_unique<BOMListView>(context(), toasts);
        view->resize(1200, 800);
        view->show();
        QCoreApplication::processEvents();
        return *view;
    }
    BOMListModel& model() { return view->model(); }
    QStringList listedNames()
    {
        QStringList names;
        for (const QBBOM* bill : model().filteredBOMs())
            names.append(bill->name());
        return names;
    }
    QStringList tableRow(int row)
    {
        BOMTableModel* rows = view->table()->tableModel();
        QStringList cells;
        for (int column = 0; column < BOMTableModel::Actions; ++column) {
            const QModelIndex index = rows->index(row, column);
            const QString detail = index.data(BOMTableModel::kDetailRole).toString();
            cells.append(index.data().toString() + (detail.isEmpty() ? QString() : u" | "_s + detail));
        }
        return cells;
    }
    BOMCardView* card(const QString& name)
    {
        for (BOMCardView* shown : view->cardGrid()->visibleCards()) {
            if (shown->bom()->name() == name)
                return shown;
        }
        return nullptr;
    }

    std::unique_ptr<BOMListView> view;
};

}

TEST_F(BOMListTest, AnEmptyStoreOffersCreateBOMWithoutTheControls)
{
    BOMListView& screen = open();
    EXPECT_EQ(screen.title(), u"Bill of Materials"_s);
    EXPECT_EQ(screen.body()->currentWidget(), screen.emptyState());
    EXPECT_EQ(screen.emptyState()->findChild<QLabel*>(u"emptyStateTitle"_s)->text(), u"No Bills of Materials"_s);
    EXPECT_FALSE(screen.controlRow()->isVisible());
    ASSERT_TRUE(screen.emptyState()->actionButton());
    EXPECT_EQ(screen.emptyState()->actionButton()->text(), u"Create BOM"_s);
    screen.emptyState()->actionButton()->click();
    ASSERT_TRUE(screen.formSheet());
    EXPECT_EQ(screen.formSheet()->windowTitle(), u"Create BOM"_s);
    screen.formSheet()->close();
    EXPECT_FALSE(model().showingAddSheet());
    screen.createButton()->click();
    EXPECT_TRUE(screen.formSheet());
}

TEST_F(BOMListTest, TheSearchLooksAtNameDescriptionAndOutputButNotAtComponents)
{
    QBInventoryItem* kit = item(u"Sub-assy kit"_s, u"K-1"_s);
    QBInventoryItem* assyPart = item(u"Assy bracket"_s, u"AB-1"_s);
    bom(u"Main Assy"_s);
    bom(u"Frame"_s, nullptr, u"Welded ASSY frame"_s);
    bom(u"Kit"_s, kit);
    line(bom(u"Pedal"_s), assyPart, u"1");
    bom(u"Brake lever"_s);
    saveAll();
    BOMListView& screen = open();
    EXPECT_EQ(listedNames(), (QStringList{u"Brake lever"_s, u"Frame"_s, u"Kit"_s, u"Main Assy"_s, u"Pedal"_s}));
    EXPECT_TRUE(screen.controlRow()->isVisible());

    const struct {
        QString typed;
        QStringList found;
    } searches[] = {
        {u"assy"_s, {u"Frame"_s, u"Kit"_s, u"Main Assy"_s}},
        {u" "_s, {u"Brake lever"_s, u"Frame"_s, u"Kit"_s, u"Main Assy"_s}},
        {u"ASSY "_s, {u"Frame"_s, u"Kit"_s}},
    };
    for (const auto& [typed, found] : searches) {
        screen.searchField()->setText(typed);
        EXPECT_EQ(listedNames(), found) << typed.toStdString();
    }

    screen.searchField()->setText(u"xyz"_s);
    EXPECT_EQ(screen.body()->currentWidget()->findChild<QLabel*>(u"bomNoMatch"_s), screen.noMatchLabel());
    EXPECT_EQ(screen.noMatchLabel()->text(), u"No BOMs match \"xyz\""_s);
    EXPECT_TRUE(screen.controlRow()->isVisible());

    // The jump menu lists every bill, whatever the search.
    Q_EMIT screen.jumpMenu()->aboutToShow();
    QStringList entries;
    for (const QAction* action : screen.jumpMenu()->actions())
        entries.append(action->text());
    EXPECT_EQ(entries, (QStringList{u"Brake lever"_s, u"Frame"_s, u"Kit"_s, u"Main Assy"_s, u"Pedal"_s}));
    screen.jumpMenu()->actions().at(1)->trigger();
    ASSERT_TRUE(screen.formSheet());
    EXPECT_EQ(screen.formSheet()->findChild<BOMFormView*>()->model().editingBOM()->name(), u"Frame"_s);
}

TEST_F(BOMListTest, TheTableShowsOutputPartsAndCostOfLiveLines)
{
    QBInventoryItem* frame = item(u"Frame kit"_s, u"F-1"_s);
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s, u"0.25");
    QBBOM* main = bom(u"Main Assy"_s, frame, u"Line one\nline two"_s, 3);
    line(main, bolt, u"2");
    line(main, bolt, u"4")->markDeleted();
    line(main, nullptr, u"5");
    bom(u"Empty"_s, nullptr, u""_s);
    saveAll();
    BOMListView& screen = open();
    screen.modePicker()->segment(1)->click();
    EXPECT_EQ(model().viewMode(), BOMViewMode::List);
    EXPECT_EQ(screen.body()->currentWidget(), screen.table()->parentWidget());

    BOMTableModel* rows = screen.table()->tableModel();
    QStringList titles;
    for (int column = 0; column < rows->columnCount(); ++column)
        titles.append(rows->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{u"Name"_s, u"Output"_s, u"Parts"_s, u"Est. Cost"_s, QString()}));
    EXPECT_EQ(tableRow(0), (QStringList{u"Empty"_s, u"\u2014 | x1"_s, u"0"_s, u"$0.00"_s}));
    EXPECT_EQ(tableRow(1), (QStringList{u"Main Assy | Line one\nline two"_s, u"Frame kit | x3"_s, u"2"_s, u"$0.50"_s}))
        << "a line marked deleted is no part";

    // Back to the cards and again to the table: the search stays.
    screen.searchField()->setText(u"main"_s);
    screen.modePicker()->segment(0)->click();
    screen.modePicker()->segment(1)->click();
    EXPECT_EQ(screen.searchField()->text(), u"main"_s);
    EXPECT_EQ(rows->rowCount(), 1);
}

TEST_F(BOMListTest, CardsShowOutputLinesAndCosts)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s, u"2");
    QBBOM* main = bom(u"Main Assy"_s, nullptr, u"   "_s, 4);
    line(main, bolt, u"2.5");
    line(main, nullptr, u"3");
    line(main, bolt, u"9")->markDeleted();
    bom(u"Empty"_s, bolt, u""_s);
    saveAll();
    BOMListView& screen = open();
    ASSERT_EQ(screen.body()->currentWidget(), screen.cardGrid());
    ASSERT_TRUE(card(u"Main Assy"_s));
    const BOMCardView::Content& content = card(u"Main Assy"_s)->content();
    EXPECT_EQ(content.description, u"   "_s) << "blanks alone still show";
    EXPECT_EQ(content.outputName, u"Not set"_s);
    EXPECT_FALSE(content.hasOutput);
    EXPECT_EQ(content.outputQuantity, u"x4"_s);
    ASSERT_EQ(content.lines.size(), 2);
    EXPECT_EQ(content.lines.at(0).name, u"Bolt"_s);
    EXPECT_EQ(content.lines.at(0).quantity, u"x2.5"_s);
    EXPECT_EQ(content.lines.at(0).cost, u"$5.00"_s);
    EXPECT_EQ(content.lines.at(1).name, u"Unknown"_s);
    EXPECT_EQ(content.lines.at(1).cost, u"$0.00"_s);
    EXPECT_EQ(content.estimatedCost, u"$5.00"_s);
    const BOMCardView::Content& empty = card(u"Empty"_s)->content();
    EXPECT_FALSE(empty.description) << "present but empty shows nothing";
    EXPECT_EQ(empty.outputName, u"Bolt"_s);
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_LT(card(u"Empty"_s)->height(), card(u"Main Assy"_s)->height());

    const DefaultLocale german(u"de_DE"_s);
    EXPECT_EQ(BOMCardView::Content::of(*main, main->liveItems(), main->estimatedCost()).lines.at(0).quantity,
              u"x2,5"_s);
}

TEST_F(BOMListTest, TheCardGridBuildsOnlyTheCardsInView)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s, u"1");
    for (int i = 0; i < 60; ++i) {
        QBBOM* bill = bom(u"Bill %1"_s.arg(i, 2, 10, QChar(u'0')));
        for (int l = 0; l < i % 5; ++l)
            line(bill, bolt, u"1");
    }
    saveAll();
    BOMListView& screen = open();
    BOMCardGrid* grid = screen.cardGrid();
    EXPECT_EQ(grid->columnCount(), 3) << "as many columns of 350 or more as fit";
    const qsizetype shown = grid->visibleCards().size();
    EXPECT_GT(shown, 3);
    EXPECT_LT(shown, 60);
    for (BOMCardView* card : grid->visibleCards())
        EXPECT_GE(card->width(), BOMCardGrid::kMinimumColumnWidth);

    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    EXPECT_EQ(grid->visibleCards().constLast()->bom()->name(), u"Bill 59"_s);
    EXPECT_LE(grid->findChildren<BOMCardView*>().size(), 2 * shown) << "cards are reused as the grid scrolls";
}

TEST_F(BOMListTest, DeletingAsksFirstAndMarksOnlyTheBill)
{
    QBInventoryItem* bolt = item(u"Bolt"_s, u"B-1"_s);
    QBBOM* main = bom(u"Main Assy"_s);
    QBBOMItem* boltLine = line(main, bolt, u"1");
    bom(u"Other"_s);
    saveAll();
    boltLine->confirmSynced(u"server"_s, 1);
    saveAll();
    BOMListView& screen = open();
    card(u"Main Assy"_s)->deleteButton()->click();
    ASSERT_TRUE(screen.deleteAlert());
    EXPECT_EQ(screen.deleteAlert()->windowTitle(), u"Delete BOM"_s);
    EXPECT_EQ(screen.deleteAlert()->text(), u"Delete \"Main Assy\"? This will also remove all component entries."_s);
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::RejectRole);
    EXPECT_FALSE(model().bomToDelete());
    EXPECT_EQ(storedBills("syncStatusRaw"), (QStringList{u"created"_s, u"created"_s}));

    // A failed deletion says so and takes the mark back.
    card(u"Main Assy"_s)->deleteButton()->click();
    StoreFiles::failWrites(store.path(), u"QBBOM"_s);
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::DestructiveRole);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(main->syncStatus(), SyncStatus::Created);
    QCoreApplication::processEvents();
    EXPECT_EQ(listedNames(), (QStringList{u"Main Assy"_s, u"Other"_s}));

    StoreFiles::allowWrites(store.path(), u"QBBOM"_s);
    toasts.show(QString(), QString(), ToastStyle::Info);
    card(u"Main Assy"_s)->deleteButton()->click();
    GuiTestSupport::answer(screen.deleteAlert(), QMessageBox::DestructiveRole);
    EXPECT_EQ(toast(), QString()) << "a deletion shows no toast";
    EXPECT_EQ(storedBills("syncStatusRaw"), (QStringList{u"deleted"_s, u"created"_s}));
    EXPECT_EQ(storedLines("syncStatusRaw"), QStringList{u"synced"_s}) << "the lines keep their state";
    EXPECT_EQ(boltLine->bom(), main) << "and their link";
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return listedNames() == QStringList{u"Other"_s}; }));
}

TEST_F(BOMListTest, TheListFollowsSavesElsewhereAndEditOpensTheForm)
{
    bom(u"Main Assy"_s);
    saveAll();
    BOMListView& screen = open();
    {
        ModelContext working(store.container());
        working.create<QBBOM>(u"Added Elsewhere"_s, 1);
        ASSERT_TRUE(working.save().ok());
    }
    ASSERT_TRUE(GuiTestSupport::waitUntil(
        [&] { return listedNames() == QStringList{u"Added Elsewhere"_s, u"Main Assy"_s}; }));
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return card(u"Added Elsewhere"_s) != nullptr; }));
    card(u"Main Assy"_s)->editButton()->click();
    ASSERT_TRUE(screen.formSheet());
    EXPECT_EQ(screen.formSheet()->windowTitle(), u"Edit BOM"_s);
    EXPECT_EQ(model().editingBOM()->name(), u"Main Assy"_s);
}

TEST_F(BOMListTest, ABillChosenOnTheDashboardOpensInItsFormOnce)
{
    QBBOM* main = bom(u"Main Assy"_s);
    saveAll();
    DashboardNavigation::shared().setPendingBOM(main);
    BOMListView& screen = open();
    ASSERT_TRUE(screen.formSheet());
    EXPECT_EQ(model().editingBOM(), main);
    EXPECT_EQ(DashboardNavigation::shared().pendingBOM(), nullptr);
    screen.formSheet()->close();

    open();
    EXPECT_FALSE(view->formSheet()) << "a new visit does not open it again";
}

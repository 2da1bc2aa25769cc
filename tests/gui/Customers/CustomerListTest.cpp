#include "CustomerFixture.h"

#include "Views/Customers/CustomerDetailView.h"
#include "Views/Customers/CustomerFormView.h"
#include "Views/Customers/CustomerListModel.h"
#include "Views/Customers/CustomerListView.h"
#include "Views/Customers/CustomerTableModel.h"
#include "Views/Customers/CustomerTableView.h"
#include "Views/Navigation/DashboardNavigation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class CustomerListTest : public CustomerFixture {
protected:
    CustomerListView& open()
    {
        view = std::make_unique<CustomerListView>(store.context(), FileDialogs::shared(), toasts);
        view->resize(1000, 700);
        view->show();
        return *view;
    }
    CustomerListModel& model() { return view->model(); }
    CustomerTableView* table() { return view->table(); }
    QStringList listedNames()
    {
        QStringList names;
        for (const QBCustomer* customer : model().filteredCustomers())
            names.append(customer->fullName());
        return names;
    }
    QString cell(int row, int column) { return table()->tableModel()->index(row, column).data().toString(); }
    QRect cellRect(int row, int column) { return table()->visualRect(table()->tableModel()->index(row, column)); }
    void ctrlClickRow(int row)
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          cellRect(row, CustomerTableModel::Company).center());
    }
    // The entries of the menu a right click at `point` pops up; none when no menu shows.
    QStringList contextEntries(const QPoint& point)
    {
        QStringList entries;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    entries.append(action->isSeparator() ? u"-"_s : action->text());
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, table()->viewport()->mapToGlobal(point));
        QApplication::sendEvent(table()->viewport(), &event);
        return entries;
    }

    std::unique_ptr<CustomerListView> view;
};

}

TEST_F(CustomerListTest, RowsGoByFirstNameInCodePointOrderAndSearchSixFieldsUntrimmed)
{
    addCustomer(u"amy"_s, u"Chen"_s, {{QBCustomer::Company, u"Acme Tools"_s}});
    addCustomer(u"Zoe"_s, u"Marsh"_s, {{QBCustomer::Address, u"Lee Road"_s}, {QBCustomer::Notes, u"lee"_s}});
    addCustomer(u"Ann"_s, u"Lee"_s, {{QBCustomer::Email, u"ann@shop.example"_s}});
    addCustomer(QString(), u"Lee"_s, {{QBCustomer::Phone, u"555-0199"_s}});
    addCustomer(u"Gone"_s, u"Lee"_s)->markDeleted();
    ASSERT_TRUE(store.context().save());
    open();
    EXPECT_EQ(listedNames(), (QStringList{u"Lee"_s, u"Ann Lee"_s, u"Zoe Marsh"_s, u"amy Chen"_s}));

    const struct {
        QString typed;
        QStringList found;
    } searches[] = {
        {u"ACME"_s, {u"amy Chen"_s}},
        {u" lee"_s, {u"Ann Lee"_s}},
        {u"lee"_s, {u"Lee"_s, u"Ann Lee"_s}},
        {u"SHOP.EX"_s, {u"Ann Lee"_s}},
        {u"0199"_s, {u"Lee"_s}},
        {u"road"_s, {}},
        {u"n l"_s, {u"Ann Lee"_s}},
        {u""_s, {u"Lee"_s, u"Ann Lee"_s, u"Zoe Marsh"_s, u"amy Chen"_s}},
    };
    for (const auto& [typed, found] : searches) {
        view->searchField()->setText(typed);
        EXPECT_EQ(listedNames(), found) << typed.toStdString();
        EXPECT_EQ(table()->tableModel()->rowCount(), found.size());
    }
}

TEST_F(CustomerListTest, TheSearchFollowsChangesSavedAnywhere)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s, {{QBCustomer::Company, u"Acme"_s}});
    open();
    view->searchField()->setText(u"zeta"_s);
    EXPECT_TRUE(listedNames().isEmpty());

    // Another context saves: the main context's copy follows, and so does the search.
    {
        ModelContext working(store.container());
        working.object<QBCustomer>(ann->persistentModelID().id)->setCompany(u"Zeta Works"_s);
        ASSERT_TRUE(working.save());
    }
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return listedNames() == QStringList{u"Ann Lee"_s}; }));

    ann->setFirstName(u"Anna"_s);
    ann->setCompany(u"Acme"_s);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return listedNames().isEmpty(); }));
    view->searchField()->setText(u"anna"_s);
    EXPECT_EQ(listedNames(), QStringList{u"Anna Lee"_s});
}

TEST_F(CustomerListTest, TheTableShowsItsSevenColumnsDashesForAbsentValuesAndTheOrderCount)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s,
                                  {{QBCustomer::Company, u""_s}, {QBCustomer::Address, u"1 Mill Lane\nHove"_s}});
    open();
    CustomerTableModel* rows = table()->tableModel();
    QStringList titles;
    for (int column = 0; column < rows->columnCount(); ++column)
        titles.append(rows->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{u"Name"_s, u"Company"_s, u"Email"_s, u"Phone"_s, u"Address"_s, u"Orders"_s,
                                   u"Actions"_s}));
    EXPECT_EQ(cell(0, CustomerTableModel::Company), QString());
    EXPECT_EQ(cell(0, CustomerTableModel::Email), u"-"_s);
    EXPECT_EQ(cell(0, CustomerTableModel::Phone), u"-"_s);
    EXPECT_EQ(cell(0, CustomerTableModel::Orders), u"0"_s);

    addWorkOrder(ann, u"Repair"_s, QTime(10, 0));
    addWorkOrder(ann, u"Tune"_s, QTime(11, 0));
    EXPECT_EQ(cell(0, CustomerTableModel::Orders), u"2"_s);

    QHeaderView* header = table()->horizontalHeader();
    EXPECT_EQ(header->sectionResizeMode(CustomerTableModel::Orders), QHeaderView::Fixed);
    EXPECT_EQ(header->sectionSize(CustomerTableModel::Orders), 60);
    EXPECT_EQ(header->sectionSize(CustomerTableModel::Actions), 80);
    EXPECT_EQ(header->sectionResizeMode(CustomerTableModel::Name), QHeaderView::Interactive);
    EXPECT_GE(header->sectionSize(CustomerTableModel::Name), 160);
    header->resizeSection(CustomerTableModel::Email, 20);
    EXPECT_EQ(header->sectionSize(CustomerTableModel::Email), 140);
}

TEST_F(CustomerListTest, NameDoubleClickEyeAndContextMenuOpenTheSameDetail)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s);
    open();
    const QRect name = cellRect(0, CustomerTableModel::Name);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, QPoint(name.right() - 4, name.center().y()));
    EXPECT_EQ(model().selectedCustomer(), nullptr) << "past the end of the name";
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, QPoint(name.left() + 12, name.center().y()));
    EXPECT_EQ(model().selectedCustomer(), ann);
    ASSERT_TRUE(view->detailSheet());
    EXPECT_EQ(view->detailSheet()->windowTitle(), u"Ann Lee"_s);
    view->detailSheet()->findChild<CustomerDetailView*>()->closeButton()->click();
    EXPECT_EQ(model().selectedCustomer(), nullptr);

    const QRect actions = cellRect(0, CustomerTableModel::Actions);
    EXPECT_EQ(CustomerTableView::actionIcons(), (QStringList{u"pencil"_s, u"eye"_s, u"trash"_s}));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(actions.left() + 8 + 20 + 8, actions.center().y()));
    EXPECT_EQ(model().selectedCustomer(), ann);
    model().setSelectedCustomer(nullptr);

    EXPECT_EQ(contextEntries(cellRect(0, CustomerTableModel::Phone).center()),
              (QStringList{u"View Details"_s, u"Edit"_s, u"-"_s, u"Delete"_s}));
    EXPECT_TRUE(contextEntries(QPoint(10, table()->viewport()->height() - 5)).isEmpty());
}

TEST_F(CustomerListTest, SingleDeletionAsksWithTheNameAndAFailedSaveTakesTheMarkBack)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s);
    open();
    const QRect actions = cellRect(0, CustomerTableModel::Actions);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(actions.left() + 8 + 40 + 8, actions.center().y()));
    EXPECT_EQ(model().customerToDelete(), ann);
    ASSERT_TRUE(view->openAlert());
    EXPECT_EQ(view->openAlert()->windowTitle(), u"Delete Customer"_s);
    EXPECT_EQ(view->openAlert()->text(), u"Are you sure you want to delete \"Ann Lee\"? This action cannot be undone."_s);

    failWrites();
    answer(view->openAlert(), QMessageBox::DestructiveRole);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(ann->syncStatusRaw(), u"created"_s);
    EXPECT_EQ(model().customerToDelete(), nullptr);
    EXPECT_EQ(listedNames(), QStringList{u"Ann Lee"_s});
    allowWrites();

    model().setCustomerToDelete(ann);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return view->openAlert() != nullptr; }));
    answer(view->openAlert(), QMessageBox::DestructiveRole);
    EXPECT_EQ(storedColumn("syncStatusRaw"), QStringList{u"deleted"_s});
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return listedNames().isEmpty(); }));
}

TEST_F(CustomerListTest, ARowsButtonActsOnlyOnTheRowItWasPressedAndReleasedOn)
{
    addCustomer(u"Ann"_s, u"Lee"_s);
    QBCustomer* bob = addCustomer(u"Bob"_s, u"Marsh"_s);
    for (int i = 0; i < 30; ++i)
        addCustomer(u"Cy %1"_s.arg(i, 2, 10, QChar(u'0')), u"Ng"_s);
    open();
    ASSERT_TRUE(model().tableSelection().isEmpty());
    const auto trashOf = [&](int row) {
        const QRect actions = cellRect(row, CustomerTableModel::Actions);
        return QPoint(actions.left() + 8 + 40 + 8, actions.center().y());
    };

    // The press selects the row and brings the selection bar before the
    // release; the pointer stays where it is on the screen.
    const QPoint pointer = table()->viewport()->mapToGlobal(trashOf(1));
    QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, trashOf(1));
    QCoreApplication::processEvents();
    ASSERT_FALSE(view->bulkBar()->isHidden());
    QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, table()->viewport()->mapFromGlobal(pointer));
    EXPECT_EQ(model().customerToDelete(), bob);
    ASSERT_TRUE(view->openAlert());
    EXPECT_EQ(view->openAlert()->text(),
              u"Are you sure you want to delete \"Bob Marsh\"? This action cannot be undone."_s);
    EXPECT_EQ(view->openAlert()->defaultButton()->text(), u"Cancel"_s) << "Return never deletes";
    answer(view->openAlert(), QMessageBox::RejectRole);
    ASSERT_EQ(model().customerToDelete(), nullptr);

    // Released on another row's button, or after the rows moved under the
    // pointer, the press runs nothing.
    QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, trashOf(0));
    QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, trashOf(2));
    EXPECT_EQ(model().customerToDelete(), nullptr);
    QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, trashOf(3));
    table()->verticalScrollBar()->setValue(table()->verticalScrollBar()->value() + cellRect(3, 0).height());
    QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, trashOf(3));
    EXPECT_EQ(model().customerToDelete(), nullptr);
    EXPECT_EQ(model().editingCustomer(), nullptr);
    EXPECT_EQ(model().selectedCustomer(), nullptr);
}

TEST_F(CustomerListTest, BulkDeletionCountsAndDeletesOnlyTheSelectedRowsListed)
{
    for (const QString& name : {u"Ann"_s, u"Bob"_s, u"Cy"_s, u"Dee"_s})
        addCustomer(name, u"Lee"_s);
    open();
    EXPECT_TRUE(view->bulkBar()->isHidden());
    for (int row : {0, 1, 2})
        ctrlClickRow(row);
    EXPECT_EQ(view->bulkCount()->text(), u"3 selected"_s);
    EXPECT_FALSE(view->bulkBar()->isHidden());

    // The search hides one: the bar still counts it, the alert only what it deletes.
    view->searchField()->setText(u"b"_s);
    EXPECT_EQ(view->bulkCount()->text(), u"3 selected"_s);
    EXPECT_EQ(model().bulkDeleteTitle(), u"Delete 1 Customers"_s);
    view->searchField()->clear();
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 3);

    QSignalSpy saves(&store.context(), &ModelContext::didSave);
    view->bulkDeleteButton()->click();
    ASSERT_TRUE(view->openAlert());
    EXPECT_EQ(view->openAlert()->windowTitle(), u"Delete 3 Customers"_s);
    EXPECT_EQ(view->openAlert()->text(), u"Are you sure you want to delete 3 customers? This action cannot be undone."_s);
    answer(view->openAlert(), QMessageBox::DestructiveRole);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(storedColumn("syncStatusRaw"), (QStringList{u"deleted"_s, u"deleted"_s, u"deleted"_s, u"created"_s}));
    EXPECT_TRUE(model().tableSelection().isEmpty());
    EXPECT_TRUE(view->bulkBar()->isHidden());
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return listedNames() == QStringList{u"Dee Lee"_s}; }));
}

TEST_F(CustomerListTest, AFailedBulkDeletionKeepsSelectionAndRecordsAndADeletedRowLeavesTheSelection)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s);
    addCustomer(u"Bob"_s, u"Ray"_s);
    open();
    ctrlClickRow(0);
    ctrlClickRow(1);
    failWrites();
    EXPECT_FALSE(model().bulkDeleteCustomers());
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(model().tableSelection().size(), 2);
    EXPECT_EQ(ann->syncStatusRaw(), u"created"_s);
    allowWrites();

    EXPECT_TRUE(model().deleteCustomer(*ann));
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return model().tableSelection().size() == 1; }));
    EXPECT_EQ(view->bulkCount()->text(), u"1 selected"_s);
}

TEST_F(CustomerListTest, ACustomerChosenOnTheDashboardOpensItsDetailOnce)
{
    addCustomer(u"Bob"_s, u"Ray"_s);
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s);
    DashboardNavigation::shared().setPendingCustomer(ann);
    open();
    EXPECT_EQ(model().selectedCustomer(), ann);
    ASSERT_TRUE(view->detailSheet());
    EXPECT_EQ(DashboardNavigation::shared().pendingCustomer(), nullptr);
    view->detailSheet()->close();
    EXPECT_EQ(model().selectedCustomer(), nullptr);

    view.reset();
    open();
    EXPECT_EQ(model().selectedCustomer(), nullptr);
    EXPECT_FALSE(view->detailSheet());
}

TEST_F(CustomerListTest, AddCustomerOpensTheFormAndTheNewCustomerIsListed)
{
    open();
    view->addButton()->click();
    ASSERT_TRUE(view->formSheet());
    auto* form = view->formSheet()->findChild<CustomerFormView*>();
    ASSERT_TRUE(form);
    QTest::keyClicks(form->firstNameField(), u"Ann"_s);
    form->confirmButton()->click();
    EXPECT_EQ(toast(), u"Customer created"_s);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return listedNames() == QStringList{u"Ann"_s}; }));
    EXPECT_FALSE(model().showingAddSheet());
}

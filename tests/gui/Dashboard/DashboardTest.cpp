/*
 * Checks the dashboard's figures, cards and rows: what is computed from the store, when it is
 * computed again, and where a click leads. Tests either ask a DashboardModel and the DashboardRows
 * functions directly, or open a DashboardView and read its widgets. The fixture clears stored view
 * settings before a test and pending navigation after it. Its settle helper saves and then gives
 * the event loop one turn, which lets an open view react. Figures and rows answer to different
 * events, so the order of edits, saves and syncs inside a test matters.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Platform/UserDefaults.h"
#include "Services/Email/EmailService.h"
#include "Services/Sync/SyncHold.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Theme/AppTheme.h"
#include "Views/Dashboard/ActiveProductionOrdersCard.h"
#include "Views/Dashboard/CollapsibleHeader.h"
#include "Views/Dashboard/DashboardRows.h"
#include "Views/Dashboard/DashboardSettings.h"
#include "Views/Dashboard/DashboardView.h"
#include "Views/Dashboard/DensitySwitch.h"
#include "Views/Dashboard/ProductionOrderRowList.h"
#include "Views/Dashboard/RecentWorkOrderRow.h"
#include "Views/Dashboard/RecentWorkOrdersCard.h"
#include "Views/Dashboard/ReorderAlertList.h"
#include "Views/Dashboard/ReorderAlertsCard.h"
#include "Views/Dashboard/StatCardView.h"
#include "Views/Dashboard/StatGridLayout.h"
#include "Views/Navigation/ContentRouter.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Production/ProductionOrderFormView.h"
#include "Views/Production/ProductionOrderListView.h"
#include "Views/Production/ProductionView.h"
#include "Views/Shared/FittingLabel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderListView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using GuiTestSupport::waitUntil;

namespace {

DynamicColor fixedColor(const QColor& color)
{
    return DynamicColor(color, color);
}

QDateTime dashboardDay(int day)
{
    return QDateTime(QDate(2025, 3, day), QTime(9, 0));
}

class DashboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings are stored outside the fixture and outlast a view, so a fold or density
        // left by one test would change the layout the next one starts from. Without a stored
        // value the dashboard is compact and its cards are expanded.
        for (const Setting<bool>* setting :
             {&DashboardSettings::comfortableView(), &DashboardSettings::reorderExpanded(),
              &DashboardSettings::productionExpanded(), &DashboardSettings::workOrdersExpanded()})
            setting->remove();
    }
    void TearDown() override
    {
        // The pending records sit in a shared object that outlives the test. A test that stops
        // before the target screen takes them would pass them on to the next one.
        DashboardNavigation::shared().takePendingProductionOrder();
        DashboardNavigation::shared().takePendingWorkOrder();
    }

    ModelContext& context() { return store.context(); }
    DashboardServices services() { return {&sync, &email, &toasts, nullptr}; }
    std::unique_ptr<DashboardView> open()
    {
        auto view = std::make_unique<DashboardView>(context(), selection, services());
        view->resize(1200, 800);
        view->show();
        return view;
    }
    QBInventoryItem* item(const QString& name, qint64 quantity, const QString& cost, qint64 reorderPoint = 0,
                          qint64 reorderQuantity = 0)
    {
        return context().create<QBInventoryItem>(name, name.toUpper(), quantity, *Decimal::fromString(cost),
                                                 reorderPoint, reorderQuantity);
    }
    QBProductionOrder* productionOrder(const QString& number, const QString& status, int submittedDay)
    {
        auto* order = context().create<QBProductionOrder>(number);
        order->setStatusRaw(status);
        order->setDateSubmitted(dashboardDay(submittedDay));
        return order;
    }
    // The address is optional because two cases differ: nullopt means that none was set, while an
    // empty QString is an address that is set and empty. The envelope test relies on this.
    QBWorkOrder* workOrder(const QString& title, int createdDay, std::optional<QString> email = std::nullopt)
    {
        auto* made = context().create<QBWorkOrder>(title);
        made->setCreatedAt(dashboardDay(createdDay));
        made->setCustomerEmail(email);
        return made;
    }
    // The save comes first so that the turn of the event loop can deliver what it queued. A failed
    // save returns from this helper alone, and the calling test goes on.
    void settle()
    {
        ASSERT_TRUE(context().save().ok());
        QCoreApplication::processEvents();
    }

    DefaultLocale locale{QStringLiteral("en_US")};
    TempStore store;
    DestinationSelection selection;
    SyncManager sync;
    RecordingEmailSender email;
    ToastManager toasts;
};

}

// The second card adds up quantity times cost over live items: 3 x 2.50 + 10 x 0.10 + 5 x 0 =
// 8.50. Gone would add 99000, so a deleted record that slipped in would be plain to see.
TEST_F(DashboardTest, FiguresCountLiveRecordsOnly)
{
    item(QStringLiteral("Bolt"), 3, QStringLiteral("2.50"));
    item(QStringLiteral("Washer"), 10, QStringLiteral("0.10"));
    item(QStringLiteral("Gone"), 1000, QStringLiteral("99"), 5, 5)->markDeleted();
    // Low because its quantity of 5 is at the reorder point of 5, yet with a reorder quantity of 0
    // it raises no alert. Hence a low stock count of 1 beside an alert count of 0.
    item(QStringLiteral("Spring"), 5, QStringLiteral("0"), 5, 0);
    for (const QString& status : {QStringLiteral("pending"), QStringLiteral("in_progress"), QStringLiteral("completed"),
                                  QStringLiteral("cancelled"), QStringLiteral("on_hold")})
        context().create<QBWorkOrder>(status)->setStatusRaw(status);
    context().create<QBWorkOrder>(QStringLiteral("deleted"))->markDeleted();
    productionOrder(QStringLiteral("PO-1"), QStringLiteral("Completed"), 1);
    // The spelling of the status decides: Canceled drops out of the active list as Completed does,
    // while Cancelled stays in it. The list runs from the latest submitted day back, so PO-4 comes
    // before PO-3.
    productionOrder(QStringLiteral("PO-2"), QStringLiteral("Canceled"), 2);
    QBProductionOrder* cancelled = productionOrder(QStringLiteral("PO-3"), QStringLiteral("Cancelled"), 3);
    QBProductionOrder* running = productionOrder(QStringLiteral("PO-4"), QStringLiteral("In Progress"), 4);
    productionOrder(QStringLiteral("PO-5"), QStringLiteral("In Progress"), 5)->markDeleted();
    settle();

    DashboardModel model(context(), selection, services());
    const QList<DashboardModel::StatCard> cards = model.statCards();
    ASSERT_EQ(cards.size(), 4);
    const DynamicColor primary = AppTheme::textPrimary();
    const DynamicColor accent = fixedColor(AppTheme::accent());
    EXPECT_EQ(cards[0].title, u"Total Items");
    EXPECT_EQ(cards[0].value, u"3");
    EXPECT_EQ(cards[1].value, u"$8.50");
    EXPECT_EQ(cards[1].valueColor, primary);
    EXPECT_EQ(cards[2].title, u"Low Stock");
    EXPECT_EQ(cards[2].value, u"1") << "the spring, at its reorder point";
    EXPECT_EQ(cards[2].valueColor, fixedColor(AppTheme::danger()));
    EXPECT_EQ(cards[2].iconColor, fixedColor(AppTheme::danger()));
    EXPECT_EQ(cards[3].title, u"Active Orders");
    EXPECT_EQ(cards[3].value, u"3") << "pending, in progress and the unknown status";
    EXPECT_EQ(cards[3].valueColor, fixedColor(AppTheme::info()));
    EXPECT_EQ(model.reorderAlertCount(), 0) << "nothing to reorder without a reorder quantity";
    EXPECT_EQ(model.figures().activeProductionOrders, (QList<QBProductionOrder*>{running, cancelled}));

    // With nothing to count, the low stock value falls back to the primary text color and the last
    // two icons to the accent. The warning colors above therefore come from the counts.
    TempStore empty;
    DashboardModel nothing(empty.context(), selection, services());
    const QList<DashboardModel::StatCard> none = nothing.statCards();
    EXPECT_EQ(none[1].value, u"$0.00");
    EXPECT_EQ(none[2].valueColor, primary);
    EXPECT_EQ(none[2].iconColor, accent);
    EXPECT_EQ(none[3].iconColor, accent);
}

TEST_F(DashboardTest, ReorderAlertsAreLowStockItemsWithAQuantityToOrder)
{
    QList<QBInventoryItem*> listed;
    listed.append(item(QStringLiteral("At point"), 10, QStringLiteral("1"), 10, 50));
    item(QStringLiteral("One above"), 11, QStringLiteral("1"), 10, 50);
    // A reorder point of 0 turns the check off, so this item is not low even with none in stock.
    // Otherwise the low stock count below would be 4.
    item(QStringLiteral("No point"), 0, QStringLiteral("1"), 0, 50);
    item(QStringLiteral("No quantity"), 1, QStringLiteral("1"), 10, 0);
    listed.append(item(QStringLiteral("Below zero"), -2, QStringLiteral("1"), 1, 5));
    settle();

    DashboardModel model(context(), selection, services());
    ASSERT_EQ(model.reorderAlertCount(), 2);
    EXPECT_EQ(model.reorderAlertItem(0), listed[0]);
    EXPECT_EQ(model.reorderAlertItem(1), listed[1]);
    // The low items are At point (10 against 10), No quantity (1 against 10) and Below zero (-2
    // against 1). No quantity has nothing to order, which leaves two alerts.
    EXPECT_EQ(model.figures().lowStockCount, 3);

    QBInventoryItem* bolt = item(QStringLiteral("Bolt M4"), 3, QStringLiteral("1"), 10, 50);
    const DashboardRows::ReorderAlert row = DashboardRows::reorderAlert(*bolt);
    EXPECT_EQ(row.quantity, u"Qty: 3");
    EXPECT_EQ(row.reorderPoint, u"/ 10");
    EXPECT_EQ(row.reorderQuantity, u"Order 50");
    bolt->setUnitOfMeasure(QStringLiteral("kg"));
    bolt->setUnitsPerPackage(12);
    EXPECT_EQ(DashboardRows::reorderAlert(*bolt).quantity, u"Qty: 3 kg/12");
    EXPECT_EQ(DashboardRows::reorderCount(1), u"1 items") << "the header's count has no singular";
}

TEST_F(DashboardTest, FiguresWaitForTheirMomentsWhileRowsFollowTheirRecords)
{
    QBInventoryItem* bolt = item(QStringLiteral("Bolt"), 3, QStringLiteral("2.50"));
    settle();
    auto view = open();
    DashboardModel& model = view->model();
    QSignalSpy recomputed(&model, &DashboardModel::statsChanged);
    EXPECT_EQ(view->statCards()[1]->value(), u"$7.50");

    // The value is now 4 x 2.50 = 10.00, but a saved edit does not trigger a recompute, so the
    // card goes on showing 3 x 2.50.
    bolt->setQuantity(4);
    settle();
    EXPECT_EQ(view->statCards()[1]->value(), u"$7.50") << "an edit alone changes no figure";
    EXPECT_EQ(recomputed.count(), 0);

    // Taking the hold counts as a sync that starts, and releasing it as one that ends. The new
    // figure must be there directly after the release, with no turn of the event loop in between.
    SyncHold hold = sync.takeHold();
    QCoreApplication::processEvents();
    EXPECT_EQ(recomputed.count(), 0) << "a sync that starts changes nothing";
    hold.release();
    EXPECT_EQ(view->statCards()[1]->value(), u"$10.00") << "recomputed once the sync ended";

    // This edit alone would leave the figure as it was. The insert on the next line sets off the
    // recompute, which picks up the edit too: 5 x 2.50 + 1 x 1 = 13.50. Neither change is saved,
    // so settle is not used here.
    bolt->setQuantity(5);
    item(QStringLiteral("Nut"), 1, QStringLiteral("1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->statCards()[0]->value(), u"2") << "an unsaved insert counts as fetch sees it";
    EXPECT_EQ(view->statCards()[1]->value(), u"$13.50");

    context().create<QBWorkOrder>(QStringLiteral("Hinge"))->setCreatedAt(dashboardDay(1));
    settle();
    EXPECT_EQ(view->statCards()[3]->value(), u"1");
    EXPECT_EQ(view->recentWorkOrdersCard()->rows().size(), 1);
    // This change is not saved either, and no insert or sync comes with it. The row must still
    // take the new title after one turn of the event loop.
    view->model().recentWorkOrders().first()->setTitle(QStringLiteral("Door hinge"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->recentWorkOrdersCard()->rows().first()->titleLabel()->text(), u"Door hinge")
        << "the newest work orders follow their records at once";
}

TEST_F(DashboardTest, DensityAndFoldsAreStoredChoices)
{
    // The reorder and production cards are hidden while they have nothing to list, so each needs a
    // record before its fold can be tested.
    item(QStringLiteral("Low"), 1, QStringLiteral("1"), 5, 10);
    productionOrder(QStringLiteral("PO-1"), QStringLiteral("In Progress"), 1);
    settle();
    auto view = open();
    const QList<StatCardView*>& cards = view->statCards();
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards[0]->shownTitle(), u"TOTAL ITEMS");
    EXPECT_EQ(view->densitySwitch()->symbol(), u"rectangle.grid.2x2");
    EXPECT_EQ(view->densitySwitch()->toolTip(), u"Switch to comfortable view");
    for (StatCardView* card : cards) {
        EXPECT_EQ(card->y(), cards[0]->y()) << "four cards in one row";
        EXPECT_NEAR(card->width(), cards[0]->width(), 1);
    }
    for (DashboardCard* card : std::initializer_list<DashboardCard*>{
             view->reorderAlertsCard(), view->activeProductionOrdersCard(), view->recentWorkOrdersCard()}) {
        EXPECT_TRUE(card->isVisible());
        EXPECT_TRUE(card->isExpanded());
        EXPECT_TRUE(card->body()->isVisible());
    }
    const int compactRow = view->reorderAlertsCard()->rows()->rowRect(0).height();

    QTest::mouseClick(view->densitySwitch(), Qt::LeftButton);
    EXPECT_TRUE(DashboardSettings::comfortableView().value());
    EXPECT_EQ(view->densitySwitch()->symbol(), u"rectangle.grid.1x2");
    EXPECT_EQ(view->densitySwitch()->toolTip(), u"Switch to compact view");
    EXPECT_EQ(view->reorderAlertsCard()->rows()->rowRect(0).height(), compactRow + 16) << "12 points above and below";
    // columnCount works without a view, so widths can be tried directly. The second argument is
    // true for the comfortable layout, where 500 points give two columns instead of the four of
    // the compact one.
    EXPECT_EQ(StatGridLayout::columnCount(500, true), 2);
    EXPECT_EQ(StatGridLayout::columnCount(500, false), 4);
    EXPECT_EQ(StatGridLayout::columnCount(1104, true), 5);

    // With the view gone, the stored setting is what carries the chosen density over to the next
    // one. cards refers to a list of the old view, so it must not be read after this.
    view.reset();
    auto again = open();
    // The grid gets what the two margins and the scroll bar leave over, so adding them to 500
    // gives it the width tried above.
    again->resize(500 + 2 * DashboardView::kMargin + again->scrollArea()->verticalScrollBar()->sizeHint().width(), 800);
    ASSERT_TRUE(waitUntil([&] { return again->statCards()[1]->y() == again->statCards()[0]->y()
                                       && again->statCards()[2]->y() > again->statCards()[0]->y(); }))
        << "two columns in a 500-point grid, still after a restart";
    EXPECT_EQ(again->statCards()[3]->y(), again->statCards()[2]->y());

    QTest::mouseClick(again->reorderAlertsCard()->header(), Qt::LeftButton);
    // Reads the stored key itself with true as the fallback, so the check fails if the fold was
    // never written.
    EXPECT_FALSE(UserDefaults::store().value(QStringLiteral("dashboard.reorderExpanded"), true).toBool());
    EXPECT_FALSE(again->reorderAlertsCard()->body()->isVisible());
    EXPECT_EQ(again->reorderAlertsCard()->header()->count(), u"1 items") << "a folded card keeps its count";
    ASSERT_TRUE(waitUntil([&] { return again->reorderAlertsCard()->header()->chevronAngle() == 0; }));
    again.reset();
    EXPECT_FALSE(open()->reorderAlertsCard()->isExpanded());
}

TEST_F(DashboardTest, ProductionRowsSayWhatTheOrderIs)
{
    context().create<QBProgressTag>(QStringLiteral("Waiting"), QStringLiteral("10B981"));
    // Same name, other color. The lookup has to settle on the tag created first, or PO-2 would
    // come out black.
    context().create<QBProgressTag>(QStringLiteral("Waiting"), QStringLiteral("000000"));
    auto* customer = context().create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    QBProductionOrder* stock = productionOrder(QStringLiteral("PO-1"), QStringLiteral("Odd status"), 1);
    // The order type is left at its default, and the type decides the party, not the link. PO-2 is
    // the reverse: a customer order with no customer linked.
    stock->setCustomer(customer);
    stock->setIsTBD(true);
    stock->setDateDue(dashboardDay(1));
    // Pieces are the sum of the line quantities, 1 + 2 = 3, and not the number of lines, which is
    // 2.
    for (qint64 quantity : {1, 2}) {
        auto* line = context().create<QBProductionOrderItem>(quantity);
        line->setProductionOrder(stock);
    }
    QBProductionOrder* nobody = productionOrder(QStringLiteral("PO-2"), QStringLiteral("Waiting"), 2);
    nobody->setOrderTypeRaw(QStringLiteral("customer"));
    nobody->setIsTBD(false);
    nobody->setDateDue(dashboardDay(10));
    context().create<QBProductionOrderItem>(1)->setProductionOrder(nobody);
    settle();

    DashboardModel model(context(), selection, services());
    // The current time is passed in, so the result does not depend on the day the test runs. PO-2
    // is due on day 10: seen from day 11 it gets the danger tone, from day 9 the secondary one.
    const QDateTime now = dashboardDay(11);
    const DashboardRows::ProductionOrder first = DashboardRows::productionOrder(*stock, model.progressTags(), now);
    EXPECT_EQ(first.statusColor, QColor(QStringLiteral("#6B7280")));
    EXPECT_EQ(first.status, u"Odd status");
    EXPECT_EQ(first.party, u"Stock Order") << "even with a customer linked";
    EXPECT_EQ(first.pieces, u"3 items");
    EXPECT_EQ(first.due, u"Due: TBD") << "though its due day has passed";
    EXPECT_EQ(first.dueTone, DashboardRows::DueTone::Tertiary);

    const DashboardRows::ProductionOrder second = DashboardRows::productionOrder(*nobody, model.progressTags(), now);
    EXPECT_EQ(second.statusColor, QColor(QStringLiteral("#10B981"))) << "the first of two tags of one name";
    EXPECT_EQ(second.party, u"No Customer");
    EXPECT_EQ(second.pieces, u"1 item");
    EXPECT_EQ(second.due, u"Due: Mar 10, 2025");
    EXPECT_EQ(second.dueTone, DashboardRows::DueTone::Danger);
    EXPECT_EQ(DashboardRows::productionOrder(*nobody, model.progressTags(), dashboardDay(9)).dueTone,
              DashboardRows::DueTone::Secondary);
}

TEST_F(DashboardTest, OnlyRowsInViewAreDrawn)
{
    // None in stock against a reorder point of 2 puts each part into the alert list, which makes
    // far more rows than a window 800 pixels high can show.
    for (int i = 0; i < 400; ++i)
        item(QStringLiteral("Part %1").arg(i), 0, QStringLiteral("1"), 2, 10);
    settle();
    auto view = open();
    ReorderAlertList* rows = view->reorderAlertsCard()->rows();
    ASSERT_EQ(rows->rowCount(), 400);
    // Waits for the first paint, because a count of 0 would also pass the check for fewer than 30.
    ASSERT_TRUE(waitUntil([&] { return rows->paintedRowCount() > 0; }));
    EXPECT_LT(rows->paintedRowCount(), 30);
    // The rectangle is in the list's own coordinates while the bar scrolls the whole page, so this
    // does not put row 300 exactly at the top. It is precise enough to move far down the list.
    view->scrollArea()->verticalScrollBar()->setValue(rows->rowRect(300).top());
    ASSERT_TRUE(waitUntil([&] { return rows->paintedRowCount() > 0 && rows->paintedRowCount() < 30; }));
}

TEST_F(DashboardTest, RecentWorkOrdersAreTheFiveNewest)
{
    {
        // This view lives in its own block, so it is gone before the records are created. With an
        // empty store the work order card stays and shows a message, while the other two cards
        // hide.
        auto view = open();
        RecentWorkOrdersCard* card = view->recentWorkOrdersCard();
        EXPECT_TRUE(card->isVisible());
        ASSERT_TRUE(card->emptyMessage());
        EXPECT_EQ(card->emptyMessage()->text(), u"No work orders yet.");
        EXPECT_FALSE(card->header()->count());
        EXPECT_FALSE(view->reorderAlertsCard()->isVisible());
        EXPECT_FALSE(view->activeProductionOrdersCard()->isVisible());
    }
    for (int day = 1; day <= 7; ++day)
        workOrder(QStringLiteral("Job %1").arg(day), day);
    workOrder(QStringLiteral("Deleted"), 20)->markDeleted();
    QBWorkOrder* named = workOrder(QStringLiteral("Named"), 8);
    // A name that is set but empty, unlike the jobs, whose name was never set. This row gets an
    // empty label, theirs get none.
    named->setCustomerName(QString());
    settle();

    auto view = open();
    RecentWorkOrdersCard* card = view->recentWorkOrdersCard();
    EXPECT_FALSE(card->emptyMessage());
    // Counts the rows shown, not the eight live work orders in the store.
    EXPECT_EQ(card->header()->count(), u"5");
    QStringList titles;
    for (RecentWorkOrderRow* row : card->rows())
        titles.append(row->titleLabel()->text());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Named"), QStringLiteral("Job 7"), QStringLiteral("Job 6"),
                                   QStringLiteral("Job 5"), QStringLiteral("Job 4")}));
    ASSERT_TRUE(card->rows().first()->customerLabel()) << "an empty customer name keeps its line";
    EXPECT_EQ(card->rows().first()->customerLabel()->text(), u"");
    EXPECT_FALSE(card->rows()[1]->customerLabel());
    EXPECT_EQ(card->rows()[1]->createdLabel()->text(), u"Mar 7, 2025");
    EXPECT_EQ(card->rows()[1]->statusBadge()->status(), WorkOrderStatus::Pending);
}

TEST_F(DashboardTest, EnvelopeSendsOnceWithoutLeavingAndSaysWhenItFailed)
{
    // The three work orders are created on days 3, 2 and 1, so they take rows 0, 1 and 2. They
    // cover an own address, an empty own address, and none at all with a customer's address to
    // fall back on.
    QBWorkOrder* own = workOrder(QStringLiteral("Own address"), 3, QStringLiteral("ada@example.com"));
    QBWorkOrder* emptyOwn = workOrder(QStringLiteral("Empty address"), 2, QString());
    auto* customer = context().create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    customer->setEmail(QStringLiteral("ada@example.com"));
    emptyOwn->setCustomer(customer);
    workOrder(QStringLiteral("Customer address"), 1)->setCustomer(customer);
    settle();

    // Keeps the e-mail under way long enough to check the disabled button and a second attempt. It
    // is declared before the view so that it outlives it.
    SlowEmailSender slow;
    DashboardView view(context(), selection, {&sync, &slow, &toasts, nullptr});
    view.resize(1200, 800);
    view.show();
    const QList<RecentWorkOrderRow*>& rows = view.recentWorkOrdersCard()->rows();
    ASSERT_EQ(rows.size(), 3);
    ASSERT_TRUE(rows[0]->emailButton());
    EXPECT_FALSE(rows[1]->emailButton()) << "an empty own address wins over the customer's";
    EXPECT_TRUE(rows[2]->emailButton());
    EXPECT_EQ(rows[0]->emailButton()->toolTip(), u"Email work order");

    QTest::mouseClick(rows[0]->emailButton(), Qt::LeftButton);
    EXPECT_FALSE(view.recentWorkOrdersCard()->rows()[0]->emailButton()->isEnabled()) << "while it is on its way";
    // A disabled button takes no click, so the second attempt goes straight to the model, which
    // has to refuse it while the first is under way.
    view.model().emailWorkOrder(*own);
    EXPECT_EQ(slow.functions, QList<EmailFunction>{EmailFunction::WorkOrderEmail}) << "one e-mail, not two";
    EXPECT_EQ(selection.destination(), SidebarDestination::Dashboard) << "the row's click did not fire";
    EXPECT_EQ(DashboardNavigation::shared().pendingWorkOrder(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return view.recentWorkOrdersCard()->rows()[0]->emailButton()->isEnabled(); }));
    EXPECT_FALSE(toasts.currentToast()) << "a sent e-mail shows nothing";

    // This model uses the shared service and the same toasts. None was showing before, so the
    // toast waited for comes from this attempt.
    DashboardModel landed(context(), selection, {&sync, &EmailService::shared(), &toasts, nullptr});
    landed.emailWorkOrder(*own);
    ASSERT_TRUE(waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->message, u"Email failed: Could not open mail program");
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
}

TEST_F(DashboardTest, RowsOpenTheirRecordInTheirArea)
{
    productionOrder(QStringLiteral("PO-7"), QStringLiteral("In Progress"), 1);
    QBWorkOrder* job = workOrder(QStringLiteral("Fix amp"), 1, QStringLiteral("ada@example.com"));
    settle();
    ContentRouter router(selection, context());
    router.resize(1200, 800);
    router.show();
    auto* dashboard = qobject_cast<DashboardView*>(router.currentScreen());
    ASSERT_TRUE(dashboard);
    ProductionOrderRowList* rows = dashboard->activeProductionOrdersCard()->rows();
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(0).center() + QPoint(rows->width() / 3, 0));
    auto* production = qobject_cast<ProductionView*>(router.currentScreen());
    ASSERT_TRUE(production);
    // The area changes within the click, while the form may open later. By then the list must have
    // taken the pending order, so that it does not open again on a later visit.
    ASSERT_TRUE(waitUntil([&] { return production->ordersList()->editForm(); }));
    EXPECT_EQ(production->ordersList()->editForm()->windowTitle(), u"Edit Order");
    EXPECT_EQ(DashboardNavigation::shared().pendingProductionOrder(), nullptr);
    production->ordersList()->editForm()->reject();

    selection.setDestination(SidebarDestination::Dashboard);
    dashboard = qobject_cast<DashboardView*>(router.currentScreen());
    ASSERT_TRUE(dashboard);
    RecentWorkOrderRow* row = dashboard->recentWorkOrdersCard()->rows().first();
    // The event goes to the row itself, at the spot of the date label. That keeps it clear of the
    // envelope, which this row has because the job has an address.
    QTest::mouseClick(row, Qt::LeftButton, {}, row->createdLabel()->geometry().center());
    auto* workOrders = qobject_cast<WorkOrderListView*>(router.currentScreen());
    ASSERT_TRUE(workOrders);
    ASSERT_TRUE(waitUntil([&] { return workOrders->detailSheet(); }));
    EXPECT_EQ(workOrders->model().selectedWorkOrder(), job);
    workOrders->detailSheet()->close();
}

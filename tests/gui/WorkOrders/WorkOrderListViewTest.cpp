#include "GuiTestSupport.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Services/Email/EmailService.h"
#include "Theme/AppTheme.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/WorkOrders/CompletionEmailSheet.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderCardList.h"
#include "Views/WorkOrders/WorkOrderCardView.h"
#include "Views/WorkOrders/WorkOrderColumnView.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderListView.h"
#include "Views/WorkOrders/WorkOrderMenus.h"
#include "Views/WorkOrders/WorkOrderTableModel.h"
#include "Views/WorkOrders/WorkOrderTableView.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WorkOrderListViewTest : public ::testing::Test {
protected:
    QBWorkOrder* detailed()
    {
        auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
        QList<ChecklistItem> checklist;
        for (int i = 0; i < 5; ++i)
            checklist.append(ChecklistItem(u"Step %1"_s.arg(i), i < 2));
        workOrder->setChecklistStatus(checklist);
        workOrder->setHeaderText(u""_s);
        workOrder->setSignatureData(QByteArray("png"));
        workOrder->setQuantity(3);
        EXPECT_TRUE(store.context().save());
        return workOrder;
    }
    WorkOrderListView& open()
    {
        view = std::make_unique<WorkOrderListView>(store.context(), email, csv);
        view->resize(1400, 900);
        view->show();
        return *view;
    }

    TempStore store;
    RecordingEmailSender email;
    FakeWorkOrderCsv csv;
    std::unique_ptr<WorkOrderListView> view;
};

TEST_F(WorkOrderListViewTest, CardsShowTheirDetailsAndEmptyColumnsSayNoOrders)
{
    QBWorkOrder* workOrder = detailed();
    WorkOrderListView& screen = open();
    WorkOrderColumnView* pending = screen.columns().at(0);
    ASSERT_EQ(pending->countText(), u"1"_s);
    for (WorkOrderColumnView* other : screen.columns().mid(1)) {
        EXPECT_EQ(other->countText(), u"0"_s);
        EXPECT_TRUE(other->showsEmptyText());
    }
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !pending->cardList()->visibleCards().isEmpty(); }));
    WorkOrderCardView* card = pending->cardList()->visibleCards().first();
    EXPECT_EQ(card->workOrder(), workOrder);
    EXPECT_EQ(card->detailTexts(), (QStringList{u"Customer: N/A"_s, u"Qty: 3"_s, u"Checklist: 2/5 complete"_s,
                                                u"Has terms"_s, u"Signed"_s}));
    EXPECT_TRUE(card->emailButton()->isHidden());
}

TEST_F(WorkOrderListViewTest, TheTableShowsPlaceholdersProgressAndNoEnvelopeWithoutAnAddress)
{
    detailed();
    WorkOrderListView& screen = open();
    screen.model().setViewMode(WorkOrderViewMode::List);
    EXPECT_EQ(screen.content()->currentWidget(), screen.table());
    WorkOrderTableModel* rows = screen.table()->tableModel();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->columnCount(), 7);
    EXPECT_EQ(rows->index(0, WorkOrderTableModel::Customer).data().toString(), u"-"_s);
    EXPECT_EQ(rows->index(0, WorkOrderTableModel::DueDate).data().toString(), u"-"_s);
    EXPECT_EQ(rows->index(0, WorkOrderTableModel::Checklist).data().toString(), u"2/5"_s);
    QBWorkOrder* workOrder = screen.model().filteredWorkOrders().first();
    EXPECT_EQ(WorkOrderTableView::actionIcons(*workOrder),
              (QStringList{u"eye"_s, u"pencil"_s, u"printer"_s, u"trash"_s}));
    workOrder->setCustomerEmail(u"a@b.co"_s);
    EXPECT_EQ(WorkOrderTableView::actionIcons(*workOrder).at(2), u"envelope"_s);
}

TEST_F(WorkOrderListViewTest, ARowsButtonActsOnlyOnTheRowItWasPressedAndReleasedOn)
{
    for (const QString& title : {u"Amp"_s, u"Bass"_s, u"Cab"_s})
        store.context().create<QBWorkOrder>(title);
    ASSERT_TRUE(store.context().save());
    WorkOrderListView& screen = open();
    screen.model().setViewMode(WorkOrderViewMode::List);
    QCoreApplication::processEvents();
    WorkOrderTableView* table = screen.table();
    const auto trashOf = [&](int row) {
        const QModelIndex index = table->tableModel()->index(row, WorkOrderTableModel::Actions);
        const QRect cell = table->visualRect(index);
        QBWorkOrder* workOrder = screen.model().filteredWorkOrders().at(row);
        int x = 0;
        while (x < cell.width() && WorkOrderTableView::actionAt(*workOrder, x) != u"trash"_s)
            ++x;
        return QPoint(cell.left() + x + 2, cell.center().y());
    };

    // The press selects the row and brings the bulk bar before the release.
    QBWorkOrder* second = screen.model().filteredWorkOrders().at(1);
    const QPoint pointer = table->viewport()->mapToGlobal(trashOf(1));
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, trashOf(1));
    QCoreApplication::processEvents();
    ASSERT_FALSE(screen.bulkBar()->isHidden());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, table->viewport()->mapFromGlobal(pointer));
    EXPECT_EQ(screen.model().workOrderToDelete(), second);
    screen.model().setWorkOrderToDelete(nullptr);

    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, trashOf(0));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, trashOf(2));
    EXPECT_EQ(screen.model().workOrderToDelete(), nullptr) << "released on another row";

    // A press on a status badge opens its menu on release; it selects nothing.
    table->clearSelection();
    const QRect status = table->visualRect(table->tableModel()->index(2, WorkOrderTableModel::Status));
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, QPoint(status.left() + 14, status.center().y()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    const QRect title = table->visualRect(table->tableModel()->index(2, WorkOrderTableModel::Title));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, title.center());
}

// The pixels of a picture that differ from its background.
int inkOf(const QImage& picture, const QColor& background)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                    + std::abs(pixel.blue() - background.blue())
                > 30)
                ++ink;
        }
    }
    return ink;
}

TEST_F(WorkOrderListViewTest, TableCellsShowTheirTextAndBadgeOnce)
{
    QBWorkOrder* workOrder = detailed();
    workOrder->setCustomerName(u"Ann Lee"_s);
    ASSERT_TRUE(store.context().save());
    WorkOrderListView& screen = open();
    screen.model().setViewMode(WorkOrderViewMode::List);
    WorkOrderTableView* table = screen.table();
    const QImage shot = table->viewport()->grab().toImage();

    const QList<std::pair<int, QColor>> textColumns{
        {WorkOrderTableModel::Title, AppTheme::textPrimary().current()},
        {WorkOrderTableModel::Customer, AppTheme::textSecondary().current()},
        {WorkOrderTableModel::Qty, AppTheme::textPrimary().current()},
    };
    for (const auto& [column, color] : textColumns) {
        const QModelIndex index = table->model()->index(0, column);
        const QRect cell = table->visualRect(index);
        const QImage painted = shot.copy(cell);
        const QColor background = GuiTestSupport::dominantColor(painted);
        QImage single(cell.size(), QImage::Format_ARGB32);
        single.fill(background);
        QPainter painter(&single);
        painter.setPen(color);
        const QVariant font = index.data(Qt::FontRole);
        painter.setFont(font.isValid() ? font.value<QFont>() : table->font());
        painter.drawText(single.rect().adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         index.data().toString());
        painter.end();
        const int once = inkOf(single, background);
        ASSERT_GT(once, 0);
        EXPECT_NEAR(inkOf(painted, background), once, once / 10) << index.data().toString().toStdString();
    }

    const QRect statusCell = table->visualRect(table->model()->index(0, WorkOrderTableModel::Status));
    const QImage badge = shot.copy(statusCell);
    const QColor background = GuiTestSupport::dominantColor(badge);
    QImage single(statusCell.size(), QImage::Format_ARGB32);
    single.fill(background);
    QPainter painter(&single);
    StatusBadge::paint(painter, QPoint(0, 0), workOrder->status());
    painter.end();
    EXPECT_NEAR(inkOf(badge, background), inkOf(single, background), inkOf(single, background) / 20);

    // Selected, the row takes the selection's colour but the badge keeps its own ground.
    screen.model().setTableSelection({workOrder->persistentModelID()});
    const QImage selectedShot = table->viewport()->grab().toImage();
    const QSize badgeSize = StatusBadge::badgeSize(workOrder->status());
    const QRect inside(statusCell.left() + 6 + 4, statusCell.center().y() - badgeSize.height() / 2 + 4,
                       badgeSize.width() - 8, badgeSize.height() - 8);
    EXPECT_NE(GuiTestSupport::dominantColor(selectedShot.copy(statusCell)), background);
    EXPECT_EQ(selectedShot.copy(inside), shot.copy(inside));
}

TEST_F(WorkOrderListViewTest, EveryEmailActionShowsTheServicesResultInOneToast)
{
    QBWorkOrder* workOrder = detailed();
    workOrder->setCustomerEmail(u"ann@example.com"_s);
    ASSERT_TRUE(store.context().save());
    WorkOrderListView screen(store.context(), EmailService::shared(), csv);
    screen.resize(1400, 900);
    screen.show();
    WorkOrderCardList* cards = screen.columns().at(0)->cardList();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !cards->visibleCards().isEmpty(); }));
    WorkOrderTableView* table = screen.table();

    const QList<std::pair<const char*, std::function<void()>>> actions{
        {"card", [&] { cards->visibleCards().first()->emailButton()->click(); }},
        {"menu",
         [&] {
             QMenu menu;
             WorkOrderMenus::addContextEntries(menu, screen.model(), *workOrder);
             for (QAction* entry : menu.actions()) {
                 if (entry->text() == u"Email"_s)
                     entry->trigger();
             }
         }},
        {"table",
         [&] {
             screen.model().setViewMode(WorkOrderViewMode::List);
             // The table takes its place under the bulk bar's before a click can reach it.
             QCoreApplication::processEvents();
             const QRect cell = table->visualRect(table->model()->index(0, WorkOrderTableModel::Actions));
             int x = 0;
             while (x < cell.width() && WorkOrderTableView::actionAt(*workOrder, x) != u"envelope"_s)
                 ++x;
             QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + x + 2, cell.center().y()));
         }},
    };
    ToastManager& toasts = ToastManager::shared();
    const ToastMessage failed{u"Email failed: Could not open mail program"_s,
                              u"checkmark.circle.fill"_s, ToastStyle::Error};
    for (const auto& [name, act] : actions) {
        toasts.show(u"Before"_s, QString(), ToastStyle::Info);
        act();
        EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return toasts.currentToast() == failed; })) << name;
    }
}

TEST_F(WorkOrderListViewTest, StatusFilterWithNothingShowsItsEmptyTitleInBothViews)
{
    detailed();
    WorkOrderListView& screen = open();
    screen.model().setStatusFilter(WorkOrderStatus::Cancelled);
    ASSERT_TRUE(screen.emptyState());
    EXPECT_EQ(screen.emptyState()->findChild<QLabel*>(u"emptyStateTitle"_s)->text(), u"No Cancelled Orders"_s);
    screen.model().setViewMode(WorkOrderViewMode::List);
    ASSERT_TRUE(screen.emptyState());
    EXPECT_EQ(screen.content()->currentWidget(), screen.emptyState());
    EXPECT_EQ(screen.emptyState()->findChild<QLabel*>(u"emptyStateTitle"_s)->text(), u"No Cancelled Orders"_s);
}

TEST_F(WorkOrderListViewTest, TemplatesDecideThePickerAndTheCreateMenu)
{
    detailed();
    WorkOrderListView& screen = open();
    EXPECT_TRUE(screen.templatePicker()->isHidden());
    EXPECT_EQ(screen.createButton()->menu(), nullptr);
    screen.createButton()->click();
    EXPECT_TRUE(screen.model().showingAddSheet());

    store.context().create<QBWorkOrderTemplate>(u"Bench Repair"_s);
    ASSERT_TRUE(store.context().save());
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return screen.createButton()->menu() != nullptr; }));
    EXPECT_FALSE(screen.templatePicker()->isHidden());
    EXPECT_EQ(screen.createButton()->menu()->actions().first()->text(), u"Blank Work Order"_s);
}

TEST_F(WorkOrderListViewTest, ADashboardRequestIsTakenWhenShownAndItsCardOutlined)
{
    QBWorkOrder* workOrder = detailed();
    DashboardNavigation::shared().setPendingWorkOrder(workOrder);
    WorkOrderListView& screen = open();
    EXPECT_EQ(screen.model().selectedWorkOrder(), workOrder);
    EXPECT_EQ(DashboardNavigation::shared().pendingWorkOrder(), nullptr);
    WorkOrderCardList* cards = screen.columns().first()->cardList();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !cards->visibleCards().isEmpty(); }));
    EXPECT_TRUE(cards->visibleCards().first()->isOutlined());
}

TEST_F(WorkOrderListViewTest, ContextMenuChangeStatusShowsNoToastAndCompletionOpensTheSheet)
{
    QBWorkOrder* workOrder = detailed();
    WorkOrderListView& screen = open();
    QSignalSpy toasts(&ToastManager::shared(), &ToastManager::currentToastChanged);
    QMenu menu;
    WorkOrderMenus::addContextEntries(menu, screen.model(), *workOrder);
    QStringList entries;
    for (QAction* action : menu.actions())
        entries.append(action->text());
    EXPECT_EQ(entries, (QStringList{u"View Details"_s, u"Edit"_s, u"Change Status"_s, u"Print"_s, u""_s,
                                    u"Delete"_s}));
    QMenu* statuses = menu.actions().at(2)->menu();
    ASSERT_TRUE(statuses);
    EXPECT_FALSE(statuses->actions().at(0)->isEnabled());
    statuses->actions().at(1)->trigger();
    EXPECT_EQ(workOrder->status(), WorkOrderStatus::InProgress);
    EXPECT_EQ(toasts.count(), 0);

    QMenu again;
    WorkOrderMenus::addContextEntries(again, screen.model(), *workOrder);
    again.actions().at(2)->menu()->actions().at(2)->trigger();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return screen.completionSheet() != nullptr; }));
    EXPECT_TRUE(email.calls.isEmpty());
    screen.completionSheet()->reject();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return screen.model().completionEmailWorkOrder() == nullptr; }));
}

}

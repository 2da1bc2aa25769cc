#include "GuiTestSupport.h"
#include "ProductionFixture.h"
#include "StoreFiles.h"

#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Platform/FixedClock.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Production/OrderStatusBadge.h"
#include "Views/Production/ProductionOrderCard.h"
#include "Views/Production/ProductionOrderCardList.h"
#include "Views/Production/ProductionOrderFormModel.h"
#include "Views/Production/ProductionOrderFormView.h"
#include "Views/Production/ProductionOrderLinesEditor.h"
#include "Views/Production/ProductionOrderListModel.h"
#include "Views/Production/ProductionOrderListView.h"
#include "Views/Production/ProductionView.h"
#include "Views/Production/StatusTagManagerView.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/EmptyStateView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 3, 4), QTime(15, 41), Qt::UTC);

class ProductionOrderListTest : public ::testing::Test {
protected:
    ProductionFixture fixture;
    ToastManager toasts;
    FixedClock clock{kNow};

    ModelContext& context() { return fixture.context(); }

    QBProductionOrder* order(const QString& number, const QString& status = u"Pending"_s)
    {
        auto* order = context().create<QBProductionOrder>(number);
        order->setStatusRaw(status);
        // Newer numbers are submitted later, so the list shows them first.
        order->setDateSubmitted(kNow.addSecs(number.right(4).toInt()));
        return order;
    }
    QBProductionOrderItem* line(QBProductionOrder* order, qint64 quantity, QBInventoryItem* item = nullptr)
    {
        auto* line = context().create<QBProductionOrderItem>(quantity);
        line->setInventoryItem(item);
        line->setProductionOrder(order);
        return line;
    }
    void seedTags()
    {
        for (auto& tag : QBProgressTag::defaultTags())
            context().insert(std::move(tag));
    }
    void save() { ASSERT_TRUE(context().save().ok()); }
    static QStringList numbers(const ProductionOrderListModel& model)
    {
        QStringList found;
        for (const QBProductionOrder* order : model.filteredOrders())
            found.append(order->orderNumber());
        return found;
    }
};

}

TEST_F(ProductionOrderListTest, OnlyExactlyCompletedOrCanceledOrdersAreHistory)
{
    order(u"PO-0001"_s, u"Completed"_s);
    order(u"PO-0002"_s, u"Canceled"_s);
    order(u"PO-0003"_s, u"completed"_s);
    order(u"PO-0004"_s, u"Cancelled"_s);
    order(u"PO-0005"_s, QString());
    order(u"PO-0006"_s, u"Completed "_s);
    order(u"PO-0007"_s)->markDeleted();
    save();
    ProductionOrderListModel active(context(), false, toasts);
    ProductionOrderListModel history(context(), true, toasts);
    EXPECT_EQ(numbers(active), (QStringList{u"PO-0006"_s, u"PO-0005"_s, u"PO-0004"_s, u"PO-0003"_s}));
    EXPECT_EQ(numbers(history), (QStringList{u"PO-0002"_s, u"PO-0001"_s}));

    history.setStatusFilter(u"Canceled"_s);
    EXPECT_EQ(numbers(history), QStringList{u"PO-0002"_s});
    active.setStatusFilter(u"completed"_s);
    EXPECT_EQ(numbers(active), QStringList{u"PO-0003"_s});
}

TEST_F(ProductionOrderListTest, TheStatusFiltersOfferTheirOwnOptions)
{
    seedTags();
    context().create<QBProgressTag>(u"Rush"_s, u"EF4444"_s);
    save();
    const auto titles = [](const ProductionOrderListModel& model) {
        QStringList found;
        for (const auto& option : model.statusOptions())
            found.append(option.title);
        return found;
    };
    ProductionOrderListModel history(context(), true, toasts);
    EXPECT_EQ(titles(history), (QStringList{u"All"_s, u"Completed"_s, u"Canceled"_s}));
    ProductionOrderListModel active(context(), false, toasts);
    EXPECT_EQ(titles(active),
              (QStringList{u"All Statuses"_s, u"In Progress"_s, u"Pending"_s, u"Rush"_s, u"Waiting on Parts"_s}));
    EXPECT_EQ(active.statusOptions().at(3).status, u"Rush"_s);
}

TEST_F(ProductionOrderListTest, SearchLooksInNumberCustomerAndNotesAsTyped)
{
    order(u"PO-0001"_s);
    order(u"PO-0012"_s);
    QBProductionOrder* forAcme = order(u"PO-0020"_s);
    QBCustomer* ann = fixture.customer(u"Ann"_s, u"Lee"_s);
    ann->setCompany(u"Acme Tools"_s);
    forAcme->setCustomer(ann);
    order(u"PO-0030"_s)->setCustomerName(u"Walk-in Wendy"_s);
    order(u"PO-0040"_s)->setNotes(u"Blue paint"_s);
    save();
    ProductionOrderListModel model(context(), false, toasts);
    const struct {
        QString search;
        QStringList found;
    } cases[] = {
        {u"po-00"_s, {u"PO-0040"_s, u"PO-0030"_s, u"PO-0020"_s, u"PO-0012"_s, u"PO-0001"_s}},
        {u"po-001"_s, {u"PO-0012"_s}},
        {u" PO"_s, {}},
        {u"acme"_s, {u"PO-0020"_s}},
        {u"WENDY"_s, {u"PO-0030"_s}},
        {u"paint"_s, {u"PO-0040"_s}},
    };
    for (const auto& c : cases) {
        model.setSearchText(c.search);
        EXPECT_EQ(numbers(model), c.found) << c.search.toStdString();
    }
}

TEST_F(ProductionOrderListTest, DeletingAsksThenSoftDeletesTheOrderAlone)
{
    QBProductionOrder* doomed = order(u"PO-0003"_s);
    QBProductionOrderItem* kept = line(doomed, 2);
    save();
    const QDateTime updated = doomed->updatedAt();
    clock.advance(60000);

    ProductionOrderListView view(context(), false, toasts);
    view.resize(800, 600);
    view.show();
    ProductionOrderCard* card = view.cardList()->visibleCards().value(0);
    ASSERT_TRUE(card);
    card->actionsMenu()->actions().last()->trigger();
    QMessageBox* alert = view.deleteAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), u"Are you sure you want to delete order \"PO-0003\"?"_s);
    EXPECT_EQ(alert->windowTitle(), u"Delete Production Order"_s);

    StoreFiles::failWrites(fixture.store.path(), u"QBProductionOrder"_s);
    ASSERT_FALSE(view.model().deleteOrder(*doomed));
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s)) << "never \"Order deleted\"";
    EXPECT_EQ(doomed->syncStatus(), SyncStatus::Created);
    EXPECT_EQ(numbers(view.model()), QStringList{u"PO-0003"_s});
    StoreFiles::allowWrites(fixture.store.path(), u"QBProductionOrder"_s);

    GuiTestSupport::clickButton(alert, u"Delete"_s);
    ASSERT_TRUE(waitUntil([&] { return !view.model().orderToDelete(); }));
    EXPECT_EQ(doomed->syncStatus(), SyncStatus::Deleted);
    EXPECT_EQ(doomed->lastModifiedLocally(), kNow.addMSecs(60000));
    EXPECT_EQ(doomed->updatedAt(), updated);
    EXPECT_EQ(kept->syncStatus(), SyncStatus::Created);
    EXPECT_EQ(kept->productionOrder(), doomed);
    EXPECT_EQ(toasts.currentToast(), (ToastMessage{u"Order deleted"_s, u"checkmark.circle.fill"_s, ToastStyle::Info}));
    EXPECT_EQ(view.content()->currentWidget(), view.emptyState());
}

TEST_F(ProductionOrderListTest, TheDashboardRequestOpensTheEditFormOnce)
{
    QBProductionOrder* requested = order(u"PO-0009"_s, u"Completed"_s);
    save();
    DashboardNavigation::shared().setPendingProductionOrder(requested);
    ProductionOrderListView view(context(), false, toasts);
    view.show();
    ASSERT_TRUE(view.editForm()) << "a closed order opens from the active list too";
    EXPECT_EQ(view.editForm()->windowTitle(), u"Edit Order"_s);
    EXPECT_FALSE(DashboardNavigation::shared().pendingProductionOrder());
    view.editForm()->reject();
    ASSERT_TRUE(waitUntil([&] { return !view.editForm(); }));
    view.hide();
    view.show();
    EXPECT_FALSE(view.editForm());
}

TEST_F(ProductionOrderListTest, CardsShowDueDatesCountsAndStatusColours)
{
    seedTags();
    QBInventoryItem* widget = fixture.item(u"Widget"_s, u"W-1"_s, false);
    QBInventoryItem* gadget = fixture.item(u"Gadget"_s, u"G-1"_s, false);
    QBProductionOrder* tbd = order(u"PO-0001"_s);
    tbd->setDateDue(kNow.addDays(-1));
    QBProductionOrder* late = order(u"PO-0002"_s);
    late->setIsTBD(false);
    late->setDateDue(kNow.addDays(-1));
    QBProductionOrder* done = order(u"PO-0003"_s, u"Completed"_s);
    done->setIsTBD(false);
    done->setDateDue(kNow.addDays(-1));
    line(late, 2, widget);
    line(late, 3, gadget);
    line(late, 4, widget)->markDeleted();
    line(late, 1);
    line(done, 1, widget);
    QBProductionOrder* odd = order(u"PO-0004"_s, u"Someday"_s);
    odd->setOrderTypeRaw(u"customer"_s);
    odd->setIsTBD(false);
    save();
    const QList<QBProgressTag*> tags = context().fetchLive<QBProgressTag>().value();

    EXPECT_FALSE(ProductionOrderCard::isOverdue(*tbd, kNow));
    EXPECT_TRUE(ProductionOrderCard::isOverdue(*late, kNow));
    EXPECT_FALSE(ProductionOrderCard::isOverdue(*done, kNow));
    EXPECT_EQ(ProductionOrderCard::itemNames(*late), (QStringList{u"Widget"_s, u"Gadget"_s}));
    EXPECT_EQ(ProductionOrderCard::itemCountText(0), u"0 items"_s);

    ProductionOrderCard card([](QBProductionOrder*) {}, [](QBProductionOrder*) {});
    card.resize(700, ProductionOrderCard::kHeight);
    card.show();
    card.setOrder(tbd, tags);
    EXPECT_EQ(card.dueLabel()->text(), u"Due: TBD"_s);
    EXPECT_TRUE(card.dueLabel()->styleSheet().isEmpty());
    EXPECT_EQ(card.kindLabel()->text(), u"Stock Order"_s);
    EXPECT_FALSE(card.itemsLabel()->isVisible());
    EXPECT_EQ(card.badge()->badgeColor(), QColor::fromRgb(0x6B, 0x72, 0x80)) << "the Pending tag";

    card.setOrder(late, tags);
    const QString lateDay = LocaleFormatter::shared().abbreviatedDate(kNow.addDays(-1));
    EXPECT_EQ(card.dueLabel()->text(), u"Due: "_s + lateDay);
    EXPECT_TRUE(card.dueLabel()->styleSheet().contains(u"EF4444"_s, Qt::CaseInsensitive));
    EXPECT_EQ(card.countLabel()->text(), u"6 items"_s);
    EXPECT_EQ(card.itemsLabel()->text(), u"Widget, Gadget"_s);
    EXPECT_EQ(card.submittedLabel()->text(), LocaleFormatter::shared().abbreviatedDate(late->dateSubmitted()));

    card.setOrder(done, tags);
    EXPECT_TRUE(card.dueLabel()->styleSheet().isEmpty()) << "a closed order is never red";
    EXPECT_EQ(card.countLabel()->text(), u"1 item"_s);
    EXPECT_EQ(card.badge()->badgeColor(), QColor::fromRgb(0x22, 0xC5, 0x5E));

    card.setOrder(odd, tags);
    EXPECT_EQ(card.kindLabel()->text(), u"No Customer"_s);
    EXPECT_EQ(card.badge()->name(), u"Someday"_s);
    EXPECT_EQ(card.badge()->badgeColor(), QColor::fromRgb(0x6B, 0x72, 0x80));
    EXPECT_FALSE(card.dueLabel()->isVisible());
}

TEST_F(ProductionOrderListTest, ANewOrderFromTheOrdersTabShowsAsACard)
{
    seedTags();
    fixture.item(u"Widget"_s, u"W-1"_s, false)->setIsManufactured(true);
    save();
    ProductionView screen(context(), IntegrationService::shared(), toasts);
    screen.resize(1100, 700);
    screen.show();
    ProductionOrderListView* list = screen.ordersList();
    ASSERT_EQ(screen.currentContent(), list);
    EXPECT_EQ(list->content()->currentWidget(), list->emptyState());
    ASSERT_TRUE(list->newOrderButton());
    EXPECT_FALSE(screen.historyList()->newOrderButton()) << "history has no buttons";
    EXPECT_FALSE(screen.historyList()->statusesButton());

    list->statusesButton()->click();
    ASSERT_TRUE(list->tagManager());
    list->tagManager()->doneButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !list->tagManager(); }));

    list->newOrderButton()->click();
    ProductionOrderFormView* form = list->createForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->orderNumberLabel()->text(), u"PO-0001"_s);
    form->linesEditor()->addButton()->click();
    form->model().setLineItem(0, form->model().manufacturedItems().first());
    form->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !list->createForm(); }));
    ProductionFixture::settle();
    ASSERT_TRUE(waitUntil([&] { return !list->cardList()->visibleCards().isEmpty(); }));
    EXPECT_EQ(list->content()->currentWidget(), list->cardList());
    EXPECT_EQ(list->cardList()->visibleCards().first()->order()->orderNumber(), u"PO-0001"_s);
    EXPECT_EQ(toasts.currentToast()->message, u"Order created"_s);
}

#include "CustomerFixture.h"

#include "Views/Customers/CustomerDetailModel.h"
#include "Views/Customers/CustomerDetailView.h"
#include "Views/Customers/CustomerFormView.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class CustomerDetailTest : public CustomerFixture {
protected:
    CustomerDetailView& open(QBCustomer& customer)
    {
        view = std::make_unique<CustomerDetailView>(customer, store.context(), toasts);
        view->setDismiss([this] { ++dismissed; });
        view->show();
        return *view;
    }
    static QString level(const QLabel* label) { return label->property("qbTextLevel").toString(); }

    std::unique_ptr<CustomerDetailView> view;
    int dismissed = 0;
};

}

TEST_F(CustomerDetailTest, ContactCellsCardsAndTheLiveWorkOrdersNewestFirst)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s, {{QBCustomer::Company, u""_s}, {QBCustomer::Address, u""_s}});
    CustomerDetailView& page = open(*ann);
    EXPECT_EQ(page.nameLabel()->text(), u"Ann Lee"_s);
    EXPECT_EQ(page.emailValue()->text(), u"-"_s);
    EXPECT_EQ(level(page.emailValue()), u"tertiary"_s);
    EXPECT_EQ(page.phoneValue()->text(), u"-"_s);
    EXPECT_EQ(page.companyValue()->text(), QString());
    EXPECT_EQ(level(page.companyValue()), u"primary"_s);
    EXPECT_FALSE(page.addressBlock()->isVisibleTo(&page));
    EXPECT_FALSE(page.notesCard()->isVisibleTo(&page));
    EXPECT_FALSE(page.workOrdersCard()->isVisibleTo(&page));
    EXPECT_FALSE(page.ordersBadge()->isVisibleTo(&page));

    addWorkOrder(ann, u"Ten"_s, QTime(10, 0));
    EXPECT_EQ(page.ordersBadgeText()->text(), u"1 orders"_s);
    EXPECT_EQ(page.workOrderTitles(), QStringList{u"Ten"_s});
    addWorkOrder(ann, u"Eleven"_s, QTime(11, 0))->setStatusRaw(u"on_hold"_s);
    QBWorkOrder* gone = addWorkOrder(ann, u"Noon"_s, QTime(12, 0));
    gone->markDeleted();
    ann->setNotes(u"Calls first"_s);
    ann->setAddress(u"1 Mill Lane"_s);
    ASSERT_TRUE(store.context().save());
    QCoreApplication::processEvents();

    // A deleted work order is neither counted nor listed, though still linked.
    EXPECT_EQ(ann->workOrders().size(), 3);
    EXPECT_EQ(page.ordersBadgeText()->text(), u"2 orders"_s);
    EXPECT_EQ(page.workOrderTitles(), (QStringList{u"Eleven"_s, u"Ten"_s}));
    EXPECT_EQ(page.findChildren<QLabel*>(u"workOrderStatusChip"_s).first()->text(), u"Pending"_s);
    EXPECT_TRUE(page.addressBlock()->isVisibleTo(&page));
    EXPECT_TRUE(page.notesCard()->isVisibleTo(&page));
}

TEST_F(CustomerDetailTest, DeletingMarksTheCustomerKeepsItsLinksAndClosesWithoutAToast)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s);
    QBWorkOrder* repair = addWorkOrder(ann, u"Repair"_s, QTime(10, 0));
    const QDateTime updated = ann->updatedAt();
    clock.advance(60'000);
    CustomerDetailView& page = open(*ann);

    page.deleteButton()->click();
    ASSERT_TRUE(page.deleteAlert());
    EXPECT_EQ(page.deleteAlert()->windowTitle(), u"Delete Customer"_s);
    EXPECT_EQ(page.deleteAlert()->text(), u"Are you sure you want to delete \"Ann Lee\"?"_s);
    answer(page.deleteAlert(), QMessageBox::RejectRole);
    EXPECT_EQ(ann->syncStatusRaw(), u"created"_s);
    EXPECT_EQ(dismissed, 0);

    // A failed save says so, takes the mark back and keeps the page open.
    failWrites();
    page.deleteButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return page.deleteAlert() != nullptr; }));
    answer(page.deleteAlert(), QMessageBox::DestructiveRole);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(ann->syncStatusRaw(), u"created"_s);
    EXPECT_EQ(dismissed, 0);
    allowWrites();

    QSignalSpy toastsShown(&toasts, &ToastManager::currentToastChanged);
    page.deleteButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return page.deleteAlert() != nullptr; }));
    answer(page.deleteAlert(), QMessageBox::DestructiveRole);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(toastsShown.count(), 0);
    EXPECT_EQ(storedColumn("syncStatusRaw"), QStringList{u"deleted"_s});
    EXPECT_EQ(ann->updatedAt(), updated);
    EXPECT_EQ(ann->lastModifiedLocally(), updated.addMSecs(60'000));
    EXPECT_EQ(repair->customer(), ann);
}

TEST_F(CustomerDetailTest, AnEditSavedOverThePageShowsAtOnce)
{
    QBCustomer* ann = addCustomer(u"Ann"_s, u"Lee"_s);
    CustomerDetailView& page = open(*ann);
    page.editButton()->click();
    ASSERT_TRUE(page.editSheet());
    auto* form = page.editSheet()->findChild<CustomerFormView*>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return form->lastNameField()->text() == u"Lee"_s; }));
    form->lastNameField()->selectAll();
    QTest::keyClicks(form->lastNameField(), u"Leigh"_s);
    QTest::keyClicks(form->emailField(), u"ann@leigh.co"_s);
    form->confirmButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return page.nameLabel()->text() == u"Ann Leigh"_s; }));
    EXPECT_EQ(page.emailValue()->text(), u"ann@leigh.co"_s);
    EXPECT_EQ(level(page.emailValue()), u"primary"_s);
    EXPECT_EQ(dismissed, 0);
}

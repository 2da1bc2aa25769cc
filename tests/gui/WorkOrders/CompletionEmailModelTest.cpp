#include "StoreFiles.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBCustomer.h"
#include "Views/WorkOrders/CompletionEmailModel.h"
#include "Views/WorkOrders/WorkOrderStatusChange.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CompletionEmailTest : public ::testing::Test {
protected:
    QBWorkOrder* stored(const std::optional<QString>& ownEmail, const std::optional<QString>& customerEmail = {})
    {
        auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
        workOrder->setStatus(WorkOrderStatus::Completed);
        workOrder->setCustomerEmail(ownEmail);
        if (customerEmail) {
            auto* customer = store.context().create<QBCustomer>(u"Dana"_s, u"Cole"_s);
            customer->setEmail(customerEmail);
            workOrder->setCustomer(customer);
        }
        EXPECT_TRUE(store.context().save());
        return workOrder;
    }

    TempStore store;
    RecordingEmailSender email;
    ToastManager toasts;
};

TEST_F(CompletionEmailTest, ATypedAddressIsTrimmedStoredAndUsed)
{
    QBWorkOrder* workOrder = stored(u""_s, u"dana@example.com"_s);
    CompletionEmailModel sheet(*workOrder, store.context(), email, toasts);
    EXPECT_FALSE(sheet.existingEmail().has_value());
    sheet.setManualEmail(u" \n "_s);
    EXPECT_FALSE(sheet.canSend());
    sheet.setManualEmail(u"  a@b.co \n"_s);
    ASSERT_TRUE(sheet.canSend());
    QSignalSpy closed(&sheet, &CompletionEmailModel::finished);
    const QDateTime before = workOrder->updatedAt();

    sheet.send();
    EXPECT_EQ(workOrder->customerEmail(), u"a@b.co"_s);
    EXPECT_GE(workOrder->updatedAt(), before);
    ASSERT_EQ(email.calls.size(), 1);
    EXPECT_EQ(email.calls.first().function, EmailFunction::CompletionNotification);
    EXPECT_EQ(email.calls.first().addressAtSend, u"a@b.co"_s);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(sheet.isSending());
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT customerEmail FROM QBWorkOrder"_s, 0),
              QStringList{u"a@b.co"_s});
}

TEST_F(CompletionEmailTest, EachResultHasItsToastAndTheSheetClosesEveryTime)
{
    QBWorkOrder* workOrder = stored(std::nullopt, u"dana@example.com"_s);
    const QList<std::tuple<EmailResult, QString, ToastStyle>> cases{
        {EmailResult::sentViaBackend(12), u"Status update emailed"_s, ToastStyle::Success},
        {EmailResult::failed(u"Invalid email address"_s), u"Email failed: Invalid email address"_s,
         ToastStyle::Error},
        {EmailResult::sentViaMailto(), u"Email opened in mail app"_s, ToastStyle::Success},
    };
    for (const auto& [answer, text, style] : cases) {
        email.answer = answer;
        CompletionEmailModel sheet(*workOrder, store.context(), email, toasts);
        EXPECT_EQ(sheet.existingEmail(), u"dana@example.com"_s);
        QSignalSpy closed(&sheet, &CompletionEmailModel::finished);
        sheet.send();
        EXPECT_EQ(closed.count(), 1);
        ASSERT_TRUE(toasts.currentToast().has_value());
        EXPECT_EQ(toasts.currentToast()->message, text);
        EXPECT_EQ(toasts.currentToast()->style, style);
        EXPECT_EQ(toasts.currentToast()->icon, u"checkmark.circle.fill"_s);
    }
    EXPECT_FALSE(workOrder->customerEmail().has_value());
}

TEST_F(CompletionEmailTest, SkipChangesNothingAndAFailedSaveKeepsTheSheetOpen)
{
    QBWorkOrder* workOrder = stored(std::nullopt);
    {
        CompletionEmailModel sheet(*workOrder, store.context(), email, toasts);
        QSignalSpy closed(&sheet, &CompletionEmailModel::finished);
        sheet.setManualEmail(u"a@b.co"_s);
        sheet.skip();
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(workOrder->customerEmail().has_value());
        EXPECT_TRUE(email.calls.isEmpty());
    }
    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);
    CompletionEmailModel sheet(*workOrder, store.context(), email, toasts);
    QSignalSpy closed(&sheet, &CompletionEmailModel::finished);
    sheet.setManualEmail(u"a@b.co"_s);
    sheet.send();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(sheet.manualEmail(), u"a@b.co"_s);
    EXPECT_TRUE(sheet.canSend());
    EXPECT_FALSE(workOrder->customerEmail().has_value());
    EXPECT_TRUE(email.calls.isEmpty());
    ASSERT_TRUE(toasts.currentToast().has_value());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
}

TEST_F(CompletionEmailTest, BadgeMenuToastsThenEmailsOrHandsOverToTheSheet)
{
    QBWorkOrder* workOrder = stored(u"a@b.co"_s);
    workOrder->setStatus(WorkOrderStatus::Pending);
    ASSERT_TRUE(store.context().save());
    WorkOrderStatusChange change(store.context(), email, toasts);
    using Outcome = WorkOrderStatusChange::Outcome;
    const auto toast = WorkOrderStatusChange::Confirmation::Toast;

    EXPECT_EQ(change.choose(*workOrder, WorkOrderStatus::Pending, toast), Outcome::Unchanged);
    EXPECT_FALSE(toasts.currentToast().has_value());
    EXPECT_EQ(change.choose(*workOrder, WorkOrderStatus::InProgress, toast), Outcome::Changed);
    EXPECT_EQ(toasts.currentToast()->message, u"Status: In Progress"_s);
    ASSERT_EQ(email.calls.size(), 1);
    EXPECT_EQ(email.calls.first().function, EmailFunction::StatusUpdate);
    EXPECT_EQ(change.choose(*workOrder, WorkOrderStatus::Completed, toast), Outcome::Completed);
    EXPECT_EQ(toasts.currentToast()->message, u"Status: Completed"_s);
    EXPECT_EQ(email.calls.size(), 1);

    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);
    EXPECT_EQ(change.choose(*workOrder, WorkOrderStatus::Cancelled, toast), Outcome::SaveFailed);
    EXPECT_EQ(workOrder->status(), WorkOrderStatus::Completed);
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(email.calls.size(), 1);
}

TEST(EmailServiceTest, CanEmailPrefersTheWorkOrdersOwnAddressEvenWhenEmpty)
{
    TempStore store;
    auto* customer = store.context().create<QBCustomer>(u"Dana"_s, u"Cole"_s);
    customer->setEmail(u"dana@example.com"_s);
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
    EXPECT_FALSE(EmailService::canEmail(*workOrder));
    workOrder->setCustomer(customer);
    EXPECT_TRUE(EmailService::canEmail(*workOrder));
    workOrder->setCustomerEmail(u""_s);
    EXPECT_FALSE(EmailService::canEmail(*workOrder));
    workOrder->setCustomerEmail(u"not an address"_s);
    EXPECT_TRUE(EmailService::canEmail(*workOrder));

    std::optional<EmailResult> answer;
    auto check = [&]() -> QCoro::Task<> {
        answer = co_await EmailService::shared().sendEmail(EmailFunction::StatusUpdate, workOrder, nullptr,
                                                           store.context());
    };
    check();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->kind, EmailResult::Kind::Failed);
    EXPECT_EQ(answer->message, u"Invalid email address"_s);
}

}

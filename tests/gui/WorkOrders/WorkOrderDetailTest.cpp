/*
 * Drives the work order detail page through its buttons, sheets and alerts, and checks both what
 * it shows and what reaches the store. The fixture supplies a fixed clock, a temporary store and
 * fakes for e-mail, printing and signing, and open() builds the page on top of them. Tests change
 * the record, call save() so the page can catch up, and then read the page's fields, cards and
 * toasts. The fakes hold on to callbacks or delay their answers, which lets a test look at the
 * page in the middle of an action. The last test swaps the fake sender for the shared e-mail
 * service and records what it hands to the mail program.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "RecordingOpener.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBCustomer.h"
#include "Models/QBEmailTemplate.h"
#include "Platform/FixedClock.h"
#include "Services/Email/EmailService.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/CompletionEmailSheet.h"
#include "Views/WorkOrders/QuickStatusMenu.h"
#include "Views/WorkOrders/WorkOrderDetailModel.h"
#include "Views/WorkOrders/WorkOrderDetailView.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"
#include "Views/WorkOrders/WorkOrderFormView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Encodes a small white picture in memory, so the signature tests have bytes that really decode as
// an image.
QByteArray png()
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Presses the button by its destructive role rather than its label, so the wording of the alert
// can change without touching the tests.
void confirm(QMessageBox* alert)
{
    for (QAbstractButton* button : alert->buttons()) {
        if (alert->buttonRole(button) == QMessageBox::DestructiveRole)
            button->click();
    }
}

// Members are destroyed in reverse order of declaration. The page comes after the store, the fakes
// and the toasts it was built with, so it goes away before they do; keep it below them.
class WorkOrderDetailTest : public ::testing::Test {
protected:
    QBWorkOrder* add(const QString& title)
    {
        auto* workOrder = store.context().create<QBWorkOrder>(title);
        EXPECT_TRUE(store.context().save());
        return workOrder;
    }
    // Saves and then runs pending events, so that an open page has seen the change before the next
    // expectation. The assertion leaves only this helper when it fails; the calling test carries
    // on.
    void save()
    {
        ASSERT_TRUE(store.context().save());
        QCoreApplication::processEvents();
    }
    // The fixture owns the page. A second call would destroy the first page and leave the earlier
    // reference dangling.
    WorkOrderDetailView& open(QBWorkOrder& workOrder)
    {
        page = std::make_unique<WorkOrderDetailView>(
            workOrder, store.context(), WorkOrderDetailServices{email, printSheet, signature, toasts});
        page->setDismiss([this] { ++dismissed; });
        page->show();
        return *page;
    }
    // Gives an empty string when no toast is up, so it can be compared without a null check.
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(15, 52), Qt::LocalTime)};
    TempStore store;
    SlowEmailSender email;
    FakePrintSheet printSheet;
    FakeSignatureCapture signature;
    ToastManager toasts;
    std::unique_ptr<WorkOrderDetailView> page;
    int dismissed = 0;
};

TEST_F(WorkOrderDetailTest, TheCustomerCardFallsBackOnlyForAbsentValues)
{
    QBWorkOrder* workOrder = add(u"Amp"_s);
    WorkOrderDetailView& view = open(*workOrder);
    EXPECT_FALSE(view.customerCard()->isVisibleTo(&view));

    auto* customer = store.context().create<QBCustomer>(u"Ann"_s, u"Lee"_s);
    customer->setPhone(u"555"_s);
    customer->setEmail(u"ann@example.com"_s);
    customer->setAddress(u"1 Main St"_s);
    workOrder->setCustomer(customer);
    // An empty address is still a value, so it blocks the customer's "1 Main St" and the row
    // disappears (nullopt). Only when the address is absent, as set further down, does the
    // customer's address step in.
    workOrder->setCustomerAddress(u""_s);
    save();
    // The page reads the record again on the store's change.
    EXPECT_TRUE(view.customerCard()->isVisibleTo(&view));
    // Phone is taken from the linked customer, while name and email show a dash although the
    // customer has both.
    EXPECT_EQ(view.fieldValue(u"Name"_s), u"-"_s);
    EXPECT_EQ(view.fieldValue(u"Phone"_s), u"555"_s);
    EXPECT_EQ(view.fieldValue(u"Email"_s), u"-"_s);
    EXPECT_EQ(view.fieldValue(u"Company"_s), u"-"_s);
    EXPECT_EQ(view.fieldValue(u"Address"_s), std::nullopt);

    workOrder->setCustomerAddress(std::nullopt);
    save();
    EXPECT_EQ(view.fieldValue(u"Address"_s), u"1 Main St"_s);
}

TEST_F(WorkOrderDetailTest, DatesCardsAndCustomFieldsShowWhatTheRecordHolds)
{
    // The expected texts contain month names and a 12-hour time, so the locale has to be fixed
    // before the page formats anything.
    const DefaultLocale english(u"en_US"_s);
    QBWorkOrder* workOrder = add(u"Amp"_s);
    // The clock stands at Dec 13, so this gives Dec 12: one day overdue, which highlights the date
    // until the status becomes Completed.
    workOrder->setDueDate(Clock::now().addDays(-1));
    workOrder->setCustomFieldValues({{u"serial"_s, u"42"_s}, {u"Brand"_s, u"Fender"_s}, {u"colour"_s, u""_s}});
    workOrder->setNotes(u""_s);
    workOrder->setChecklistStatus({ChecklistItem(u"Open"_s, true), ChecklistItem(u"Test"_s)});
    workOrder->setEmailSentAt(Clock::now());
    save();
    WorkOrderDetailView& view = open(*workOrder);

    // The character before PM is a narrow no-break space (U+202F), not an ordinary blank. Typing a
    // normal space here would fail the comparison.
    EXPECT_EQ(view.fieldValue(u"Created"_s), QString::fromUtf8("Dec 13, 2026 at 3:52\u202fPM"));
    EXPECT_EQ(view.fieldValue(u"Due"_s), u"Dec 12, 2026"_s);
    EXPECT_TRUE(view.model().dueHighlighted());
    EXPECT_EQ(view.fieldValue(u"Requested"_s), u"-"_s);
    EXPECT_EQ(view.model().emailSentText(), QString::fromUtf8("Email sent Dec 13, 2026 at 3:52\u202fPM"));
    // Rows come in label order, not in the order given above, and a field with an empty value
    // keeps its row.
    EXPECT_EQ(view.shownCustomFields(), (QList<QPair<QString, QString>>{
                                            {u"Brand"_s, u"Fender"_s}, {u"colour"_s, u""_s}, {u"serial"_s, u"42"_s}}));
    EXPECT_TRUE(view.checklistCard()->isVisibleTo(&view));
    // Notes that are present but empty hide the card, unlike the empty custom field above.
    EXPECT_FALSE(view.notesCard()->isVisibleTo(&view));

    workOrder->setStatus(WorkOrderStatus::Completed);
    save();
    EXPECT_FALSE(view.model().dueHighlighted());
}

TEST_F(WorkOrderDetailTest, EmailShowsASpinnerThenExactlyOneToast)
{
    QBWorkOrder* workOrder = add(u"Amp"_s);
    WorkOrderDetailView& view = open(*workOrder);
    EXPECT_FALSE(view.emailButton()->isVisibleTo(&view));

    workOrder->setCustomerEmail(u"ann@example.com"_s);
    save();
    ASSERT_TRUE(view.emailButton()->isVisibleTo(&view));
    int shown = 0;
    // The signal may also fire when a toast goes away, so only changes that leave a toast showing
    // are counted.
    QObject::connect(&toasts, &ToastManager::currentToastChanged, [&] { shown += toasts.currentToast() ? 1 : 0; });
    email.answer = EmailResult::failed(u"Invalid email address"_s);
    view.emailButton()->click();
    // The slow sender has not answered yet, so this is the moment between click and result: the
    // progress bar has taken the button's place.
    EXPECT_TRUE(view.emailProgress()->isVisibleTo(&view));
    EXPECT_FALSE(view.emailButton()->isVisibleTo(&view));
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !view.model().isSendingEmail(); }));
    EXPECT_EQ(email.functions, QList<EmailFunction>{EmailFunction::WorkOrderEmail});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(toast(), u"Email failed: Invalid email address"_s);
    EXPECT_TRUE(view.emailButton()->isVisibleTo(&view));

    // The same button must work again after a failure and after a success. Each answer has its own
    // text, since opening a mail program does not prove that anything was sent.
    for (const auto& [answer, expected] : {std::pair{EmailResult::sentViaBackend(3), u"Email sent"_s},
                                           std::pair{EmailResult::sentViaMailto(), u"Opened in mail app"_s}}) {
        email.answer = answer;
        view.emailButton()->click();
        ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !view.model().isSendingEmail(); }));
        EXPECT_EQ(toast(), expected);
    }
}

TEST_F(WorkOrderDetailTest, ACapturedSignatureIsSavedAndShown)
{
    QBWorkOrder* workOrder = add(u"Amp"_s);
    WorkOrderDetailView& view = open(*workOrder);
    EXPECT_TRUE(view.noSignatureRow()->isVisibleTo(&view));
    view.signNowButton()->click();
    // The fake keeps the callback it was given, and the test acts as the signature sheet by
    // calling it. Checked first, because calling it unset would take down the whole run.
    ASSERT_TRUE(signature.save);

    // Empty data never replaces anything.
    signature.save(QByteArray());
    EXPECT_FALSE(workOrder->signatureData());

    view.signButton()->click();
    const QByteArray drawing = png();
    signature.save(drawing);
    EXPECT_EQ(workOrder->signatureData(), drawing);
    EXPECT_EQ(toast(), u"Signature saved"_s);
    EXPECT_TRUE(view.signatureImage()->isVisibleTo(&view));
    EXPECT_FALSE(view.noSignatureRow()->isVisibleTo(&view));
    // The sheet closes some time after the save has returned, so the test waits instead of
    // checking at once.
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !signature.sheet; }));

    // A failed save shows the failure, keeps the stored signature and the sheet.
    view.signButton()->click();
    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);
    signature.save(QByteArray("not a picture"));
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(workOrder->signatureData(), drawing);
    EXPECT_TRUE(signature.sheet);
    StoreFiles::allowWrites(store.path(), u"QBWorkOrder"_s);
}

TEST_F(WorkOrderDetailTest, DeleteMarksTheRecordAndClosesWithoutAToast)
{
    QBWorkOrder* workOrder = add(u"Amp"_s);
    const QDateTime updated = workOrder->updatedAt();
    // Moves the time on by a minute, so that a delete which touched updatedAt would give a
    // different value from the one noted above.
    clock.advance(60'000);
    WorkOrderDetailView& view = open(*workOrder);

    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);
    view.askDelete();
    ASSERT_TRUE(view.deleteAlert());
    EXPECT_EQ(view.deleteAlert()->text(), u"Are you sure you want to delete \"Amp\"?"_s);
    confirm(view.deleteAlert());
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_FALSE(workOrder->isDeleted());
    EXPECT_EQ(dismissed, 0);
    StoreFiles::allowWrites(store.path(), u"QBWorkOrder"_s);

    QCoreApplication::processEvents();
    // The failure toast is still up. Finding the same message after the successful delete shows
    // that the delete brought no toast of its own.
    const auto before = toasts.currentToast();
    view.askDelete();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return view.deleteAlert() != nullptr; }));
    confirm(view.deleteAlert());
    // Deleting marks the record with a sync status instead of removing it, and leaves updatedAt as
    // it was.
    EXPECT_EQ(workOrder->syncStatusRaw(), u"deleted"_s);
    EXPECT_EQ(workOrder->updatedAt(), updated);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(toasts.currentToast()->message, before->message);
}

TEST_F(WorkOrderDetailTest, PrintAndSignWaitForTheirSheetsAndEditOpensTheForm)
{
    QBWorkOrder* workOrder = add(u"Amp"_s);
    // Only the e-mail service is passed here, so printing and signing run on the defaults and
    // their buttons must still be enabled.
    WorkOrderDetailView shared(*workOrder, store.context(), WorkOrderDetailServices{email});
    EXPECT_TRUE(shared.printButton()->isEnabled());
    EXPECT_TRUE(shared.signButton()->isEnabled());
    EXPECT_TRUE(shared.signNowButton()->isEnabled());

    WorkOrderDetailView& view = open(*workOrder);
    view.printButton()->click();
    EXPECT_EQ(printSheet.opened, QList<QBWorkOrder*>{workOrder});
    // The detail page has nothing to do once printing ends, so it passes no callback. The form
    // does pass one, because it closes together with its print sheet.
    EXPECT_FALSE(printSheet.dismiss);
    view.editButton()->click();
    ASSERT_TRUE(view.editSheet());
    auto* form = view.editSheet()->findChild<WorkOrderFormView*>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->model().mode().isEdit());
    view.editSheet()->close();
}

TEST_F(WorkOrderDetailTest, CompletingInTheHeaderOpensTheCompletionEmail)
{
    QBWorkOrder* workOrder = add(u"Amp"_s);
    WorkOrderDetailView& view = open(*workOrder);
    QMenu* menu = view.statusMenu()->statusMenu();
    // Stands in for the user opening the menu, so that entries prepared on this signal exist
    // before they are searched.
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->text() == u"Completed"_s)
            action->trigger();
    }
    EXPECT_EQ(workOrder->status(), WorkOrderStatus::Completed);
    EXPECT_TRUE(view.completionSheet());
}

}

TEST_F(WorkOrderDetailTest, TheSharedServiceHandsAMailtoTemplateToTheMailProgram)
{
    // Declared before the scoped opener that refers to it, so it is still alive when that one is
    // destroyed.
    RecordingOpener opener;
    const ScopedOpener mailProgram(opener);
    QBWorkOrder* workOrder = add(u"Amp"_s);
    workOrder->setCustomerEmail(u"ann@example.com"_s);
    store.context().create<QBEmailTemplate>(EmailFunction::WorkOrderEmail)->setDeliveryMethodRaw(u"mailto"_s);
    save();
    // Built by hand because open() would pass the fake sender, and this test needs the shared
    // service.
    WorkOrderDetailView view(*workOrder, store.context(), WorkOrderDetailServices{EmailService::shared(), printSheet,
                                                                                  signature, toasts});
    view.show();

    view.emailButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !view.model().isSendingEmail(); }));
    EXPECT_EQ(toast(), u"Opened in mail app"_s);
    ASSERT_EQ(opener.opened.size(), 1);
    // In a mailto URL the path is the recipient's address.
    EXPECT_EQ(opener.opened.first().path(), u"ann@example.com"_s);
    // Handing the message to the mail program already counts as sent for the record's time stamp.
    EXPECT_TRUE(workOrder->emailSentAt().has_value());
}

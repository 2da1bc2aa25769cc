#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBCustomer.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/WorkOrders/WorkOrderEmailTasks.h"
#include "Views/WorkOrders/WorkOrderListModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WorkOrderListModelTest : public ::testing::Test {
protected:
    QBWorkOrder* add(const QString& title, WorkOrderStatus status = WorkOrderStatus::Pending)
    {
        auto* workOrder = store.context().create<QBWorkOrder>(title);
        workOrder->setStatus(status);
        // Newest first: each later one a minute newer.
        workOrder->setCreatedAt(QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(60 * ++m_made));
        return workOrder;
    }
    void saveAndSettle()
    {
        ASSERT_TRUE(store.context().save());
        QCoreApplication::processEvents();
    }
    static QStringList titles(const QList<QBWorkOrder*>& list)
    {
        QStringList names;
        for (const QBWorkOrder* workOrder : list)
            names.append(workOrder->title());
        return names;
    }
    QSet<PersistentIdentifier> ids(const QList<QBWorkOrder*>& list)
    {
        QSet<PersistentIdentifier> set;
        for (const QBWorkOrder* workOrder : list)
            set.insert(workOrder->persistentModelID());
        return set;
    }

    TempStore store;
    RecordingEmailSender email;
    FakeWorkOrderCsv csv;
    ToastManager toasts;
    int m_made = 0;
};

TEST_F(WorkOrderListModelTest, SearchMatchesTitleIdCustomerDescriptionAndLiveTagNames)
{
    auto* synced = add(u"Amp repair"_s);
    synced->setServerId(u"abcdef12-3456"_s);
    auto* fresh = add(u"Pedal"_s);
    fresh->setCustomerName(u"Dana Cole"_s);
    auto* tagged = add(u"Other"_s);
    tagged->setWorkOrderDescription(u"Loose jack"_s);
    auto* tag = store.context().create<QBProgressTag>(u"Rush"_s, u"EF4444"_s);
    tagged->setTagIds({tag->tagId()});
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);

    const QList<std::pair<QString, QStringList>> cases{
        {u"wo-"_s, {u"Other"_s, u"Pedal"_s, u"Amp repair"_s}},
        {u"WO-NEW"_s, {}},
        {u"wo-l0002"_s, {u"Pedal"_s}},
        {u"wo-l0001"_s, {u"Amp repair"_s}},
        {u"ABCDEF12"_s, {u"Amp repair"_s}},
        {u"dana"_s, {u"Pedal"_s}},
        {u"JACK"_s, {u"Other"_s}},
        {u"rus"_s, {u"Other"_s}},
        {u"e j"_s, {u"Other"_s}},
        {u" "_s, {u"Other"_s, u"Pedal"_s, u"Amp repair"_s}},
        {u"  "_s, {}},
        {u""_s, {u"Other"_s, u"Pedal"_s, u"Amp repair"_s}},
    };
    for (const auto& [query, expected] : cases) {
        model.setSearchText(query);
        EXPECT_EQ(titles(model.filteredWorkOrders()), expected) << query.toStdString();
    }

    model.setSearchText(u"rush"_s);
    tag->markDeleted();
    saveAndSettle();
    EXPECT_TRUE(model.filteredWorkOrders().isEmpty());
}

TEST_F(WorkOrderListModelTest, AWorkOrderIsFoundByItsLocalNumberAfterTheServerNumbersIt)
{
    QBWorkOrder::setMachineMark(u"3F2A"_s);
    auto* offline = add(u"Amp repair"_s);
    QBWorkOrder::setMachineMark(std::nullopt);
    add(u"Pedal"_s);
    saveAndSettle();
    EXPECT_EQ(offline->displayId(), u"WO-L3F2A-0001"_s);
    offline->setServerId(u"abcdef12-3456"_s);
    saveAndSettle();
    EXPECT_EQ(offline->displayId(), u"WO-ABCDEF12"_s);
    WorkOrderListModel model(store.context(), email, csv, toasts);

    for (const QString& query : {u"WO-L3F2A-0001"_s, u"wo-abcdef12"_s, u"l3f2a"_s}) {
        model.setSearchText(query);
        EXPECT_EQ(titles(model.filteredWorkOrders()), QStringList{u"Amp repair"_s}) << query.toStdString();
    }
}

TEST_F(WorkOrderListModelTest, ColumnsFollowStatusTemplateFiltersAndUnknownStatusIsPending)
{
    auto* bogus = add(u"Bogus"_s);
    bogus->setStatusRaw(u"bogus"_s);
    add(u"Working"_s, WorkOrderStatus::InProgress);
    auto* fromTemplate = add(u"Templated"_s, WorkOrderStatus::Completed);
    auto* source = store.context().create<QBWorkOrderTemplate>(u"Bench Repair"_s);
    fromTemplate->setWorkOrderTemplate(source);
    add(u"Gone"_s)->markDeleted();
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);

    EXPECT_EQ(titles(model.workOrders(WorkOrderStatus::Pending)), QStringList{u"Bogus"_s});
    EXPECT_EQ(titles(model.workOrders(WorkOrderStatus::InProgress)), QStringList{u"Working"_s});
    model.setTemplateFilter(source);
    EXPECT_EQ(titles(model.filteredWorkOrders()), QStringList{u"Templated"_s});
    model.setTemplateFilter(nullptr);
    model.setStatusFilter(WorkOrderStatus::Cancelled);
    EXPECT_TRUE(model.filteredWorkOrders().isEmpty());
    EXPECT_EQ(model.emptyTitle(), u"No Cancelled Orders"_s);
    model.setStatusFilter(std::nullopt);
    EXPECT_EQ(model.emptyTitle(), u"No Work Orders"_s);
}

TEST_F(WorkOrderListModelTest, BulkStatusCountsAndChangesOnlyTheShownSelectedRows)
{
    auto* target = add(u"Target"_s);
    auto* done = add(u"Target done"_s, WorkOrderStatus::Completed);
    auto* hidden = add(u"Hidden"_s);
    target->setCustomerEmail(u"a@b.co"_s);
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);
    model.setTableSelection(ids({target, done, hidden}));

    model.setSearchText(u"hidden"_s);
    EXPECT_EQ(model.selectionCountText(), u"3 selected"_s);
    EXPECT_EQ(model.bulkStatusConfirmMessage(WorkOrderStatus::Completed),
              u"Change status of 1 work orders to \"Completed\"?"_s);
    EXPECT_EQ(model.bulkDeleteTitle(), u"Delete 1 Work Orders"_s);
    EXPECT_EQ(model.bulkDeleteMessage(),
              u"Are you sure you want to delete 1 work orders? This action cannot be undone."_s);

    model.setSearchText(u"target"_s);
    EXPECT_EQ(model.bulkStatusConfirmMessage(WorkOrderStatus::Completed),
              u"Change status of 2 work orders to \"Completed\"?"_s);
    const QDateTime doneStamp = done->updatedAt();
    const QDateTime hiddenStamp = hidden->updatedAt();
    ASSERT_TRUE(model.bulkChangeWOStatus(WorkOrderStatus::Completed));
    EXPECT_EQ(target->status(), WorkOrderStatus::Completed);
    EXPECT_EQ(done->updatedAt(), doneStamp);
    EXPECT_EQ(hidden->status(), WorkOrderStatus::Pending);
    EXPECT_EQ(hidden->updatedAt(), hiddenStamp);
    EXPECT_TRUE(model.tableSelection().isEmpty());
    EXPECT_TRUE(email.calls.isEmpty());
    EXPECT_EQ(model.completionEmailWorkOrder(), nullptr);
    EXPECT_FALSE(toasts.currentToast().has_value());
}

TEST_F(WorkOrderListModelTest, FailedBulkActionsKeepTheSelectionAndTheRecords)
{
    auto* first = add(u"First"_s);
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);
    model.setTableSelection(ids({first}));
    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);

    EXPECT_FALSE(model.bulkChangeWOStatus(WorkOrderStatus::Cancelled));
    EXPECT_EQ(first->status(), WorkOrderStatus::Pending);
    EXPECT_FALSE(model.bulkDeleteWorkOrders());
    EXPECT_FALSE(first->isDeleted());
    EXPECT_EQ(model.tableSelection().size(), 1);
    ASSERT_TRUE(toasts.currentToast().has_value());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));

    StoreFiles::allowWrites(store.path(), u"QBWorkOrder"_s);
    const QDateTime stamp = first->updatedAt();
    ASSERT_TRUE(model.bulkDeleteWorkOrders());
    QCoreApplication::processEvents();
    EXPECT_TRUE(model.filteredWorkOrders().isEmpty());
    EXPECT_EQ(first->updatedAt(), stamp);
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT syncStatusRaw FROM QBWorkOrder"_s, 0),
              QStringList{u"deleted"_s});
}

TEST_F(WorkOrderListModelTest, SingleDeletionAsksByTitleAndSoftDeletes)
{
    auto* workOrder = add(u"Amp"_s);
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);
    model.setWorkOrderToDelete(workOrder);
    EXPECT_EQ(WorkOrderListModel::deleteMessage(workOrder), u"Are you sure you want to delete \"Amp\"?"_s);
    ASSERT_TRUE(model.deleteWorkOrder(*workOrder));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.workOrderToDelete(), nullptr);
    EXPECT_TRUE(model.allWorkOrders().isEmpty());
}

TEST_F(WorkOrderListModelTest, AnAutomaticEmailWithoutAMailProgramIsToldOnceAndQuietly)
{
    WorkOrderEmailTasks::forgetToldMailProgram();
    auto* first = add(u"First"_s);
    first->setCustomerEmail(u"a@b.co"_s);
    auto* second = add(u"Second"_s);
    second->setCustomerEmail(u"c@d.co"_s);
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);
    email.answer = EmailResult::failed(u"Backend error: 500"_s);
    model.changeStatus(*first, WorkOrderStatus::InProgress);
    QCoreApplication::processEvents();
    EXPECT_FALSE(toasts.currentToast().has_value()) << "other failures stay as quiet as before";

    email.answer = EmailResult::mailProgramUnreachable(u"Could not open mail program"_s);
    model.changeStatus(*second, WorkOrderStatus::InProgress);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return toasts.currentToast().has_value(); }));
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Info);
    EXPECT_TRUE(toasts.currentToast()->message.contains(u"no mail program"_s));
    toasts.show(u"-"_s, QString(), ToastStyle::Info);

    model.changeStatus(*first, WorkOrderStatus::Pending);
    QCoreApplication::processEvents();
    EXPECT_EQ(toasts.currentToast()->message, u"-"_s) << "once a run";
    WorkOrderEmailTasks::forgetToldMailProgram();
}

TEST_F(WorkOrderListModelTest, ContextMenuStatusChangeSendsUpdatesWithoutToast)
{
    auto* withAddress = add(u"Addressed"_s);
    withAddress->setCustomerEmail(u"a@b.co"_s);
    auto* emptyOwn = add(u"Empty own"_s);
    emptyOwn->setCustomerEmail(u""_s);
    auto* customer = store.context().create<QBCustomer>(u"Dana"_s, u"Cole"_s);
    customer->setEmail(u"dana@example.com"_s);
    emptyOwn->setCustomer(customer);
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);

    model.changeStatus(*withAddress, WorkOrderStatus::InProgress);
    model.changeStatus(*emptyOwn, WorkOrderStatus::InProgress);
    ASSERT_EQ(email.calls.size(), 1);
    EXPECT_EQ(email.calls.first().function, EmailFunction::StatusUpdate);
    EXPECT_EQ(email.calls.first().workOrder, withAddress);
    EXPECT_FALSE(toasts.currentToast().has_value());

    model.changeStatus(*withAddress, WorkOrderStatus::Completed);
    EXPECT_EQ(model.completionEmailWorkOrder(), withAddress);
    EXPECT_EQ(email.calls.size(), 1);

    model.quickChangeStatus(*emptyOwn, WorkOrderStatus::Pending);
    ASSERT_TRUE(toasts.currentToast().has_value());
    EXPECT_EQ(toasts.currentToast()->message, u"Status: Pending"_s);
}

TEST_F(WorkOrderListModelTest, ADashboardRequestIsTakenOnce)
{
    auto* workOrder = add(u"Requested"_s);
    saveAndSettle();
    DashboardNavigation::shared().setPendingWorkOrder(workOrder);
    WorkOrderListModel model(store.context(), email, csv, toasts);
    model.takeDashboardRequest(DashboardNavigation::shared());
    EXPECT_EQ(model.selectedWorkOrder(), workOrder);
    EXPECT_EQ(DashboardNavigation::shared().pendingWorkOrder(), nullptr);

    model.setSelectedWorkOrder(nullptr);
    model.takeDashboardRequest(DashboardNavigation::shared());
    EXPECT_EQ(model.selectedWorkOrder(), nullptr);
}

TEST_F(WorkOrderListModelTest, CsvStepsNameTheSampleReadStrictUtf8AndWordTheResult)
{
    auto* source = store.context().create<QBWorkOrderTemplate>(u"Bench  Repair"_s);
    saveAndSettle();
    WorkOrderListModel model(store.context(), email, csv, toasts);
    model.exportSample(*source);
    EXPECT_EQ(csv.savedName, u"Bench__Repair_import_template.csv"_s);
    EXPECT_EQ(WorkOrderListModel::sampleFileName(u"Bench Repair"_s), u"Bench_Repair_import_template.csv"_s);

    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    model.beginImport(source);
    model.handleCSVImport(write(u"utf16.csv"_s, QByteArray("\xFF\xFE" "T\0i\0", 6)));
    EXPECT_EQ(model.importResultMessage(),
              u"Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again."_s);
    model.handleCSVImport(write(u"unclosed.csv"_s, "Title\n\"Fix amp\n"));
    EXPECT_EQ(model.importResultMessage(), u"The file has a quote that is never closed (line 2)."_s);
    EXPECT_EQ(csv.importCalls, 0);
    EXPECT_EQ(model.importTemplate(), source);

    model.handleCSVImport(write(u"one.csv"_s, "Title\nFix amp\n"));
    EXPECT_EQ(model.importResultMessage(), u"Successfully imported 1 work order."_s);
    EXPECT_EQ(csv.importedWith, source);
    EXPECT_EQ(model.importTemplate(), nullptr);
    model.handleCSVImport(write(u"none.csv"_s, "Title\n"));
    EXPECT_EQ(model.importResultMessage(), u"Successfully imported 0 work orders."_s);
    csv.givenNotes.noteUnread(3);
    csv.givenNotes.noteUnread(3);
    csv.givenNotes.noteUnread(7);
    model.handleCSVImport(write(u"unread.csv"_s, "Title\nA\nB\n"));
    EXPECT_EQ(model.importResultMessage(),
              u"Successfully imported 2 work orders. 3 values could not be read and were left at their defaults "
              u"(rows 3, 7)."_s);
    model.clearImportResult();
    EXPECT_FALSE(model.importResultMessage().has_value());
}

}

#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Services/CSV/CSVImportNotes.h"
#include "Services/CSV/CSVService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
QList<T*> stored(TempStore& store)
{
    return store.context().fetch<T>().value();
}

QBCustomer* onlyCustomer(TempStore& store)
{
    const auto customers = stored<QBCustomer>(store);
    return customers.size() == 1 ? customers.first() : nullptr;
}

}

class CSVCustomers : public ::testing::Test {
protected:
    TempStore store;
};

TEST_F(CSVCustomers, ExportWritesEveryFieldGuardedAndEmptyForAbsentValues)
{
    QBCustomer lee(u"Mary"_s, u"Lee"_s);
    lee.setEmail(u"mary@example.com"_s);
    lee.setCompany(u"Lee, Inc."_s);
    lee.setNotes(u"=x"_s);
    EXPECT_EQ(CSVService::exportCustomers({&lee}),
              u"First Name,Last Name,Email,Phone,Company,Address,Notes\n"
              u"Mary,Lee,mary@example.com,,\"Lee, Inc.\",,'=x\n"_s);
    EXPECT_EQ(CSVService::exportCustomers({}), CSVService::customerHeaderLine());
}

TEST_F(CSVCustomers, NamesSplitOnlyWhenTheFirstNameIsEmpty)
{
    struct Case {
        QString row;
        QString first;
        QString last;
    };
    const QList<Case> cases{
        {u",,Mary Ann Lee"_s, u"Mary"_s, u"Ann Lee"_s},
        {u",Smith,Cher"_s, u"Cher"_s, QString()},
        {u"Ann,Smith,Mary Ann Lee"_s, u"Ann"_s, u"Smith"_s},
        {u",, Jo\u00A0Ray "_s, u"Jo\u00A0Ray"_s, QString()},
        {u",,Ann  Lee"_s, u"Ann"_s, u"Lee"_s},
        {u",,Al \tBo"_s, u"Al"_s, u"Bo"_s},
    };
    for (const Case& c : cases) {
        TempStore fresh;
        auto imported = CSVService::importCustomers(
            CSVService::parseCSV(QString(u"first name,Last Name,name\n"_s + c.row + u'\n')), fresh.context());
        ASSERT_TRUE(imported) << c.row.toStdString();
        EXPECT_EQ(imported.value(), 1) << c.row.toStdString();
        QBCustomer* customer = onlyCustomer(fresh);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->firstName(), c.first) << c.row.toStdString();
        EXPECT_EQ(customer->lastName(), c.last) << c.row.toStdString();
    }
}

TEST_F(CSVCustomers, ImportSkipsNamelessRowsTrimsHeadersAndDropsTheFormulaGuard)
{
    const QString text = u"FIRST NAME, Email ,last name,Notes\n"
                         u"   ,a@example.com,Nobody,\n"
                         u"Mary,  ,Lee,'=x\n"_s;
    auto imported = CSVService::importCustomers(CSVService::parseCSV(text), store.context());
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported.value(), 1);
    QBCustomer* customer = onlyCustomer(store);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->fullName(), u"Mary Lee"_s);
    EXPECT_EQ(customer->email(), std::nullopt);
    EXPECT_EQ(customer->notes(), u"=x"_s);
}

TEST_F(CSVCustomers, ExportedFileImportsBackAndAMappingRenamesColumns)
{
    QBCustomer lee(u"Mary"_s, u"Lee"_s);
    lee.setPhone(u"555"_s);
    auto imported =
        CSVService::importCustomers(CSVService::parseCSV(CSVService::exportCustomers({&lee, &lee})), store.context());
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported.value(), 2);

    TempStore mapped;
    auto withMapping = CSVService::importCustomers(CSVService::parseCSV(u"Given,Mail\nAnn,ann@example.com\n"_s),
                                                   mapped.context(),
                                                   CSVService::ColumnMapping{{u"Given"_s, u"First Name"_s},
                                                                             {u"Mail"_s, u"email"_s}});
    ASSERT_TRUE(withMapping);
    QBCustomer* customer = onlyCustomer(mapped);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->firstName(), u"Ann"_s);
    EXPECT_EQ(customer->email(), u"ann@example.com"_s);
}

TEST_F(CSVCustomers, HeaderOnlyFileReturnsZeroWithoutSaving)
{
    auto imported =
        CSVService::importCustomers(CSVService::parseCSV(CSVService::customerHeaderLine()), store.context());
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported.value(), 0);
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(CSVCustomers, FailedSaveStoresNothingAndLeavesNothingPending)
{
    QString text = u"First Name\n"_s;
    for (int i = 0; i < 1200; ++i)
        text += u"Customer %1\n"_s.arg(i);
    StoreFiles::failWrites(store.path(), u"QBCustomer"_s);
    QList<int> reports;
    auto imported = CSVService::importCustomers(CSVService::parseCSV(text), store.context(), std::nullopt,
                                                [&](int done, int) { reports.append(done); });
    EXPECT_FALSE(imported);
    EXPECT_FALSE(store.context().hasChanges());
    StoreFiles::allowWrites(store.path(), u"QBCustomer"_s);
    EXPECT_TRUE(stored<QBCustomer>(store).isEmpty());
    EXPECT_EQ(reports, (QList<int>{500, 1000, 1200}));
}

class CSVWorkOrders : public ::testing::Test {
protected:
    TempStore store;

    QBWorkOrderTemplate* makeTemplate(const QString& name)
    {
        auto* source = store.context().create<QBWorkOrderTemplate>(name);
        EXPECT_TRUE(store.context().save());
        return source;
    }
    QList<QBWorkOrder*> imported(const QString& text, QBWorkOrderTemplate* source = nullptr)
    {
        auto count = CSVService::importWorkOrders(CSVService::parseCSV(text), store.context(), source);
        EXPECT_TRUE(count);
        return stored<QBWorkOrder>(store);
    }
};

TEST_F(CSVWorkOrders, TemplateWithoutExtrasIsTheNineFixedColumnsAndTheSampleRow)
{
    QBWorkOrderTemplate plain(u"Bench Repair"_s);
    EXPECT_EQ(CSVService::workOrderTemplate(plain),
              u"Title,Status,Quantity,Due Date,Customer Name,Customer Email,Customer Phone,Description,Notes\n"
              u"Guitar Setup,Pending,1,,Sample Customer,"_s +
                  CSVService::workOrderSampleEmail() + u",555-0100,,\n"_s);
}

TEST_F(CSVWorkOrders, TemplateOrdersChecklistAndFieldColumnsBySortOrder)
{
    QBWorkOrderTemplate source(u"Setup"_s);
    source.setChecklistItems({ChecklistTemplateItem(u"A"_s, false, 2), ChecklistTemplateItem(u"B"_s, false, 1),
                              ChecklistTemplateItem(u"C"_s, false, 1)});
    source.setCustomFields({CustomFieldDefinition(u"Pick, one"_s, CustomFieldType::Select, QStringList{u"A"_s, u"B"_s}, 0),
                            CustomFieldDefinition(u"Empty"_s, CustomFieldType::Select, std::nullopt, 1),
                            CustomFieldDefinition(u"Count"_s, CustomFieldType::Number, std::nullopt, 2),
                            CustomFieldDefinition(u"Text"_s, CustomFieldType::Text, std::nullopt, 3)});
    const auto table = CSVService::parseCSV(CSVService::workOrderTemplate(source));
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table.at(0).mid(9), (QStringList{u"Checklist: B"_s, u"Checklist: C"_s, u"Checklist: A"_s,
                                               u"Field: Pick, one"_s, u"Field: Empty"_s, u"Field: Count"_s,
                                               u"Field: Text"_s}));
    EXPECT_EQ(table.at(1).mid(9), (QStringList{u"no"_s, u"no"_s, u"no"_s, u"A"_s, QString(), u"0"_s, QString()}));
}

TEST_F(CSVWorkOrders, SuggestedFileNameKeepsTheNameOneFileName)
{
    EXPECT_EQ(CSVService::workOrderTemplateFileName(u"Bench Repair"_s), u"Bench_Repair_import_template.csv"_s);
    EXPECT_EQ(CSVService::workOrderTemplateFileName(u"A/B"_s), u"A_B_import_template.csv"_s);
    EXPECT_EQ(CSVService::workOrderTemplateFileName(u"..\\x\ty"_s), u".._x_y_import_template.csv"_s);
}

TEST_F(CSVWorkOrders, RowsReadStatusQuantityAndDueDate)
{
    struct Case {
        QString status, quantity, due;
        WorkOrderStatus expectedStatus;
        qint64 expectedQuantity;
        std::optional<QDate> expectedDue;
        // Values that did not read and kept their defaults.
        int unread;
    };
    const QList<Case> cases{
        {u"In Progress"_s, u"3"_s, u"2025-03-07"_s, WorkOrderStatus::InProgress, 3, QDate(2025, 3, 7), 0},
        {u" in progress "_s, u" 3"_s, u"03/07/2025"_s, WorkOrderStatus::InProgress, 3, QDate(2025, 3, 7), 0},
        {u"in_progress"_s, u"+3"_s, u"2025/03/07"_s, WorkOrderStatus::InProgress, 3, std::nullopt, 1},
        {u"IN_PROGRESS"_s, u"-2"_s, u""_s, WorkOrderStatus::InProgress, -2, std::nullopt, 0},
        {u"In-Progress"_s, u"4"_s, u""_s, WorkOrderStatus::Pending, 4, std::nullopt, 1},
        {u"Done"_s, u"2.5"_s, u""_s, WorkOrderStatus::Pending, 1, std::nullopt, 2},
        {u"cancelled"_s, u""_s, u""_s, WorkOrderStatus::Cancelled, 1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        TempStore fresh;
        const QString text = u"Title,Status,Quantity,Due Date\nJob,\"%1\",\"%2\",%3\n"_s.arg(c.status, c.quantity, c.due);
        CSVImportNotes notes;
        ASSERT_TRUE(CSVService::importWorkOrders(CSVService::parseCSV(text), fresh.context(), nullptr, std::nullopt, {},
                                                 &notes));
        EXPECT_EQ(notes.unreadValues, c.unread) << c.status.toStdString() << " " << c.quantity.toStdString();
        EXPECT_EQ(notes.unreadRows, c.unread ? QList<qsizetype>{2} : QList<qsizetype>{});
        const auto orders = stored<QBWorkOrder>(fresh);
        ASSERT_EQ(orders.size(), 1);
        EXPECT_EQ(orders.first()->status(), c.expectedStatus) << c.status.toStdString();
        EXPECT_EQ(orders.first()->quantity(), c.expectedQuantity) << c.quantity.toStdString();
        const auto due = orders.first()->dueDate();
        EXPECT_EQ(due ? std::optional(due->toLocalTime().date()) : std::nullopt, c.expectedDue) << c.due.toStdString();
        if (due) {
            EXPECT_EQ(due->toLocalTime().time(), QTime(0, 0));
        }
    }
}

TEST_F(CSVWorkOrders, ChecklistAndFieldColumnsFillTheTemplatesEntries)
{
    QBWorkOrderTemplate* source = makeTemplate(u"Setup"_s);
    source->setDefaultTitle(u"Template Title"_s);
    source->setDefaultDescription(u"Template description"_s);
    source->setChecklistItems({ChecklistTemplateItem(u"Clean"_s, false, 0), ChecklistTemplateItem(u"Tune"_s, false, 1)});
    source->setCustomFields({CustomFieldDefinition(u"Strings"_s, CustomFieldType::Number, std::nullopt, 0)});
    ASSERT_TRUE(store.context().save());

    const QString text = u"Title,Description,Checklist: Clean,checklist:tune,CHECKLIST: New,Field: Strings,Field: Extra\n"
                         u"Row Title,,X,no,\" yes \",,blue\n"
                         u"Short,\n"
                         u",,x\n"
                         u"Alone\n"_s;
    const auto orders = imported(text, source);
    ASSERT_EQ(orders.size(), 2);
    QBWorkOrder* first = orders.at(0)->title() == u"Row Title"_s ? orders.at(0) : orders.at(1);
    QBWorkOrder* shorter = first == orders.at(0) ? orders.at(1) : orders.at(0);
    EXPECT_EQ(first->title(), u"Row Title"_s);
    EXPECT_NE(first->workOrderTemplate(), nullptr);
    EXPECT_EQ(first->workOrderDescription(), std::nullopt);

    QStringList names;
    QList<bool> ticked;
    for (const ChecklistItem& entry : first->checklistStatus()) {
        names.append(entry.item);
        ticked.append(entry.checked);
    }
    EXPECT_EQ(names, (QStringList{u"Clean"_s, u"Tune"_s, u"tune"_s, u"New"_s}));
    EXPECT_EQ(ticked, (QList<bool>{true, false, false, true}));
    EXPECT_EQ(first->customFieldValues(), (QMap<QString, QString>{{u"Strings"_s, QString()}, {u"Extra"_s, u"blue"_s}}));

    EXPECT_EQ(shorter->title(), u"Short"_s);
    EXPECT_EQ(shorter->checklistStatus().size(), 4);
    EXPECT_EQ(shorter->customFieldValues().value(u"Extra"_s, u"absent"_s), QString());
}

TEST_F(CSVWorkOrders, TickWordsAreExactAfterTrimming)
{
    const QStringList ticks{u"X"_s, u" yes "_s, u"Done"_s, u"TRUE"_s, u"1"_s};
    const QStringList blanks{u"no"_s, u"y"_s, u"0"_s, QString()};
    const QStringList cells = ticks + blanks;
    QString text = u"Title,Checklist: Step\n"_s;
    for (qsizetype i = 0; i < cells.size(); ++i)
        text += u"T%1,\"%2\"\n"_s.arg(i).arg(cells.at(i));
    const auto orders = imported(text);
    ASSERT_EQ(orders.size(), cells.size());
    for (const QBWorkOrder* order : orders) {
        const QString cell = cells.at(order->title().mid(1).toInt());
        ASSERT_EQ(order->checklistStatus().size(), 1);
        EXPECT_EQ(order->checklistStatus().first().checked, ticks.contains(cell)) << cell.toStdString();
    }
}

TEST_F(CSVWorkOrders, UnchangedSampleImportsOneWorkOrder)
{
    QBWorkOrderTemplate* source = makeTemplate(u"Setup"_s);
    auto count = CSVService::importWorkOrders(CSVService::parseCSV(CSVService::workOrderTemplate(*source)), store.context(),
                                              source);
    ASSERT_TRUE(count);
    EXPECT_EQ(count.value(), 1);
    const auto orders = stored<QBWorkOrder>(store);
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.first()->title(), u"Guitar Setup"_s);
    EXPECT_EQ(orders.first()->customerEmail(), CSVService::workOrderSampleEmail());
    EXPECT_EQ(orders.first()->customerPhone(), u"555-0100"_s);
    EXPECT_EQ(orders.first()->dueDate(), std::nullopt);

    auto empty = CSVService::importWorkOrders(CSVService::parseCSV(u"Title,Status\n"_s), store.context(), source);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value(), 0);
}

TEST_F(CSVWorkOrders, FailedSaveStoresNothing)
{
    StoreFiles::failWrites(store.path(), u"QBWorkOrder"_s);
    auto count = CSVService::importWorkOrders(CSVService::parseCSV(u"Title,Notes\nA,x\nB,y\n"_s), store.context(), nullptr);
    EXPECT_FALSE(count);
    EXPECT_FALSE(store.context().hasChanges());
    StoreFiles::allowWrites(store.path(), u"QBWorkOrder"_s);
    EXPECT_TRUE(stored<QBWorkOrder>(store).isEmpty());
}

/*
 * Checks what restoring a work order backup does to a store. The work orders in the store give way
 * to those of the file, while customers are not added, just matched with stored ones, and stock
 * movements are linked to their work orders again. The helpers turn the store into maps of plain
 * text keyed by serverId or title, because objects from before a restore can't be compared with
 * those that replace them. The last test makes the database fail late in the restore and expects
 * no table to have changed.
 */
#include "ScopeRestoreTesting.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"

#include <QMap>

namespace {

using WorkOrderScopeRestore = ScopeRestoreTesting;

// Each stock movement's work order, both named by their serverId.
QMap<QString, QString> workOrdersOfMovements(ModelContext& context)
{
    // "none" stands for a movement without a work order, "no serverId" for one whose work order
    // has no id, so a lost link can't pass for a nameless one. Movements without a serverId would
    // share the empty key, and the last one would win.
    QMap<QString, QString> workOrders;
    for (const QBInventoryTransaction* movement : context.fetch<QBInventoryTransaction>().value()) {
        const QBWorkOrder* workOrder = movement->workOrder();
        workOrders.insert(movement->serverId().value_or(QString()),
                          workOrder ? workOrder->serverId().value_or(u"no serverId"_qs) : u"none"_qs);
    }
    return workOrders;
}

// The names of each work order's tags, by the work order's title.
QMap<QString, QStringList> tagNamesOfWorkOrders(ModelContext& context)
{
    // Work orders hold just the ids of their tags, so the names are gathered first. An id without
    // a tag shows as "missing" instead of vanishing from the list.
    QHash<QUuid, QString> names;
    for (const QBProgressTag* tag : context.fetch<QBProgressTag>().value())
        names.insert(tag->tagId(), tag->name());
    QMap<QString, QStringList> tagNames;
    for (const QBWorkOrder* workOrder : context.fetch<QBWorkOrder>().value()) {
        QStringList shown;
        for (const QUuid& tagId : workOrder->tagIds())
            shown.append(names.value(tagId, u"missing"_qs));
        // Titles need to be distinct here, as a second work order with the same title would
        // replace the first in the map.
        tagNames.insert(workOrder->title(), shown);
    }
    return tagNames;
}

// The customer is built outside any store; `id` is what the file's work orders use to refer to it.
CustomerDTO workOrderFileCustomer(const QString& id, const QString& firstName, const QString& lastName,
                                  const std::optional<QString>& email)
{
    QBCustomer customer(firstName, lastName);
    customer.setEmail(email);
    return CustomerDTO::from(customer, id);
}

}

TEST_F(WorkOrderScopeRestore, ARestoredFileWritesItsBackupAgainKeepingCustomersTagsAndMovements)
{
    ModelContext& before = fixture.context();
    const qint64 customers = before.fetchCount<QBCustomer>().value();
    const QMap<QString, QString> movements = workOrdersOfMovements(before);
    // Makes sure that the comparison after the restore means something: every movement starts out
    // with a work order, and below, the first work order in title order has tags.
    ASSERT_FALSE(movements.values().contains(u"none"_qs));
    const QMap<QString, QStringList> tags = tagNamesOfWorkOrders(before);
    ASSERT_FALSE(tags.first().isEmpty());

    // These changes set the store apart from its backup, so a restore that did nothing could not
    // pass.
    expectRestoredStoreWritesItsBackupAgain(BackupScope::WorkOrders, [](ModelContext& context) {
        context.fetch<QBWorkOrder>().value().first()->setTitle(u"Retitled"_qs);
        context.create<QBWorkOrder>(u"Added after the backup"_qs);
        context.create<QBProgressTag>(u"Added tag"_qs, u"#123456"_qs);
    });

    ModelContext& after = fixture.context();
    EXPECT_EQ(after.fetchCount<QBCustomer>().value(), customers);
    EXPECT_EQ(workOrdersOfMovements(after), movements);
    EXPECT_EQ(tagNamesOfWorkOrders(after), tags);
}

TEST_F(WorkOrderScopeRestore, AFileCustomerStandsForTheStoredOneWithTheSameNamesAndEmailExactly)
{
    TempStore store;
    ModelContext& context = store.context();
    auto* ann = context.create<QBCustomer>(u"Ann"_qs, u"Lee"_qs);
    ann->setEmail(u"ann@example.com"_qs);
    auto* bob = context.create<QBCustomer>(u"Bob"_qs, u"Roe"_qs);
    // Two customers with the same names and no email, the first marked as deleted: the match has
    // to pick the live one.
    context.create<QBCustomer>(u"Cy"_qs, u"Poe"_qs)->markDeleted();
    auto* liveCy = context.create<QBCustomer>(u"Cy"_qs, u"Poe"_qs);
    ASSERT_TRUE(context.save());

    // Names and email must be equal to the letter: "ann" and "Ann " both miss Ann. A missing email
    // matches a missing one but not an empty text, as the two rows for Bob show. nullptr means
    // that the work order ends up without a customer.
    const struct {
        QString firstName;
        QString lastName;
        std::optional<QString> email;
        QBCustomer* expected;
    } cases[] = {
        {u"Ann"_qs, u"Lee"_qs, u"ann@example.com"_qs, ann},
        {u"Ann"_qs, u"Lee"_qs, u"lee@example.com"_qs, nullptr},
        {u"Ann"_qs, u"Lee"_qs, std::nullopt, nullptr},
        {u"ann"_qs, u"Lee"_qs, u"ann@example.com"_qs, nullptr},
        {u"Ann "_qs, u"Lee"_qs, u"ann@example.com"_qs, nullptr},
        {u"Bob"_qs, u"Roe"_qs, std::nullopt, bob},
        {u"Bob"_qs, u"Roe"_qs, u""_qs, nullptr},
        {u"Cy"_qs, u"Poe"_qs, std::nullopt, liveCy},
    };
    WorkOrderBackupFile file;
    // The case's index becomes the work order's title, which leads back to the case after the
    // restore whatever order the fetch returns.
    for (qsizetype index = 0; index < qsizetype(std::size(cases)); ++index) {
        const QString customerId = QStringLiteral("CUSTOMER-%1").arg(index);
        file.customers.append(workOrderFileCustomer(customerId, cases[index].firstName, cases[index].lastName,
                                                    cases[index].email));
        file.workOrders.append(
            WorkOrderDTO::from(QBWorkOrder(QString::number(index)), u"ORDER-"_qs + customerId, customerId, {}));
    }
    const qint64 customers = context.fetchCount<QBCustomer>().value();
    ASSERT_TRUE(importAs(BackupScope::WorkOrders, store, encoded(file)));

    // The file's customers without a match must not be added to the store.
    EXPECT_EQ(context.fetchCount<QBCustomer>().value(), customers);
    const QList<QBWorkOrder*> restored = context.fetch<QBWorkOrder>().value();
    ASSERT_EQ(restored.size(), qsizetype(std::size(cases)));
    for (const QBWorkOrder* workOrder : restored) {
        const auto& expected = cases[workOrder->title().toInt()];
        EXPECT_EQ(storeIdText(workOrder->customer()), storeIdText(expected.expected))
            << qPrintable(expected.firstName + u'|' + expected.lastName + u'|' + expected.email.value_or(u"(none)"_qs));
    }
}

TEST_F(WorkOrderScopeRestore, AWorkOrderKeepsTheNumberItsFileGivesAndOneOfAnOlderFileIsGivenANewOne)
{
    TempStore store;
    // Must be gone after the restore: the map compared at the end has no entry for it.
    store.context().create<QBWorkOrder>(u"Before the restore"_qs);
    ASSERT_TRUE(store.context().save());
    QBWorkOrder numbered(u"Numbered"_qs);
    numbered.setLocalNumber(7);
    WorkOrderBackupFile file;
    file.workOrders = {WorkOrderDTO::from(numbered, u"ORDER-1"_qs, {}, {}),
                       WorkOrderDTO::from(QBWorkOrder(u"From an older file"_qs), u"ORDER-2"_qs, {}, {})};
    // A work order built outside a store has no local number, which makes its record look like one
    // from an older file. Were a number set here, the test would no longer cover that case.
    ASSERT_FALSE(file.workOrders.last().localNumber);
    ASSERT_TRUE(importAs(BackupScope::WorkOrders, store, encoded(file)));

    QMap<QString, QString> shown;
    for (const QBWorkOrder* workOrder : store.context().fetch<QBWorkOrder>().value())
        shown.insert(workOrder->title(), workOrder->displayId());
    // The file's 7 is kept and shown with four digits as WO-L0007; the work order without a number
    // gets the next one, 8.
    EXPECT_EQ(shown, (QMap<QString, QString>{{u"Numbered"_qs, u"WO-L0007"_qs},
                                             {u"From an older file"_qs, u"WO-L0008"_qs}}));
}

TEST_F(WorkOrderScopeRestore, AStoreFailureLeavesEveryTableAsItWas)
{
    // The backup is taken before the trigger exists. The trigger lets links be cleared and aborts
    // when one is set to a work order, so the changes made before that step have to be rolled
    // back. Its message must come through as the restore's error.
    const QByteArray text = backupText(BackupScope::WorkOrders, fixture.store());
    // Relinking the movements is the restore's last step.
    expectRefusedRestoreChangesNothing(BackupScope::WorkOrders, text,
                                       "CREATE TRIGGER refuses_restore BEFORE UPDATE OF workOrder ON "
                                       "QBInventoryTransaction WHEN NEW.workOrder IS NOT NULL "
                                       "BEGIN SELECT RAISE(ABORT, 'movements are locked'); END",
                                       u"movements are locked"_qs);
}

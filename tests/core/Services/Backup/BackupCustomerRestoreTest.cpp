#include "ScopeRestoreTesting.h"

#include "Models/QBCustomer.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"

#include <QMap>

namespace {

using CustomerScopeRestore = ScopeRestoreTesting;

QString customerServerIdText(const QBCustomer* customer)
{
    return customer ? customer->serverId().value_or(u"no serverId"_qs) : u"none"_qs;
}

// The serverId of the customer of every work order, unit and production
// order, by the record's own title, serial number or order number.
QMap<QString, QString> customersOfLinkedRecords(ModelContext& context)
{
    QMap<QString, QString> customers;
    for (const QBWorkOrder* workOrder : context.fetch<QBWorkOrder>().value())
        customers.insert(u"work order "_qs + workOrder->title(), customerServerIdText(workOrder->customer()));
    for (const QBSerializedUnit* unit : context.fetch<QBSerializedUnit>().value())
        customers.insert(u"unit "_qs + unit->serialNumber(), customerServerIdText(unit->customer()));
    for (const QBProductionOrder* order : context.fetch<QBProductionOrder>().value())
        customers.insert(u"order "_qs + order->orderNumber(), customerServerIdText(order->customer()));
    return customers;
}

CustomerDTO customerFileForm(const QString& firstName, const QString& lastName, const std::optional<QString>& email,
                             const std::optional<QString>& serverId)
{
    QBCustomer customer(firstName, lastName);
    customer.setEmail(email);
    customer.setServerId(serverId);
    return CustomerDTO::from(customer, u"CUSTOMER-"_qs + firstName);
}

}

TEST_F(CustomerScopeRestore, ARestoredFileWritesItsBackupAgainAndLinkedRecordsPointAtTheRestoredCustomers)
{
    const QMap<QString, QString> linked = customersOfLinkedRecords(fixture.context());
    ASSERT_EQ(linked.size(), 6);
    ASSERT_FALSE(linked.values().contains(u"none"_qs));

    expectRestoredStoreWritesItsBackupAgain(BackupScope::Customers, [](ModelContext& context) {
        context.fetch<QBCustomer>().value().first()->setLastName(u"Renamed"_qs);
        context.create<QBCustomer>(u"Added"_qs, u"Later"_qs);
    });

    EXPECT_EQ(customersOfLinkedRecords(fixture.context()), linked);
}

TEST_F(CustomerScopeRestore, RecordsFollowTheirCustomerByServerIdElseByNamesAndEmail)
{
    TempStore store;
    ModelContext& context = store.context();
    const auto storedCustomer = [&](const QString& firstName, const QString& lastName,
                                    const std::optional<QString>& email, const std::optional<QString>& serverId) {
        auto* customer = context.create<QBCustomer>(firstName, lastName);
        customer->setEmail(email);
        customer->setServerId(serverId);
        return customer;
    };
    auto* renamedOnServer = context.create<QBWorkOrder>(u"renamed on the server"_qs);
    renamedOnServer->setCustomer(storedCustomer(u"Ann"_qs, u"Lee"_qs, u"ann@example.com"_qs, u"S-1"_qs));
    renamedOnServer->setCustomerName(u"Ann Lee"_qs);
    auto* neverSynced = context.create<QBSerializedUnit>(u"never synced"_qs, nullptr);
    neverSynced->setCustomer(storedCustomer(u"Bob"_qs, u"Roe"_qs, std::nullopt, std::nullopt));
    auto* serverIdGone = context.create<QBProductionOrder>(u"serverId gone"_qs);
    serverIdGone->setCustomer(storedCustomer(u"Cy"_qs, u"Poe"_qs, std::nullopt, u"S-3"_qs));
    auto* otherEmail = context.create<QBWorkOrder>(u"other e-mail"_qs);
    otherEmail->setCustomer(storedCustomer(u"Dee"_qs, u"Ray"_qs, u"dee@example.com"_qs, std::nullopt));
    ASSERT_TRUE(context.save());

    CustomerBackupFile file;
    file.customers = {
        customerFileForm(u"Ann"_qs, u"Smith"_qs, u"ann@example.com"_qs, u"S-1"_qs),
        customerFileForm(u"Bob"_qs, u"Roe"_qs, std::nullopt, std::nullopt),
        customerFileForm(u"Cy"_qs, u"Poe"_qs, std::nullopt, std::nullopt),
        customerFileForm(u"Dee"_qs, u"Ray"_qs, u"ray@example.com"_qs, std::nullopt),
        customerFileForm(u"Eve"_qs, u"Fox"_qs, std::nullopt, u"S-5"_qs),
    };
    ASSERT_TRUE(importAs(BackupScope::Customers, store, encoded(file)));

    EXPECT_EQ(context.fetchCount<QBCustomer>().value(), file.customers.size());
    const auto firstNameOf = [](const QBCustomer* customer) { return customer ? customer->firstName() : u"none"_qs; };
    EXPECT_EQ(firstNameOf(renamedOnServer->customer()), u"Ann"_qs);
    EXPECT_EQ(renamedOnServer->customer()->lastName(), u"Smith"_qs);
    EXPECT_EQ(renamedOnServer->customerName(), u"Ann Lee"_qs) << "the work order's own copy stays";
    EXPECT_EQ(firstNameOf(neverSynced->customer()), u"Bob"_qs);
    EXPECT_EQ(firstNameOf(serverIdGone->customer()), u"Cy"_qs);
    EXPECT_EQ(firstNameOf(otherEmail->customer()), u"none"_qs);
}

TEST_F(CustomerScopeRestore, AStoreFailureLeavesEveryTableAsItWas)
{
    const QByteArray text = backupText(BackupScope::Customers, fixture.store());
    // Relinking the work orders comes after every customer is made.
    expectRefusedRestoreChangesNothing(BackupScope::Customers, text,
                                       "CREATE TRIGGER refuses_restore BEFORE UPDATE OF customer ON QBWorkOrder "
                                       "WHEN NEW.customer IS NOT NULL "
                                       "BEGIN SELECT RAISE(ABORT, 'work orders are locked'); END",
                                       u"work orders are locked"_qs);
}

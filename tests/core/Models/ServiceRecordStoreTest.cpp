/*
 * Pins the on-disk layout of the customer, work order and template tables, and the upgrade of a
 * store written with an older schema. The first test compares column lists read straight from the
 * store file. The second writes an old file with plain SQL, opens it through ModelContainer with
 * the current schema, and reads the rows back as objects. Together they guard existing data: a
 * renamed, moved or dropped column shows up in the first, a lost value or missing default in the
 * second.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/AppSchema.h"
#include "Models/QBCustomer.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace StoreFiles;

namespace {

// Builds the expected list with the primary key in front, since each table starts with _pk and the
// callers name just the columns after it.
QStringList columnNames(std::initializer_list<const char*> list)
{
    QStringList result{QStringLiteral("_pk")};
    for (const char* name : list)
        result.append(QString::fromUtf8(name));
    return result;
}

}

// The lists are compared as a whole, so position counts as much as name. Adding an attribute to a
// model means adding its column here at the same place.
TEST(ServiceRecordStore, TablesHoldTheirColumnsInStoredOrder)
{
    TempStore store;
    EXPECT_EQ(columnsOf(store.path(), "QBCustomer"),
              columnNames({"serverId", "syncStatusRaw", "lastModifiedLocally", "lastSyncedAt", "syncVersion",
                     "syncSnapshot", "firstName", "lastName", "email", "phone", "company", "address", "notes",
                     "createdAt", "updatedAt"}));
    // The links to the customer and the template are columns of this table, placed after the plain
    // data, with the two local number columns last.
    EXPECT_EQ(columnsOf(store.path(), "QBWorkOrder"),
              columnNames({"serverId", "syncStatusRaw", "lastModifiedLocally", "lastSyncedAt", "syncVersion",
                     "syncSnapshot", "title", "workOrderDescription", "statusRaw", "quantity", "notes",
                     "headerText", "dueDate", "dateRequested", "emailSentAt", "createdAt", "updatedAt",
                     "customerName", "customerEmail", "customerPhone", "customerCompany", "customerAddress",
                     "signatureData", "checklistStatusData", "customFieldValuesData", "tagIdsData", "customer",
                     "template", "localNumber", "localNumberMark"}));
    // Unlike the customer and work order tables, this one and the two below have no syncSnapshot
    // column.
    EXPECT_EQ(columnsOf(store.path(), "QBWorkOrderTemplate"),
              columnNames({"serverId", "syncStatusRaw", "lastModifiedLocally", "lastSyncedAt", "syncVersion", "name",
                     "templateDescription", "defaultTitle", "defaultDescription", "defaultNotes", "headerText",
                     "checklistItemsData", "customFieldsData", "defaultTagIdsData", "createdAt", "updatedAt"}));
    EXPECT_EQ(columnsOf(store.path(), "QBProgressTag"),
              columnNames({"serverId", "syncStatusRaw", "lastModifiedLocally", "lastSyncedAt", "syncVersion", "tagId",
                     "name", "colorHex", "createdAt", "updatedAt", "builtInId"}));
    EXPECT_EQ(columnsOf(store.path(), "QBEmailTemplate"),
              columnNames({"serverId", "syncStatusRaw", "lastModifiedLocally", "lastSyncedAt", "syncVersion",
                     "functionKey", "displayName", "functionDescription", "deliveryMethodRaw", "isEnabled",
                     "isAutoTrigger", "subjectTemplate", "bodyTemplate", "contentFormatRaw", "attachPDF",
                     "isCustomized", "createdAt", "updatedAt"}));
    for (const EntityDescriptor* entity : {&QBCustomer::entity(), &QBWorkOrder::entity(),
                                           &QBWorkOrderTemplate::entity(), &QBProgressTag::entity()})
        EXPECT_TRUE(entity->isSyncable()) << entity->name().toStdString();
}

TEST(ServiceRecordStore, OlderStoreCarriesTheCustomerNameOverAndFillsDefaults)
{
    // Declared before the container, so it is destroyed after it and the folder outlives the open
    // store.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.store"));
    // Builds a version 1.0.0 store by hand. The customer has a single name column, and the email
    // template table has nothing but its key and functionKey, so the other template columns have
    // to be added on opening.
    runSql(path,
           "CREATE TABLE _StoreMetadata (key TEXT PRIMARY KEY, value TEXT);"
           "INSERT INTO _StoreMetadata VALUES ('schemaVersion', '1.0.0');"
           "CREATE TABLE QBCustomer (_pk INTEGER PRIMARY KEY AUTOINCREMENT, serverId TEXT, syncStatusRaw TEXT,"
           " lastModifiedLocally INTEGER, lastSyncedAt INTEGER, syncVersion INTEGER, syncSnapshot TEXT,"
           " name TEXT, email TEXT, phone TEXT, company TEXT, address TEXT, notes TEXT,"
           " createdAt INTEGER, updatedAt INTEGER);"
           "INSERT INTO QBCustomer (serverId, syncStatusRaw, lastModifiedLocally, syncVersion, name, email,"
           " createdAt, updatedAt) VALUES ('srv-9', 'synced', 1000, 4, 'Ann', 'ann@example.com', 1000, 2000);"
           "CREATE TABLE QBEmailTemplate (_pk INTEGER PRIMARY KEY AUTOINCREMENT, functionKey TEXT);"
           "INSERT INTO QBEmailTemplate (functionKey) VALUES ('statusUpdate');");

    // Opening with the current schema is the step that upgrades the file; no separate call is made
    // for it.
    auto opened = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(path));
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    ModelContext& context = opened.value()->mainContext();

    auto customers = context.fetch<QBCustomer>().value();
    ASSERT_EQ(customers.size(), 1);
    const QBCustomer* ann = customers.at(0);
    // The old name moves into firstName in one piece and lastName becomes empty. The full name is
    // then "Ann" with no trailing space.
    EXPECT_EQ(ann->firstName(), u"Ann");
    EXPECT_EQ(ann->lastName(), u"");
    EXPECT_EQ(ann->fullName(), u"Ann");
    EXPECT_EQ(ann->email(), u"ann@example.com");
    EXPECT_EQ(ann->serverId(), u"srv-9");
    // The upgrade must not count as a local edit: the row stays synced and keeps its stored update
    // time.
    EXPECT_EQ(ann->syncStatus(), SyncStatus::Synced);
    // The integer column holds milliseconds since the epoch, so 2000 is two seconds after it.
    EXPECT_EQ(ann->updatedAt(), QDateTime::fromMSecsSinceEpoch(2000, Qt::UTC));
    EXPECT_FALSE(columnsOf(path, "QBCustomer").contains(QStringLiteral("name")));

    auto templates = context.fetch<QBEmailTemplate>().value();
    ASSERT_EQ(templates.size(), 1);
    const QBEmailTemplate* t = templates.at(0);
    EXPECT_EQ(t->functionKey(), u"statusUpdate");
    // From here on the values come from defaults, because the old row stored just its functionKey.
    EXPECT_EQ(t->syncStatusRaw(), u"created");
    EXPECT_EQ(t->deliveryMethod(), EmailDeliveryMethod::Mailto);
    EXPECT_EQ(t->contentFormat(), EmailContentFormat::Html);
    EXPECT_TRUE(t->isEnabled());
    EXPECT_TRUE(t->attachPDF());
    EXPECT_FALSE(t->isAutoTrigger());
    EXPECT_FALSE(t->isCustomized());
    EXPECT_EQ(t->bodyTemplate(), u"");
    // The fill-in time is not fixed by a clock here, so the test asks for a valid time and not an
    // exact one.
    EXPECT_TRUE(t->createdAt().isValid());
}

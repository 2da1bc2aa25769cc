#include "BackupFixture.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Clock.h"
#include "Platform/UuidText.h"
#include "Services/Backup/BackupLinks.h"
#include "Services/Backup/BackupService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kWriterVersion = QStringLiteral("2.4.1");

QJsonObject writtenBackup(ModelContainer& container, BackupScope scope)
{
    const Result<QByteArray> text = BackupService::shared().buildBackup(scope, container, kWriterVersion);
    EXPECT_TRUE(text.ok()) << (text.ok() ? "" : text.error().message.toStdString());
    return text.ok() ? QJsonDocument::fromJson(text.value()).object() : QJsonObject();
}

QStringList recordArrays(const QJsonObject& file)
{
    QStringList names = file.keys();
    names.removeAll(QStringLiteral("metadata"));
    return names;
}

QJsonObject countsOf(const QJsonObject& file)
{
    return file[QStringLiteral("metadata")][QStringLiteral("modelCounts")].toObject();
}

// Every backup id of the file, each with the array and position of the
// record bearing it.
QHash<QString, QString> backupIdsOf(const QJsonObject& file)
{
    QHash<QString, QString> ids;
    for (const QString& array : recordArrays(file)) {
        const QJsonArray entries = file[array].toArray();
        for (qsizetype at = 0; at < entries.size(); ++at) {
            const QString id = entries[at][QStringLiteral("id")].toString();
            if (!id.isEmpty())
                ids.insert(id, array + u'[' + QString::number(at) + u']');
        }
    }
    return ids;
}

QJsonValue withIdsNamed(const QJsonValue& value, const QHash<QString, QString>& ids)
{
    if (value.isString())
        return ids.value(value.toString(), value.toString());
    if (value.isArray()) {
        QJsonArray named;
        for (const QJsonValue& entry : value.toArray())
            named.append(withIdsNamed(entry, ids));
        return named;
    }
    if (value.isObject()) {
        QJsonObject named;
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            named.insert(member.key(), withIdsNamed(member.value(), ids));
        return named;
    }
    return value;
}

// The file with each backup id replaced by the array and position of its
// record, and no backup date: what two runs over one store share.
QJsonObject withoutRunIdentity(QJsonObject file)
{
    QJsonObject metadata = file[QStringLiteral("metadata")].toObject();
    metadata.remove(QStringLiteral("backupDate"));
    file[QStringLiteral("metadata")] = metadata;
    return withIdsNamed(file, backupIdsOf(file)).toObject();
}

struct BackupLink {
    const char* array;
    const char* member;
    const char* target;
};

constexpr BackupLink kBackupLinks[] = {
    {"subcategories", "categoryId", "categories"},
    {"itemTypes", "categoryId", "categories"},
    {"itemTypes", "subcategoryId", "subcategories"},
    {"inventoryItems", "categoryId", "categories"},
    {"inventoryItems", "subcategoryId", "subcategories"},
    {"inventoryItems", "wholesaleLinkedItemId", "inventoryItems"},
    {"workOrders", "customerId", "customers"},
    {"workOrders", "templateId", "workOrderTemplates"},
    {"boms", "outputItemId", "inventoryItems"},
    {"bomItems", "bomId", "boms"},
    {"bomItems", "itemId", "inventoryItems"},
    {"serializedUnits", "inventoryItemId", "inventoryItems"},
    {"serializedUnits", "customerId", "customers"},
    {"labelDesigns", "templateId", "labelTemplates"},
    {"printerAssignments", "templateId", "labelTemplates"},
    {"productionFieldValues", "serializedUnitId", "serializedUnits"},
    {"productionFieldValues", "fieldId", "productionFields"},
    {"inventoryTransactions", "itemId", "inventoryItems"},
    {"inventoryTransactions", "workOrderId", "workOrders"},
    {"printQueueEntries", "serializedUnitId", "serializedUnits"},
    {"printQueueEntries", "labelDesignId", "labelDesigns"},
    {"printQueueEntries", "inventoryItemId", "inventoryItems"},
    {"productionOrders", "customerId", "customers"},
    {"productionOrderItems", "inventoryItemId", "inventoryItems"},
    {"productionOrderItems", "productionOrderId", "productionOrders"},
};

// Each present link names exactly one record of the array it points to; a
// production file's customer links, whose customers it does not carry, name
// none. Answers the links it checked, by array and member.
QSet<QString> checkBackupLinks(const QJsonObject& file, BackupScope scope)
{
    QSet<QString> checked;
    const QHash<QString, QString> ids = backupIdsOf(file);
    for (const BackupLink& link : kBackupLinks) {
        const QString array = QString::fromLatin1(link.array);
        const QString target = QString::fromLatin1(link.target);
        const bool namesNone = scope == BackupScope::Production && target == u"customers";
        for (const QJsonValue& entry : file[array].toArray()) {
            const QJsonValue linked = entry[QString::fromLatin1(link.member)];
            if (linked.isUndefined())
                continue;
            checked.insert(array + u'.' + QString::fromLatin1(link.member));
            const QString id = linked.toString();
            EXPECT_EQ(UuidText::parse(id).has_value(), true) << qPrintable(id);
            if (namesNone) {
                EXPECT_FALSE(ids.contains(id)) << link.array << "." << link.member;
                continue;
            }
            EXPECT_TRUE(file.contains(target)) << link.array << "." << link.member << " names an array not in the file";
            qsizetype named = 0;
            for (const QJsonValue& candidate : file[target].toArray())
                named += candidate[QStringLiteral("id")].toString() == id;
            EXPECT_EQ(named, 1) << link.array << "." << link.member;
        }
    }
    return checked;
}

class BackupWritersTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::reset(); }

    BackupService& service = BackupService::shared();
};

// Each record of each type has an id of its own, an upper-case UUID, new on
// every run; a store id a type does not have, dense or sparse, has none.
TEST_F(BackupWritersTest, LinksGiveEachRecordItsOwnUpperCaseUuid)
{
    const std::vector<qint64> dense{3, 1, 2, 5};
    const std::vector<qint64> sparse{7, 1'000'000, (qint64(1) << 61) + 1};
    BackupLinks links;
    links.keep(QBCustomer::entity(), dense);
    links.keep(QBInventoryItem::entity(), sparse);
    QSet<QString> distinct;
    for (const auto& [entity, storeIds] : {std::pair{&QBCustomer::entity(), dense}, std::pair{&QBInventoryItem::entity(), sparse}}) {
        for (const qint64 storeId : storeIds) {
            const std::optional<QString> id = links.idOf(*entity, storeId);
            ASSERT_TRUE(id.has_value()) << storeId;
            const std::optional<QUuid> uuid = UuidText::parse(*id);
            ASSERT_TRUE(uuid.has_value()) << qPrintable(*id);
            EXPECT_EQ(uuid->variant(), QUuid::DCE) << qPrintable(*id);
            EXPECT_EQ(*id, id->toUpper());
            distinct.insert(*id);
        }
    }
    EXPECT_EQ(distinct.size(), 7);
    for (const qint64 absent : {qint64(0), qint64(4), qint64(6), qint64(8)})
        EXPECT_EQ(links.idOf(QBCustomer::entity(), absent), std::nullopt) << absent;
    EXPECT_EQ(links.idOf(QBInventoryItem::entity(), 8), std::nullopt);
    EXPECT_EQ(links.to(QBCustomer::entity(), std::nullopt), std::nullopt);
    EXPECT_EQ(links.idOf(QBCategory::entity(), 1), std::nullopt) << "a type not read";

    BackupLinks nextRun;
    nextRun.keep(QBCustomer::entity(), dense);
    EXPECT_NE(nextRun.idOf(QBCustomer::entity(), 1), links.idOf(QBCustomer::entity(), 1));
}

TEST_F(BackupWritersTest, EmptyStoreGivesEachScopeItsArraysAndCounts)
{
    TempStore store;
    const struct {
        BackupScope scope;
        int arrays;
        QStringList counts;
    } cases[] = {
        {BackupScope::FullSystem, 27, {}},
        {BackupScope::Inventory, 5, {"categories", "subcategories", "itemTypes", "inventoryItems", "inventoryTransactions"}},
        {BackupScope::WorkOrders, 4, {"customers", "workOrderTemplates", "progressTags", "workOrders"}},
        {BackupScope::Customers, 1, {"customers"}},
        {BackupScope::Bom, 5, {"inventoryItems", "boms", "bomItems"}},
        {BackupScope::Production, 8,
         {"inventoryItems", "productionFields", "serializedUnits", "productionFieldValues", "productionOrders",
          "productionOrderItems"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(BackupScopes::raw(expected.scope).toStdString());
        const QJsonObject file = writtenBackup(store.container(), expected.scope);
        const QStringList arrays = recordArrays(file);
        EXPECT_EQ(arrays.size(), expected.arrays);
        for (const QString& array : arrays) {
            EXPECT_TRUE(file[array].isArray()) << qPrintable(array);
            EXPECT_TRUE(file[array].toArray().isEmpty()) << qPrintable(array);
        }
        const QJsonObject counts = countsOf(file);
        QStringList countKeys = expected.counts.isEmpty() ? arrays : expected.counts;
        countKeys.sort();
        EXPECT_EQ(counts.keys(), countKeys);
        for (const QJsonValue count : counts)
            EXPECT_EQ(count.toInt(-1), 0);
        EXPECT_EQ(file[QStringLiteral("metadata")][QStringLiteral("appVersion")].toString(), kWriterVersion);
    }
}

TEST_F(BackupWritersTest, EveryScopeCarriesEveryRecordWithLinksNamingItsOwnEntries)
{
    BackupFixture fixture;
    const QMap<QString, qint64> storeCounts = fixture.fullSystemFile().modelCounts();
    QSet<QString> linksChecked;
    for (BackupScope scope : BackupScopes::allCases()) {
        SCOPED_TRACE(BackupScopes::raw(scope).toStdString());
        const QJsonObject file = writtenBackup(fixture.store().container(), scope);
        linksChecked.unite(checkBackupLinks(file, scope));

        const QJsonObject counts = countsOf(file);
        for (auto count = counts.begin(); count != counts.end(); ++count) {
            EXPECT_EQ(count.value().toInteger(), storeCounts.value(count.key())) << qPrintable(count.key());
            EXPECT_EQ(count.value().toInteger(), file[count.key()].toArray().size()) << qPrintable(count.key());
        }
        for (const QString& array : recordArrays(file)) {
            EXPECT_EQ(file[array].toArray().size(), storeCounts.value(array)) << qPrintable(array);
            const QJsonArray entries = file[array].toArray();
            const bool tracked = !entries.isEmpty() && entries[0].toObject().contains(QStringLiteral("syncStatusRaw"));
            const bool deletedWritten = std::any_of(entries.begin(), entries.end(), [](const QJsonValue& entry) {
                return entry[QStringLiteral("syncStatusRaw")].toString() == u"deleted";
            });
            if (tracked) {
                EXPECT_TRUE(deletedWritten) << qPrintable(array);
            }
        }

        const QByteArray text = QJsonDocument(file).toJson();
        for (const QJsonValue tag : file[QStringLiteral("progressTags")].toArray())
            EXPECT_EQ(text.count(tag[QStringLiteral("id")].toString().toUtf8()), 1);
        for (const QJsonValue image : file[QStringLiteral("labelImages")].toArray())
            EXPECT_TRUE(image[QStringLiteral("storeIdentifier")].toString().contains(u"/QBLabelImage/"));
    }
    for (const BackupLink& link : kBackupLinks)
        EXPECT_TRUE(linksChecked.contains(QString::fromLatin1(link.array) + u'.' + QString::fromLatin1(link.member)))
            << link.array << "." << link.member << " never present";
}

TEST_F(BackupWritersTest, FullSystemFileHoldsEveryStoredFieldAsTheRecordFormsGiveIt)
{
    BackupFixture fixture;
    const Result<QByteArray> expected = AnyBackupFiles::encode(fixture.fullSystemFile());
    ASSERT_TRUE(expected.ok());
    QJsonObject fixtureFile = withoutRunIdentity(QJsonDocument::fromJson(expected.value()).object());
    QJsonObject metadata = fixtureFile[QStringLiteral("metadata")].toObject();
    metadata[QStringLiteral("appVersion")] = kWriterVersion;
    fixtureFile[QStringLiteral("metadata")] = metadata;

    const QJsonObject written = writtenBackup(fixture.store().container(), BackupScope::FullSystem);
    EXPECT_EQ(withoutRunIdentity(written), fixtureFile);
    const QByteArray text = QJsonDocument(written).toJson();
    EXPECT_FALSE(text.contains("resendApiKey"));
    EXPECT_FALSE(text.contains("re_secret_"));
    EXPECT_EQ(written[QStringLiteral("businessSettings")].toArray().size(), 2);
}

TEST_F(BackupWritersTest, TwoRunsDifferInIdsLinksAndDateOnly)
{
    BackupFixture fixture;
    const QDateTime firstRun(QDate(2025, 6, 2), QTime(10, 0, 1), Qt::UTC);
    Clock::setNowProvider([&] { return firstRun; });
    const QJsonObject first = writtenBackup(fixture.store().container(), BackupScope::FullSystem);
    Clock::setNowProvider([&] { return firstRun.addSecs(90); });
    const QJsonObject second = writtenBackup(fixture.store().container(), BackupScope::FullSystem);

    EXPECT_EQ(first[QStringLiteral("metadata")][QStringLiteral("backupDate")].toString(), u"2025-06-02T10:00:01Z");
    EXPECT_EQ(second[QStringLiteral("metadata")][QStringLiteral("backupDate")].toString(), u"2025-06-02T10:01:31Z");
    EXPECT_EQ(withoutRunIdentity(first), withoutRunIdentity(second));
    const QList<QString> firstIds = backupIdsOf(first).keys();
    const QHash<QString, QString> secondIds = backupIdsOf(second);
    ASSERT_FALSE(firstIds.isEmpty());
    for (const QString& id : firstIds)
        EXPECT_FALSE(secondIds.contains(id));
    EXPECT_EQ(first[QStringLiteral("progressTags")][0][QStringLiteral("tagId")],
              second[QStringLiteral("progressTags")][0][QStringLiteral("tagId")]);
}

// Both files give a movement booked against a work order its key in the
// store, by which a restore into that store finds its work order again.
TEST_F(BackupWritersTest, OnlyTheFullSystemFileNamesATransactionsWorkOrder)
{
    BackupFixture fixture;
    fixture.context().create<QBInventoryTransaction>(InventoryTransactionType::Adjustment, 1, Decimal(1), nullptr);
    ASSERT_TRUE(fixture.context().save());
    struct Movements {
        qsizetype namingWorkOrder = 0;
        qsizetype keyed = 0;
        qsizetype all = 0;
    };
    const auto movementsOf = [&](BackupScope scope) {
        Movements movements;
        const QJsonObject file = writtenBackup(fixture.store().container(), scope);
        for (const QJsonValue transaction : file[QStringLiteral("inventoryTransactions")].toArray()) {
            movements.namingWorkOrder += transaction.toObject().contains(QStringLiteral("workOrderId"));
            const QString key = transaction[QStringLiteral("storeIdentifier")].toString();
            movements.keyed += key.contains(u"/QBInventoryTransaction/");
            ++movements.all;
        }
        return movements;
    };
    const Movements fullSystem = movementsOf(BackupScope::FullSystem);
    const Movements inventory = movementsOf(BackupScope::Inventory);
    EXPECT_GT(fullSystem.namingWorkOrder, 0);
    EXPECT_LT(fullSystem.namingWorkOrder, fullSystem.all);
    EXPECT_EQ(inventory.namingWorkOrder, 0);
    EXPECT_EQ(fullSystem.keyed, fullSystem.namingWorkOrder);
    EXPECT_EQ(inventory.keyed, fullSystem.namingWorkOrder);
    EXPECT_EQ(inventory.all, fullSystem.all);
}

TEST_F(BackupWritersTest, WorkOrderFileCountsEachTypeOfTheStore)
{
    TempStore store;
    ModelContext& records = store.context();
    auto* customer = records.create<QBCustomer>(QStringLiteral("Ada"), QStringLiteral("Lovelace"));
    records.create<QBCustomer>(QStringLiteral("Charles"), QStringLiteral("Babbage"));
    auto* source = records.create<QBWorkOrderTemplate>(QStringLiteral("Repair"));
    for (int i = 0; i < 4; ++i)
        records.create<QBProgressTag>(QStringLiteral("Tag %1").arg(i), QStringLiteral("#FF0000"));
    for (int i = 0; i < 3; ++i) {
        auto* workOrder = records.create<QBWorkOrder>(QStringLiteral("Order %1").arg(i));
        if (i == 0) {
            workOrder->setCustomer(customer);
            workOrder->setWorkOrderTemplate(source);
        }
    }
    ASSERT_TRUE(records.save());

    const QJsonObject file = writtenBackup(store.container(), BackupScope::WorkOrders);
    const QJsonObject counts = countsOf(file);
    EXPECT_EQ(counts[QStringLiteral("customers")].toInt(), 2);
    EXPECT_EQ(counts[QStringLiteral("workOrderTemplates")].toInt(), 1);
    EXPECT_EQ(counts[QStringLiteral("progressTags")].toInt(), 4);
    EXPECT_EQ(counts[QStringLiteral("workOrders")].toInt(), 3);
    EXPECT_EQ(checkBackupLinks(file, BackupScope::WorkOrders),
              (QSet<QString>{QStringLiteral("workOrders.customerId"), QStringLiteral("workOrders.templateId")}));
}

TEST_F(BackupWritersTest, ProgressCountsEveryRecordReadUpToItsTotal)
{
    TempStore store;
    for (int i = 0; i < 1500; ++i)
        store.context().create<QBCustomer>(QStringLiteral("Customer %1").arg(i), QStringLiteral("Shop"));
    ASSERT_TRUE(store.context().save());

    const struct {
        BackupScope scope;
        qint64 total;
    } cases[] = {{BackupScope::Customers, 1500}, {BackupScope::Production, 1500}, {BackupScope::Inventory, 0}};
    for (const auto& expected : cases) {
        QList<std::pair<qint64, qint64>> reports;
        const Result<AnyBackupFile> file =
            service.readBackup(expected.scope, store.container(), kWriterVersion,
                               [&](qint64 done, qint64 total) { reports.append({done, total}); });
        ASSERT_TRUE(file.ok());
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.last(), std::pair(expected.total, expected.total));
        for (qsizetype at = 1; at < reports.size(); ++at) {
            EXPECT_GT(reports[at].first, reports[at - 1].first);
            EXPECT_EQ(reports[at].second, expected.total);
        }
        EXPECT_EQ(reports.size(), expected.total > 0 ? 3 : 1);
    }
}

TEST_F(BackupWritersTest, UnreadableTableGivesTheStoresErrorAndNoFile)
{
    BackupFixture fixture;
    StoreFiles::runSql(fixture.store().path(), "ALTER TABLE QBCustomer RENAME TO QBCustomerElsewhere");

    const Result<AnyBackupFile> file = service.readBackup(BackupScope::FullSystem, fixture.store().container(), kWriterVersion);
    ASSERT_FALSE(file.ok());
    EXPECT_TRUE(file.error().message.contains(u"QBCustomer")) << file.error().message.toStdString();
    EXPECT_FALSE(service.buildBackup(BackupScope::FullSystem, fixture.store().container(), kWriterVersion).ok());
    EXPECT_TRUE(service.readBackup(BackupScope::Bom, fixture.store().container(), kWriterVersion).ok());
}

}

// Store ids never come back, so a type left with few of many records has
// ids far apart; its links are found all the same.
TEST(BackupWritersSparseIdsTest, LinksToRecordsWithIdsFarApartNameTheirEntries)
{
    TempStore store;
    ModelContext& records = store.context();
    QList<QBCustomer*> customers;
    for (int i = 0; i < 40; ++i)
        customers.append(records.create<QBCustomer>(QStringLiteral("Customer %1").arg(i), QStringLiteral("Shop")));
    ASSERT_TRUE(records.save());
    for (int i = 1; i < 39; ++i)
        records.remove(customers[i]);
    for (QBCustomer* customer : {customers.first(), customers.last()})
        records.create<QBWorkOrder>(QStringLiteral("Order"))->setCustomer(customer);
    ASSERT_TRUE(records.save());

    const QJsonObject file = writtenBackup(store.container(), BackupScope::WorkOrders);
    ASSERT_EQ(file[QStringLiteral("customers")].toArray().size(), 2);
    EXPECT_EQ(checkBackupLinks(file, BackupScope::WorkOrders), QSet<QString>{QStringLiteral("workOrders.customerId")});
    QSet<QString> named;
    for (const QJsonValue workOrder : file[QStringLiteral("workOrders")].toArray())
        named.insert(workOrder[QStringLiteral("customerId")].toString());
    EXPECT_EQ(named.size(), 2);
}

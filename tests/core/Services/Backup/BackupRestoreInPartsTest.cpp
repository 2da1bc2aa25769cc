#include "BackupFixture.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Services/Backup/BackupService.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/FullSystemRestore.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records of each linked list: more than two parts' worth, so that links
// reach back and forward across the parts the restore writes.
constexpr int kLinkedRecords = int(FullSystemRestore::kRecordsPerPart) * 2 + 7;

QString labelled(const char* prefix, int n)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(n);
}

// The fixture's file with kLinkedRecords customers, work orders, bills,
// BOM lines, units and movements added, each linking to a record of
// another list: work order n to customer (last - n), line n to bill
// (last - n), unit n to customer n, movement n to work order n.
BackupFile withManyLinks(BackupFile file)
{
    const CustomerDTO customer = file.customers.first();
    const WorkOrderDTO workOrder = file.workOrders.first();
    const BOMDTO bom = file.boms.first();
    const BOMItemDTO line = file.bomItems.first();
    const SerializedUnitDTO unit = file.serializedUnits.first();
    const InventoryTransactionDTO movement = file.inventoryTransactions.first();
    const auto id = [](const char* prefix, int n) { return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(n); };
    const int last = kLinkedRecords - 1;
    for (int n = 0; n < kLinkedRecords; ++n) {
        CustomerDTO c = customer;
        c.id = id("CUSTOMER", n);
        c.serverId.reset();
        c.firstName = labelled("Customer", n);
        file.customers.append(c);
        WorkOrderDTO w = workOrder;
        w.id = id("WORKORDER", n);
        w.serverId.reset();
        w.title = labelled("Work order", n);
        w.customerId = id("CUSTOMER", last - n);
        w.localNumber = 100'000 + n;
        file.workOrders.append(w);
        BOMDTO b = bom;
        b.id = id("BOM", n);
        b.serverId.reset();
        b.name = labelled("Bill", n);
        file.boms.append(b);
        BOMItemDTO l = line;
        l.id = id("LINE", n);
        l.serverId.reset();
        l.quantity = Decimal(100'000 + n);
        l.bomId = id("BOM", last - n);
        file.bomItems.append(l);
        SerializedUnitDTO u = unit;
        u.id = id("UNIT", n);
        u.serverId.reset();
        u.serialNumber = labelled("Serial", n);
        u.customerId = id("CUSTOMER", n);
        file.serializedUnits.append(u);
        InventoryTransactionDTO m = movement;
        m.id = id("MOVEMENT", n);
        m.serverId.reset();
        m.reference = labelled("Movement", n);
        m.workOrderId = id("WORKORDER", n);
        file.inventoryTransactions.append(m);
    }
    return file;
}

class BackupRestoreInParts : public ::testing::Test {
protected:
    QString write(const BackupFile& file)
    {
        const QString path = m_folder.filePath(QStringLiteral("backup.quenbridge"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(AnyBackupFiles::encode(AnyBackupFile(file)).value());
        return path;
    }

    static Result<void> import(TempStore& store, const QString& path)
    {
        return QCoro::waitFor(BackupService::shared().importBackup(path, store.container(), BackupScope::FullSystem));
    }

    // Each record of `Record` whose `key` the file's added records set, by
    // that key, with what its link names.
    template <typename Record, typename Key, typename Linked>
    static QHash<QString, QString> linksOf(ModelContext& context, const Key& key, const Linked& linked)
    {
        QHash<QString, QString> links;
        for (const Record* record : context.fetch<Record>().value())
            links.insert(key(*record), linked(*record));
        return links;
    }

    BackupFixture fixture;
    QTemporaryDir m_folder;
};

}

TEST_F(BackupRestoreInParts, EveryLinkHoldsAcrossThePartsTheRestoreWrites)
{
    TempStore restored;
    ASSERT_TRUE(import(restored, write(withManyLinks(fixture.fullSystemFile()))));
    restored.reopen();
    ModelContext& context = restored.context();

    const auto workOrders = linksOf<QBWorkOrder>(
        context, [](const QBWorkOrder& w) { return w.title(); },
        [](const QBWorkOrder& w) { return w.customer() ? w.customer()->firstName() : QString(); });
    const auto lines = linksOf<QBBOMItem>(
        context, [](const QBBOMItem& l) { return l.quantity().toString(); },
        [](const QBBOMItem& l) { return l.bom() ? l.bom()->name() : QString(); });
    const auto units = linksOf<QBSerializedUnit>(
        context, [](const QBSerializedUnit& u) { return u.serialNumber(); },
        [](const QBSerializedUnit& u) { return u.customer() ? u.customer()->firstName() : QString(); });
    const auto movements = linksOf<QBInventoryTransaction>(
        context, [](const QBInventoryTransaction& m) { return m.reference().value_or(QString()); },
        [](const QBInventoryTransaction& m) { return m.workOrder() ? m.workOrder()->title() : QString(); });
    const int last = kLinkedRecords - 1;
    for (int n = 0; n < kLinkedRecords; ++n) {
        EXPECT_EQ(workOrders.value(labelled("Work order", n)), labelled("Customer", last - n)) << n;
        EXPECT_EQ(lines.value(Decimal(100'000 + n).toString()), labelled("Bill", last - n)) << n;
        EXPECT_EQ(units.value(labelled("Serial", n)), labelled("Customer", n)) << n;
        EXPECT_EQ(movements.value(labelled("Movement", n)), labelled("Work order", n)) << n;
    }
}

TEST_F(BackupRestoreInParts, AFailureAfterSeveralPartsLeavesTheStoreAsItWas)
{
    const QString path = write(withManyLinks(fixture.fullSystemFile()));
    TempStore& store = fixture.store();
    // Refused once the work orders and bills stand in several parts, and
    // some lines too.
    StoreFiles::runSql(store.path(),
                       QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON QBBOMItem "
                                      "WHEN (SELECT count(*) FROM QBBOMItem) = %1 "
                                      "BEGIN SELECT RAISE(ABORT, 'this BOM line is refused'); END")
                           .arg(FullSystemRestore::kRecordsPerPart + 5)
                           .toUtf8()
                           .constData());
    const QStringList before = StoreFiles::dump(store.path());
    const Result<void> failed = import(store, path);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().message.contains(u"this BOM line is refused")) << qPrintable(failed.error().message);
    EXPECT_EQ(StoreFiles::dump(store.path()), before);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_FALSE(BackupService::shared().isRestoring());
}

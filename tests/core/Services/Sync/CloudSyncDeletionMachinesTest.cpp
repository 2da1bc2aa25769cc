/*
 * Plays deletions over several machines that share one fake server, and checks that the server and
 * every machine compared end with the same rows. An edit stays on its machine until that machine
 * syncs, so the order of the sync calls decides which change the server meets first and is part of
 * each test's setup. Most tests first bring the machines level, let them drift apart, then sync
 * until both have heard of the other's change. A machine that has not synced before stands for a
 * fresh install and shows what the server hands out.
 */
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBSerializedUnit.h"

#include "FakeSyncServer.h"
#include "SyncBackend.h"
#include "SyncMachine.h"

using namespace Qt::StringLiterals;

namespace {

using namespace SyncMachines;

using WireRows = QHash<QString, QMap<QString, QString>>;

// Machines sharing the fake backend, which answers as the backend's replies
// are defined: a conflict result carries no copy of the server's record.
class CloudSyncDeletions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.signIn());
        server.shareBetweenDevices();
        // With no server copy in a conflict result, a machine whose change was refused can't
        // restore the record from that result alone.
        server.carryServerCopy(false);
    }
    // Syncs strictly in the order given, and a machine may be listed more than once. A failed
    // assertion leaves this helper only: the machines after it are skipped, but the calling test
    // goes on.
    void syncAll(std::initializer_list<const Machine*> machines) const
    {
        for (const Machine* machine : machines)
            ASSERT_TRUE(machine->sync(addresses).success);
    }
    // A purchase of `quantity` for the item, moving its stock as the stock sheet does.
    static void recordPurchase(ModelContext& c, QBInventoryItem& item, qint64 quantity)
    {
        // The movement and the item's quantity are separate records, so both are changed here. For
        // the drill, 0 + 10 on one machine and 10 + 5 on the other give the 15 checked later.
        c.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, quantity, Decimal(4), &item);
        item.setQuantity(item.quantity() + quantity);
        item.markModified();
    }
    // Rows are keyed by server id, each a map of field name to text. A type without rows gives an
    // empty hash, which the isEmpty() checks rely on.
    static WireRows rowsOf(const Machine& machine, const QString& type) { return wireRows(machine).value(type); }

    // Has to stay the first member: the server and the addresses are built from it, and members
    // are initialized in the order they are declared.
    SyncBackend backend;
    FakeSyncServer server{backend};
    const QStringList addresses{backend.baseUrl(), backend.supabase.baseUrl()};
};

TEST_F(CloudSyncDeletions, ADeletionTheServerRefusesBringsTheItemBackAsTheOtherMachineLeftIt)
{
    Machine ann(u"ann"_s);
    Machine ben(u"ben"_s);
    ann.edit([&](ModelContext& c) {
        recordPurchase(c, *c.create<QBInventoryItem>(u"Drill"_s, u"DR-1"_s, 0, Decimal(4), 0, 0), 10);
    });
    // Ann goes first so that the drill is on the server when Ben pulls.
    syncAll({&ann, &ben});
    ben.edit([&](ModelContext& c) {
        QBInventoryItem* drill = rowNamed<QBInventoryItem>(c, u"Drill"_s);
        ASSERT_TRUE(drill);
        drill->setName(u"Drill Pro"_s);
        recordPurchase(c, *drill, 5);
    });
    // Only Ben syncs here. If Ann did too, she would delete the drill knowing of his edit, and
    // there would be nothing to refuse.
    syncAll({&ben});
    ann.edit([](ModelContext& c) {
        QBInventoryItem* drill = rowNamed<QBInventoryItem>(c, u"Drill"_s);
        ASSERT_TRUE(drill);
        drill->markDeleted();
    });

    // The result is kept for its conflicts: a refused deletion still counts as a successful run
    // and is reported there, as the type, a space and the server id.
    const MachineRun refused = ann.sync(addresses);
    ASSERT_TRUE(refused.success);
    syncAll({&ben, &ann});

    const QHash<QString, FakeSyncServer::Record> held = server.records(u"inventory_items"_s);
    ASSERT_EQ(held.size(), 1);
    // Takes the key of the only record, which the size check above guarantees is there.
    const QString drillId = held.cbegin().key();
    EXPECT_EQ(held.cbegin()->data.value(u"name"_s).toString(), u"Drill Pro"_s);
    EXPECT_EQ(held.cbegin()->data.value(u"quantity"_s).toString(), u"15"_s);
    EXPECT_TRUE(refused.conflicts.contains(u"inventory_items "_s + drillId)) << "the server's version won";
    for (const QString& type : {u"inventory_items"_s, u"inventory_transactions"_s})
        EXPECT_EQ(rowsOf(ann, type), rowsOf(ben, type)) << qPrintable(type);
    const WireRows items = rowsOf(ann, u"inventory_items"_s);
    ASSERT_EQ(items.keys(), QStringList{drillId});
    EXPECT_EQ(items.value(drillId).value(u"name"_s), u"Drill Pro"_s);
    EXPECT_EQ(items.value(drillId).value(u"quantity"_s), u"15"_s);
    EXPECT_EQ(items.value(drillId).value(u"sync_status"_s), u"synced"_s);
    const WireRows movements = rowsOf(ann, u"inventory_transactions"_s);
    // The purchases of 10 and 5: the attempted deletion must not have cost the item either of
    // them.
    EXPECT_EQ(movements.size(), 2);
    EXPECT_EQ(server.records(u"inventory_transactions"_s).size(), 2);
    for (auto movement = movements.cbegin(); movement != movements.cend(); ++movement) {
        EXPECT_EQ(movement->value(u"item_id"_s), drillId) << qPrintable(movement.key());
        EXPECT_TRUE(server.records(u"inventory_transactions"_s).contains(movement.key()));
    }
}

TEST_F(CloudSyncDeletions, AnItemDeletedWithMovementsAndUnitsLeavesNoneOfThemOnTheServerOrAFreshMachine)
{
    Machine ann(u"ann"_s);
    Machine cyd(u"cyd"_s);
    ann.edit([&](ModelContext& c) {
        auto* lathe = c.create<QBInventoryItem>(u"Lathe"_s, u"LA-1"_s, 0, Decimal(4), 0, 0);
        recordPurchase(c, *lathe, 3);
        recordPurchase(c, *lathe, 2);
        c.create<QBSerializedUnit>(u"LA-0001"_s, lathe);
        recordPurchase(c, *c.create<QBInventoryItem>(u"Vise"_s, u"VI-1"_s, 0, Decimal(9), 0, 0), 4);
    });
    syncAll({&ann});
    // Two movements of the lathe and one of the vise, so that the single one left later is the
    // result of the deletion.
    ASSERT_EQ(server.records(u"inventory_transactions"_s).size(), 3);
    ann.edit([](ModelContext& c) {
        QBInventoryItem* lathe = rowNamed<QBInventoryItem>(c, u"Lathe"_s);
        ASSERT_TRUE(lathe);
        lathe->markDeleted();
    });
    // Ann's deletion must reach the server before Cyd's first sync, or Cyd would receive the lathe
    // and its rows.
    syncAll({&ann, &cyd});

    EXPECT_EQ(server.records(u"inventory_items"_s).size(), 1);
    EXPECT_EQ(server.records(u"inventory_transactions"_s).size(), 1) << "only the vise's movement";
    EXPECT_TRUE(server.records(u"serialized_units"_s).isEmpty());
    const QString viseId = server.records(u"inventory_items"_s).cbegin().key();
    // Ann had the lathe's rows and must have dropped them; Cyd must never be given them.
    for (const Machine* machine : {&ann, &cyd}) {
        const WireRows movements = rowsOf(*machine, u"inventory_transactions"_s);
        ASSERT_EQ(movements.size(), 1);
        EXPECT_EQ(movements.cbegin()->value(u"item_id"_s), viseId);
        EXPECT_EQ(movements.cbegin()->value(u"sync_status"_s), u"synced"_s);
        EXPECT_TRUE(rowsOf(*machine, u"serialized_units"_s).isEmpty());
    }
}

TEST_F(CloudSyncDeletions, AMovementRecordedOnOneMachineForAnItemDeletedOnAnotherGoesWithItEverywhere)
{
    Machine ann(u"ann"_s);
    Machine ben(u"ben"_s);
    Machine cyd(u"cyd"_s);
    ann.edit([&](ModelContext& c) {
        recordPurchase(c, *c.create<QBInventoryItem>(u"Press"_s, u"PR-1"_s, 0, Decimal(4), 0, 0), 3);
    });
    syncAll({&ann, &ben});
    ann.edit([](ModelContext& c) {
        QBInventoryItem* press = rowNamed<QBInventoryItem>(c, u"Press"_s);
        ASSERT_TRUE(press);
        press->markDeleted();
    });
    // Ben has not synced since the deletion, so he still finds the press and can record a purchase
    // for it.
    ben.edit([&](ModelContext& c) {
        QBInventoryItem* press = rowNamed<QBInventoryItem>(c, u"Press"_s);
        ASSERT_TRUE(press);
        recordPurchase(c, *press, 2);
    });

    // Ann's deletion arrives first, then Ben's movement for an item already gone. The further
    // turns let each machine take in what the other's run changed, and Cyd comes last to see the
    // final state.
    syncAll({&ann, &ben, &ann, &ben, &ann, &cyd});

    EXPECT_TRUE(server.records(u"inventory_items"_s).isEmpty());
    EXPECT_TRUE(server.records(u"inventory_transactions"_s).isEmpty());
    for (const Machine* machine : {&ann, &ben, &cyd}) {
        EXPECT_TRUE(rowsOf(*machine, u"inventory_items"_s).isEmpty());
        EXPECT_TRUE(rowsOf(*machine, u"inventory_transactions"_s).isEmpty());
    }
}

}

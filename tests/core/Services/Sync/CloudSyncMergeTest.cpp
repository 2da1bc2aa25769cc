/*
 * Plays two or three machines of one shop against a single fake backend and checks that edits,
 * stock movements, conflicts and work order numbers end as expected on all of them. A ShopMachine
 * has its own store, queue, service and manager, but the settings are shared by the process, so
 * syncNow() puts the machine's values there before a run and takes them back after it. Runs must
 * therefore follow one another, never overlap. The fixture first brings one item from A to B; the
 * tests then change things on both sides, sync in a chosen order and compare the stores with the
 * server's record.
 */
#include "Models/QBInventoryItem.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/FixedClock.h"
#include "Platform/NotificationCenter.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Apply/ThreeWayMerge.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Services/Sync/SyncQueue.h"

#include "CloudSyncRunFixture.h"
#include "FakeSyncServer.h"
#include "OfflineQueueReset.h"
#include "SyncBackend.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// One machine of the shop: a store, a cloud sync service and a sync manager
// of its own. Its device id, watermark, conflict log and conflict mode are
// in the one settings store of the process only while it syncs.
class ShopMachine {
public:
    ShopMachine(SyncBackend& backend, const char* device)
        : sync(backend.network, backend.session, backend.reporter, backend.keychain)
        , m_device(QString::fromLatin1(device))
    {
        // A retry's wait ends at once here, so a failed attempt costs the test no real time.
        sync.setSleeper([](std::chrono::milliseconds) { return noWait(); });
        queue.configure(&store.container());
        manager.setCloudSyncService(sync);
        manager.setErrorReporter(backend.reporter);
        manager.setSyncQueue(queue);
    }
    // The destructor's body runs before the members are destroyed, so the store's container and
    // the queue still exist while the queue is reset.
    ~ShopMachine() { resetOfflineQueue(store.container(), queue); }

    // One cloud run through the sync manager, as the sidebar's "Sync" and
    // the timer start it.
    SyncResult syncNow()
    {
        UserDefaults::store().setValue(u"quenbridge.deviceId"_s, m_device);
        // Empty on a machine's first run. It has to be written even then, or the machine would
        // start from the watermark that the previous machine left in the shared settings.
        APISyncService::setLastSyncedAt(m_watermark);
        // Written on each run, so a test can switch manualConflicts at any point before a
        // syncNow() and have it take effect there.
        APISyncService::manualConflictResolutionSetting().setValue(manualConflicts);
        APISyncService::conflictLogSetting().setValue(m_conflictLog);
        const SyncResult result = QCoro::waitFor(manager.performCloudSync(store.context()));
        // Taken back whether the run succeeded or not, so that the next run of this machine starts
        // from what this one really left, even if another machine syncs in between.
        m_watermark = APISyncService::lastSyncedAt();
        m_conflictLog = APISyncService::conflictLogSetting().value();
        // The raw bytes above go back into the settings at the next run; this decoded copy is for
        // the tests to compare.
        conflictLog = APISyncService::loadConflictLog();
        return result;
    }
    QBInventoryItem* item()
    {
        const QList<QBInventoryItem*> items = store.context().fetch<QBInventoryItem>().value();
        // Null for two items as well as for none, so a sync that wrongly doubles the item fails
        // the same checks as one that loses it.
        return items.size() == 1 ? items.first() : nullptr;
    }
    // A failed ASSERT here leaves only this helper; the calling test is marked as failed but goes
    // on with its next line.
    void edit(const std::function<void(QBInventoryItem&)>& change)
    {
        QBInventoryItem* held = item();
        ASSERT_TRUE(held);
        change(*held);
        // Marked before the save, so that the stored row already counts as changed when the next
        // run collects what to send.
        held->markModified();
        ASSERT_TRUE(store.context().save().ok());
    }
    // A stock movement as the screens record one: the movement, and the
    // item's count moved by it.
    void move(qint64 by)
    {
        QBInventoryItem* held = item();
        ASSERT_TRUE(held);
        // The movement and the new count go into the same save, so the store does not hold one
        // without the other. With 10 in stock, move(-2) records -2 and leaves 8 until the other
        // machines' movements arrive.
        store.context().create<QBInventoryTransaction>(InventoryTransactionType::Adjustment, by, Decimal(1), held);
        held->setQuantity(held->quantity() + by);
        held->markModified();
        ASSERT_TRUE(store.context().save().ok());
    }
    qsizetype movements() { return store.context().fetch<QBInventoryTransaction>().value().size(); }

    bool manualConflicts = false;
    // As the latest run left it.
    QList<SyncConflict> conflictLog;
    // Declared before the service, queue and manager, and so destroyed after them.
    TempStore store;
    APISyncService sync;
    SyncQueue queue;
    SyncManager manager;

private:
    QString m_device;
    std::optional<QDateTime> m_watermark;
    QByteArray m_conflictLog;
};

// Two machines of one shop, A and B, both holding the item "Bolt" (10 in
// stock) as the shared backend does.
class CloudSyncMerge : public ::testing::Test {
protected:
    void SetUp() override
    {
        APISyncService::enabledSetting().setValue(true);
        APISyncService::pullFixAppliedSetting().setValue(true);
        ASSERT_TRUE(backend.signIn());
        // Has to come before the first sync: the run of B below must receive the item that A sent.
        server.shareBetweenDevices();
        a.store.context().create<QBInventoryItem>(u"Bolt"_s, u"BLT-1"_s, 10, Decimal(1), 0, 0);
        ASSERT_TRUE(a.store.context().save().ok());
        // A goes first and creates the record on the server; B, with an empty store and no
        // watermark, then pulls it. Both now share the starting values that later merges compare
        // against.
        ASSERT_TRUE(a.syncNow().success);
        ASSERT_TRUE(b.syncNow().success);
        ASSERT_TRUE(b.item());
        ASSERT_EQ(b.item()->syncStatusRaw(), u"synced"_s);
        serverId = a.item()->serverId().value_or(QString());
    }
    void TearDown() override
    {
        // The settings outlive the fixture. Left in place, a watermark, conflict log or device id
        // would carry over into the next test of the process.
        for (const QString& key : UserDefaults::store().allKeys()) {
            if (key.startsWith(u"cloudSync.") || key == u"quenbridge.deviceId")
                UserDefaults::store().remove(key);
        }
    }
    // Looks the record up by the id that SetUp() took from A, so it can be used only once SetUp()
    // has finished.
    FakeSyncServer::Record held() const { return server.record(u"inventory_items"_s, serverId).value(); }
    // A renames the item and B, deciding conflicts itself, changes its
    // count; A syncs first, so B's run meets A's version and holds it.
    void meetOnBInManualMode()
    {
        // Must be set before B's run: in automatic mode the two edits touch different fields and
        // would be merged without asking.
        b.manualConflicts = true;
        a.edit([](QBInventoryItem& item) { item.setName(u"Bolt M4"_s); });
        b.edit([](QBInventoryItem& item) { item.setQuantity(777); });
        ASSERT_TRUE(a.syncNow().success);
        ASSERT_TRUE(b.syncNow().success);
        // From here B's store still has "Bolt" and 777, while the server has "Bolt M4" and 10. The
        // tests that call this helper start from that split.
        ASSERT_EQ(b.sync.pendingConflicts().size(), 1);
    }
    // The user's choice on B's one waiting conflict, from the sheet.
    void decideOnB(const ConflictResolution& choice)
    {
        QList<SyncConflictDetail> chosen = b.sync.pendingConflicts();
        ASSERT_EQ(chosen.size(), 1);
        chosen[0].resolution = choice;
        // The choice is written back to the service's own list as well as passed to it. Applying
        // it changes B's side only; the server hears of it at B's next syncNow().
        b.sync.pendingConflicts() = chosen;
        ASSERT_TRUE(b.sync.applyResolvedConflicts(chosen, b.store.context()).ok());
    }
    // The item changes the server took from B.
    qsizetype sentByB() const { return server.changesReceived().size() - sentBefore; }

    // Declared first, so time already stands at kRunStart when the backend and the machines are
    // built. The backend follows because the server and both machines take it in their
    // constructors.
    FixedClock clock{kRunStart};
    SyncBackend backend;
    FakeSyncServer server{backend};
    ShopMachine a{backend, "machine-a"};
    ShopMachine b{backend, "machine-b"};
    QString serverId;
    qsizetype sentBefore = 0;
};

}

TEST_F(CloudSyncMerge, EditsOfDifferentFieldsOnTwoMachinesBothSurviveASyncEach)
{
    a.edit([](QBInventoryItem& item) { item.setName(u"Bolt M4"_s); });
    b.edit([](QBInventoryItem& item) { item.setQuantity(777); });

    ASSERT_TRUE(a.syncNow().success);
    // B's change was made on the version before A's rename, so its push meets a newer one. The
    // merge takes the name from the server and keeps 777, which is sent again within this same
    // run.
    const SyncResult second = b.syncNow();
    // A's first run ended before B had sent its quantity, so A needs a second one to receive 777.
    ASSERT_TRUE(a.syncNow().success);

    EXPECT_TRUE(second.success);
    EXPECT_TRUE(second.errors.isEmpty());
    EXPECT_EQ(second.itemsPushed, 1) << "B's quantity went again in its own run";
    for (ShopMachine* machine : {&a, &b}) {
        ASSERT_TRUE(machine->item());
        EXPECT_EQ(machine->item()->name(), u"Bolt M4"_s);
        EXPECT_EQ(machine->item()->quantity(), 777);
        EXPECT_EQ(machine->item()->syncStatusRaw(), u"synced"_s);
        EXPECT_TRUE(machine->conflictLog.isEmpty()) << "nothing was lost, so nothing is logged";
    }
    EXPECT_EQ(held().data[u"name"_s].toString(), u"Bolt M4"_s);
    EXPECT_EQ(held().data[u"quantity"_s].toString(), u"777"_s);
}

TEST_F(CloudSyncMerge, AFieldBothMachinesChangedTakesTheServersValueAndLogsBothOnce)
{
    QList<QVariantMap> notices;
    // Tied to b.sync as the receiver, so the connection to the process-wide notification centre
    // ends when the fixture's machine is destroyed.
    QObject::connect(&NotificationCenter::shared(), &NotificationCenter::posted, &b.sync,
                     [&](const QString& name, const QVariantMap& info) {
                         if (name == QLatin1String(APISyncService::kSyncConflictDetected))
                             notices.append(info);
                     });
    a.edit([](QBInventoryItem& item) { item.setName(u"Bolt by A"_s); });
    b.edit([](QBInventoryItem& item) { item.setName(u"Bolt by B"_s); });

    ASSERT_TRUE(a.syncNow().success);
    const SyncResult second = b.syncNow();
    ASSERT_TRUE(a.syncNow().success);

    EXPECT_TRUE(second.success);
    // The name was B's only change and the server's value replaced it, so B has nothing left to
    // send.
    EXPECT_EQ(second.itemsPushed, 0);
    for (ShopMachine* machine : {&a, &b}) {
        EXPECT_EQ(machine->item()->name(), u"Bolt by A"_s);
        EXPECT_EQ(machine->item()->syncStatusRaw(), u"synced"_s);
    }
    EXPECT_EQ(held().data[u"name"_s].toString(), u"Bolt by A"_s);
    ASSERT_EQ(b.conflictLog.size(), 1);
    EXPECT_EQ(b.conflictLog[0].entity, u"inventory_items"_s);
    EXPECT_EQ(b.conflictLog[0].serverId, serverId);
    EXPECT_EQ(b.conflictLog[0].winner, u"server"_s);
    // The order is field, local value, server value: B's lost name is kept in the log beside the
    // one that replaced it.
    EXPECT_EQ(b.conflictLog[0].fields,
              (QList<ConflictField>{{u"name"_s, u"Bolt by B"_s, u"Bolt by A"_s}}));
    EXPECT_TRUE(a.conflictLog.isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][u"count"_s].toInt(), 1);
}

TEST_F(CloudSyncMerge, AServerThatSendsItsCopyWithTheResultIsMergedWithTheSame)
{
    server.carryServerCopy(true);
    a.edit([](QBInventoryItem& item) { item.setName(u"Bolt M4"_s); });
    // One contested field and one that B alone changed. The name falls to A's "Bolt M4" and is
    // logged; the reorder point of 4 survives and must not appear in the log.
    b.edit([](QBInventoryItem& item) {
        item.setName(u"Bolt by B"_s);
        item.setReorderPoint(4);
    });

    ASSERT_TRUE(a.syncNow().success);
    ASSERT_TRUE(b.syncNow().success);
    ASSERT_TRUE(a.syncNow().success);

    for (ShopMachine* machine : {&a, &b}) {
        EXPECT_EQ(machine->item()->name(), u"Bolt M4"_s);
        EXPECT_EQ(machine->item()->reorderPoint(), 4);
        EXPECT_EQ(machine->item()->syncStatusRaw(), u"synced"_s);
    }
    ASSERT_EQ(b.conflictLog.size(), 1);
    EXPECT_EQ(b.conflictLog[0].fields, (QList<ConflictField>{{u"name"_s, u"Bolt by B"_s, u"Bolt M4"_s}}));
}

TEST_F(CloudSyncMerge, ThreeMachinesMovementsOfOneItemAddUpEverywhere)
{
    // The third machine begins with an empty store, so it has to sync once to hold the item at 10
    // before it can record a movement.
    ShopMachine c{backend, "machine-c"};
    ASSERT_TRUE(c.syncNow().success);
    a.move(5);
    b.move(-2);
    c.move(-1);

    // One round is not enough: in the first, A syncs before B and C have sent theirs, and B before
    // C. The second round brings the missing movements to them.
    for (int round = 0; round < 2; ++round) {
        for (ShopMachine* machine : {&a, &b, &c}) {
            const SyncResult result = machine->syncNow();
            ASSERT_TRUE(result.success);
            EXPECT_TRUE(result.errors.isEmpty());
        }
    }

    for (ShopMachine* machine : {&a, &b, &c}) {
        // 10 + 5 - 2 - 1 = 12. Had the counts been merged as plain values, one machine's 15, 8 or
        // 9 would have replaced the others.
        EXPECT_EQ(machine->item()->quantity(), 12);
        EXPECT_EQ(machine->item()->syncStatusRaw(), u"synced"_s);
        EXPECT_EQ(machine->movements(), 3);
        EXPECT_TRUE(machine->conflictLog.isEmpty()) << "movements add up: nothing was lost";
    }
    EXPECT_EQ(held().data[u"quantity"_s].toString(), u"12"_s);
    EXPECT_EQ(server.records(u"inventory_transactions"_s).size(), 3);
}

TEST_F(CloudSyncMerge, AFieldTheServersVersionDoesNotHoldEndsTheSameEverywhere)
{
    b.edit([](QBInventoryItem& item) { item.setName(u"Bolt M4"_s); });
    a.edit([](QBInventoryItem& item) { item.setLocation(u"Shelf 3"_s); });

    ASSERT_TRUE(b.syncNow().success);
    // Precondition of the case: B's push raised the server's version without giving it a location,
    // so A's location meets a version that lacks the key altogether.
    ASSERT_FALSE(held().data.contains(u"location"_s));
    ASSERT_TRUE(a.syncNow().success);
    ASSERT_TRUE(b.syncNow().success);

    for (ShopMachine* machine : {&a, &b}) {
        EXPECT_EQ(machine->item()->name(), u"Bolt M4"_s);
        EXPECT_EQ(machine->item()->location(), u"Shelf 3"_s);
        EXPECT_EQ(machine->item()->syncStatusRaw(), u"synced"_s);
        EXPECT_TRUE(machine->conflictLog.isEmpty());
    }
    EXPECT_EQ(held().data[u"location"_s].toString(), u"Shelf 3"_s);
}

TEST_F(CloudSyncMerge, KeptLocallyThenEditedOnTheOtherMachineIsANewConflictNotAnOverwrite)
{
    meetOnBInManualMode();
    // The choice is made against the server's "Bolt M4". It holds for that version only, which is
    // what the rest of the test relies on.
    decideOnB(ConflictResolution::keepLocal());

    // A edits again before B's decision reaches the server.
    a.edit([](QBInventoryItem& item) { item.setName(u"Bolt M5"_s); });
    // Moves the server on to "Bolt M5" before B sends, so B's decision now rests on an outdated
    // version and has to be asked again.
    ASSERT_TRUE(a.syncNow().success);
    ASSERT_TRUE(b.syncNow().success);

    EXPECT_EQ(held().data[u"name"_s].toString(), u"Bolt M5"_s) << "A's edit is not overwritten unseen";
    ASSERT_EQ(b.sync.pendingConflicts().size(), 1);
    EXPECT_EQ(b.sync.pendingConflicts().first().serverData.value(u"name"_s), u"Bolt M5"_s);
    EXPECT_EQ(b.item()->name(), u"Bolt"_s);
    EXPECT_EQ(b.item()->quantity(), 777);
    EXPECT_EQ(b.item()->syncStatusRaw(), u"modified"_s);
}

TEST_F(CloudSyncMerge, InManualModeTheConflictWaitsForTheUserThroughLaterRunsUnsent)
{
    meetOnBInManualMode();
    // A copy, because later runs work on the service's list; its id is compared further down to
    // show that the same conflict is still waiting.
    const SyncConflictDetail conflict = b.sync.pendingConflicts().first();
    EXPECT_EQ(conflict.entity, u"inventory_items"_s);
    EXPECT_EQ(conflict.serverId, serverId);
    EXPECT_EQ(conflict.displayName, u"Bolt"_s);
    EXPECT_EQ(conflict.localData.value(u"quantity"_s), u"777"_s);
    EXPECT_EQ(conflict.serverData.value(u"name"_s), u"Bolt M4"_s);
    EXPECT_EQ(conflict.serverData.value(u"quantity"_s), u"10"_s);
    EXPECT_TRUE(b.manager.showingConflictResolution());
    EXPECT_EQ(b.item()->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(b.item()->name(), u"Bolt"_s);
    EXPECT_EQ(b.item()->quantity(), 777);

    // The timer's run before the user answers: the record stays put and unsent.
    b.manager.setShowingConflictResolution(false);
    // The baseline is taken after the conflict arose, so sentByB() leaves out what was sent while
    // setting it up.
    sentBefore = server.changesReceived().size();
    ASSERT_TRUE(b.syncNow().success);
    EXPECT_EQ(sentByB(), 0);
    ASSERT_EQ(b.sync.pendingConflicts().size(), 1);
    EXPECT_EQ(b.sync.pendingConflicts().first().id, conflict.id);
    EXPECT_FALSE(b.manager.showingConflictResolution()) << "nothing new to ask";
    EXPECT_EQ(b.item()->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(held().data[u"quantity"_s].toString(), u"10"_s);

    // Kept here: all of B's version goes, the name the server had included.
    decideOnB(ConflictResolution::keepLocal());
    EXPECT_TRUE(b.sync.pendingConflicts().isEmpty());
    ASSERT_TRUE(b.syncNow().success);
    // Keeping the local side sends more than B's edit: the name goes back from "Bolt M4" to "Bolt"
    // along with the 777, and A takes both.
    EXPECT_EQ(held().data[u"quantity"_s].toString(), u"777"_s);
    EXPECT_EQ(held().data[u"name"_s].toString(), u"Bolt"_s);
    ASSERT_TRUE(a.syncNow().success);
    EXPECT_EQ(a.item()->name(), u"Bolt"_s);
    EXPECT_EQ(a.item()->quantity(), 777);
}

TEST_F(CloudSyncMerge, TheHeldConflictCarriesBothFullSidesAndAMergeKeepsWhatOnlyThisMachineChanged)
{
    b.manualConflicts = true;
    // The edits touch different fields, which automatic mode would merge silently. In manual mode
    // they are held all the same.
    a.edit([](QBInventoryItem& item) { item.setSalePrice(Decimal::fromString(u"12.50").value()); });
    b.edit([](QBInventoryItem& item) { item.setReorderPoint(4); });
    ASSERT_TRUE(a.syncNow().success);
    ASSERT_TRUE(b.syncNow().success);
    ASSERT_EQ(b.sync.pendingConflicts().size(), 1);
    const SyncConflictDetail conflict = b.sync.pendingConflicts().first();

    // Every synced field on both sides, so only the two edits differ.
    EXPECT_EQ(conflict.conflictingFields(), (QStringList{u"reorder_point"_s, u"sale_price"_s}));
    EXPECT_EQ(conflict.localData.value(u"reorder_point"_s), u"4"_s);
    EXPECT_EQ(conflict.serverData.value(u"reorder_point"_s), u"0"_s);
    EXPECT_EQ(conflict.localData.value(u"sale_price"_s), u""_s);
    // Compared as numbers, since 12.50 and 12.5 are the same price but not the same text.
    EXPECT_EQ(Decimal::fromString(conflict.serverData.value(u"sale_price"_s)), Decimal::fromString(u"12.5"));
    EXPECT_EQ(conflict.localData.value(u"name"_s), u"Bolt"_s);
    ASSERT_TRUE(conflict.baseData);
    EXPECT_EQ(conflict.baseData->value(u"reorder_point"_s), u"0"_s);

    // The sheet's merge: the server's price, this machine's reorder point.
    QList<SyncConflictDetail> chosen = b.sync.pendingConflicts();
    // For reorder_point the base is 0, local 4 and server 0, so the only change, the local one,
    // wins. For sale_price just the server differs from the base, so 12.5 is taken.
    chosen[0].resolution = ConflictResolution::merge(
        ThreeWayMerge::merged(*conflict.baseData, conflict.localData, conflict.serverData));
    b.sync.pendingConflicts() = chosen;
    ASSERT_TRUE(b.sync.applyResolvedConflicts(chosen, b.store.context()).ok());
    EXPECT_EQ(b.item()->syncStatusRaw(), u"modified"_s) << "the kept reorder point is still to go";
    ASSERT_TRUE(b.syncNow().success);
    ASSERT_TRUE(a.syncNow().success);
    for (ShopMachine* machine : {&a, &b}) {
        EXPECT_EQ(machine->item()->reorderPoint(), 4);
        EXPECT_EQ(machine->item()->salePrice(), Decimal::fromString(u"12.5"));
        EXPECT_EQ(machine->item()->syncStatusRaw(), u"synced"_s);
    }
    EXPECT_EQ(held().data[u"reorder_point"_s].toString(), u"4"_s);
}

TEST_F(CloudSyncMerge, TwoMachinesFillingAnEmptyInternalSkuGiveTheSameOne)
{
    ASSERT_FALSE(a.item()->internalSku());
    // For a record that has been synced, both machines must arrive at the same SKU without talking
    // to each other, or this would become a conflict over the field.
    a.edit([](QBInventoryItem& item) { item.setInternalSku(item.internalSkuToGive()); });
    b.edit([](QBInventoryItem& item) {
        item.setInternalSku(item.internalSkuToGive());
        // Gives B a change of its own, so that it still has something to merge and send besides
        // the SKU both agree on.
        item.setLocation(u"Shelf 3"_s);
    });
    ASSERT_TRUE(a.syncNow().success);
    ASSERT_TRUE(b.syncNow().success);
    ASSERT_TRUE(a.syncNow().success);

    const std::optional<QString> sku = a.item()->internalSku();
    ASSERT_TRUE(sku);
    EXPECT_TRUE(QRegularExpression(u"^QB-[0-9A-F]{8}$"_s).match(*sku).hasMatch()) << sku->toStdString();
    EXPECT_EQ(b.item()->internalSku(), sku);
    EXPECT_EQ(held().data[u"internal_sku"_s].toString(), *sku);
    EXPECT_TRUE(b.conflictLog.isEmpty()) << "both gave the same, so nothing was in conflict";

    QBInventoryItem fresh(u"Nut"_s, u"NUT-1"_s, 0, Decimal(0), 0, 0);
    EXPECT_NE(fresh.internalSkuToGive(), fresh.internalSkuToGive()) << "never synced: a new one each time";
}

TEST_F(CloudSyncMerge, OfflineWorkOrdersOfTwoMachinesKeepDistinctLocalNumbersThroughSync)
{
    // The mark is one value for the process, so it is set just for the creation and cleared
    // afterwards; otherwise the next machine would number its orders with it. Taking the first
    // fetched order is enough, as each store holds one.
    const auto addWorkOrder = [](ShopMachine& machine, const QString& mark, const QString& title) {
        QBWorkOrder::setMachineMark(mark);
        machine.store.context().create<QBWorkOrder>(title);
        EXPECT_TRUE(machine.store.context().save().ok());
        QBWorkOrder::setMachineMark(std::nullopt);
        return machine.store.context().fetch<QBWorkOrder>().value().first();
    };
    QBWorkOrder* ofA = addWorkOrder(a, u"A1F0"_s, u"Amp repair"_s);
    QBWorkOrder* ofB = addWorkOrder(b, u"B2E1"_s, u"Radio repair"_s);
    // Made up of "WO-L", the machine's mark and the number padded to four digits. Both orders are
    // number 1 in their own store, so the mark alone keeps them apart.
    EXPECT_EQ(ofA->displayId(), u"WO-LA1F0-0001"_s);
    EXPECT_EQ(ofB->displayId(), u"WO-LB2E1-0001"_s);

    ASSERT_TRUE(a.syncNow().success);
    ASSERT_TRUE(b.syncNow().success);
    ASSERT_TRUE(ofA->serverId());
    EXPECT_TRUE(ofA->displayId().startsWith(u"WO-"_s));
    // Once the order is synced, the displayed number no longer has the local "L" form, while
    // localDisplayId() goes on giving the old one.
    EXPECT_FALSE(ofA->displayId().startsWith(u"WO-L"_s));
    EXPECT_EQ(ofA->localDisplayId(), u"WO-LA1F0-0001"_s) << "still what the customer's ticket says";
    EXPECT_EQ(ofB->localDisplayId(), u"WO-LB2E1-0001"_s);
    for (const QJsonObject& sent : server.changesReceived()) {
        const QJsonObject data = sent.value(u"data"_s).toObject();
        EXPECT_FALSE(data.contains(u"local_number"_s) || data.contains(u"local_number_mark"_s));
    }

    QBWorkOrder before(u"Old job"_s);
    // A number without a mark leaves out the mark and its dash: 42 gives WO-L0042.
    before.setLocalNumber(42);
    EXPECT_EQ(before.displayId(), u"WO-L0042"_s) << "numbered before marks";
}

TEST_F(CloudSyncMerge, ARunCountsAsPulledOnlyWhatItDidNotPushItself)
{
    a.edit([](QBInventoryItem& item) { item.setName(u"Bolt M4"_s); });
    const SyncResult own = a.syncNow();
    ASSERT_TRUE(own.success);
    EXPECT_EQ(own.itemsPushed, 1);
    // A's closing pull may hand back the rename it has just pushed; that must not be counted as
    // news.
    EXPECT_EQ(own.itemsPulled, 0);
    const SyncResult other = b.syncNow();
    ASSERT_TRUE(other.success);
    EXPECT_EQ(other.itemsPulled, 1);
}

TEST_F(CloudSyncMerge, AConflictWaitingForTheUserIsRaisedAgainAfterARestartAndSettledOnlyByTheUser)
{
    meetOnBInManualMode();

    // A restart forgets what waited in memory; the record still holds it.
    b.sync.pendingConflicts().clear();
    b.manager.setShowingConflictResolution(false);
    // With the list emptied, the run has to raise the conflict anew from B's still modified record
    // and open the question again, unlike a run that finds the conflict still waiting.
    const SyncResult afterRestart = b.syncNow();

    EXPECT_TRUE(afterRestart.success);
    ASSERT_EQ(b.sync.pendingConflicts().size(), 1);
    EXPECT_TRUE(b.manager.showingConflictResolution());
    EXPECT_EQ(b.sync.pendingConflicts().first().serverData.value(u"name"_s), u"Bolt M4"_s);
    EXPECT_EQ(b.item()->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(b.item()->quantity(), 777);
    EXPECT_EQ(b.item()->name(), u"Bolt"_s);
    EXPECT_EQ(held().data[u"name"_s].toString(), u"Bolt M4"_s) << "not settled for either side";
    EXPECT_EQ(held().data[u"quantity"_s].toString(), u"10"_s);

    // Drops B's 777 for the server's 10. Until this call neither side had moved, as the checks
    // above show.
    decideOnB(ConflictResolution::keepServer());
    ASSERT_TRUE(b.syncNow().success);
    ASSERT_TRUE(a.syncNow().success);

    for (ShopMachine* machine : {&a, &b}) {
        EXPECT_EQ(machine->item()->name(), u"Bolt M4"_s);
        EXPECT_EQ(machine->item()->quantity(), 10);
        EXPECT_EQ(machine->item()->syncStatusRaw(), u"synced"_s);
    }
    EXPECT_EQ(held().data[u"quantity"_s].toString(), u"10"_s);
}

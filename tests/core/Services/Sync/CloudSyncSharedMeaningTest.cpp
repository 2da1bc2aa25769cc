/*
 * Runs two simulated machines, ann and ben, against one fake server and checks that synced rows
 * mean the same thing on both sides, even where their local ids differ. Each test edits a
 * machine's store, runs syncs in a chosen order, then opens a store or reads the server's records
 * and compares them. The order of the runs carries the meaning: ann's run sends a change up, and a
 * later run of ben brings it down. Cases cover tag references, built-in rows seeded separately,
 * clashing edits, a type switched off for a while, the business profile and a store with older
 * sync state.
 */
#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/StandardProductionLabel.h"
#include "Models/TagIdList.h"

#include "FakeSyncServer.h"
#include "SyncBackend.h"
#include "SyncMachine.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

using namespace SyncMachines;

// What start-up seeds into a new store: the nine sizes, the five production
// labels on them, the five progress tags.
void seedAsAtFirstLaunch(ModelContext& context)
{
    // Sizes go in first because each production label is then given its size from this list. The
    // list keeps the pointers that insert returns, since the unique_ptrs have been moved away by
    // then.
    QList<QBLabelTemplate*> sizes;
    for (std::unique_ptr<QBLabelTemplate>& size : QBLabelTemplate::defaultTemplates())
        sizes.append(context.insert(std::move(size)));
    for (const StandardProductionLabel& standard : StandardProductionLabel::all())
        context.insert(standard.makeDesign(standard.sizeAmong(sizes)));
    for (std::unique_ptr<QBProgressTag>& tag : QBProgressTag::defaultTags())
        context.insert(std::move(tag));
}

// The rows are reached through the context, so callers keep the container open for as long as they
// use the returned pointers.
template <typename T>
QList<T*> live(ModelContext& context)
{
    return context.fetchLive<T>().value();
}

// The names of the tags of this store that `ids` name.
QSet<QString> tagNames(ModelContext& context, const QList<QUuid>& ids)
{
    // An id with no tag in this store is skipped, so a broken reference shows up as a missing name
    // in the comparison. Being a set, the result ignores order and duplicates.
    QSet<QString> names;
    for (const QUuid& id : ids) {
        if (const QBProgressTag* tag = QBProgressTag::withTagId(context, id))
            names.insert(tag->name());
    }
    return names;
}

// Looks a work order up by title, which reads the same on both machines, so a test can find ann's
// row in ben's store.
QBWorkOrder* titled(ModelContext& context, const QString& title)
{
    return rowWith(context, &QBWorkOrder::title, title);
}

// Gives each test a signed-in backend, a server shared by both machines and two separate stores. A
// fatal failure in SetUp keeps the test body from running.
class CloudSyncSharedMeaning : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.signIn());
        server.shareBetweenDevices();
    }
    QStringList addresses() const { return {backend.baseUrl(), backend.supabase.baseUrl()}; }
    // Syncs the machines one after another in the order listed, so {&ann, &ben} lets ben receive
    // what ann has just sent. A failed run ends this helper at once and leaves the later machines
    // unsynced, but the calling test carries on.
    void syncAll(std::initializer_list<const Machine*> machines)
    {
        for (const Machine* machine : machines)
            ASSERT_TRUE(machine->sync(addresses()).success);
    }

    // The backend must be declared before the server, which is constructed from it.
    SyncBackend backend;
    FakeSyncServer server{backend};
    Machine ann{u"ann"_s};
    Machine ben{u"ben"_s};
};

TEST_F(CloudSyncSharedMeaning, TagsOfWorkOrdersAndTemplatesReadTheSameOnTheOtherMachineAndFilterThere)
{
    // Ann's local ids are kept outside the edit so they can be compared later with the ids ben
    // gave the same tags.
    QSet<QUuid> annTagIds;
    ann.edit([&](ModelContext& c) {
        auto* rush = c.create<QBProgressTag>(u"Rush"_s, u"EF4444"_s);
        auto* warranty = c.create<QBProgressTag>(u"Warranty"_s, u"3B82F6"_s);
        annTagIds = {rush->tagId(), warranty->tagId()};
        auto* source = c.create<QBWorkOrderTemplate>(u"Amp service"_s);
        // The template's default tags are written as encoded list data, while work orders take
        // plain ids through setTagIds, so both ways in are covered.
        source->setDefaultTagIdsData(TagIdList::write({rush->tagId()}));
        c.create<QBWorkOrder>(u"Amp repair"_s)->setTagIds({rush->tagId(), warranty->tagId()});
        c.create<QBWorkOrder>(u"Pedal fix"_s)->setTagIds({warranty->tagId()});
    });
    syncAll({&ann, &ben});

    const std::unique_ptr<ModelContainer> container = ben.open();
    ASSERT_TRUE(container);
    ModelContext& c = container->mainContext();
    QBWorkOrder* amp = titled(c, u"Amp repair"_s);
    QBWorkOrder* pedal = titled(c, u"Pedal fix"_s);
    ASSERT_TRUE(amp && pedal);
    // Names are compared rather than ids, because the same tag has a different tagId on each
    // machine.
    EXPECT_EQ(tagNames(c, amp->tagIds()), (QSet<QString>{u"Rush"_s, u"Warranty"_s}));
    EXPECT_EQ(tagNames(c, pedal->tagIds()), QSet<QString>{u"Warranty"_s});
    const QList<QBWorkOrderTemplate*> templates = live<QBWorkOrderTemplate>(c);
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(tagNames(c, templates.first()->defaultTagIds()), QSet<QString>{u"Rush"_s});
    // This machine's own tags, which its tag filter matches by id.
    for (const QBProgressTag* tag : live<QBProgressTag>(c)) {
        EXPECT_FALSE(annTagIds.contains(tag->tagId())) << "each machine gives a tag its own tagId";
        QStringList filtered;
        for (const QBWorkOrder* order : live<QBWorkOrder>(c)) {
            // Repeats a filter by local id: for Rush it finds only Amp repair, for Warranty both
            // Amp repair and Pedal fix. Had ben kept ann's ids in the orders, nothing would match.
            if (order->tagIds().contains(tag->tagId()))
                filtered.append(order->title());
        }
        // Sorted so that the comparison doesn't depend on the order in which the store returns the
        // orders.
        filtered.sort();
        EXPECT_EQ(filtered, tag->name() == u"Rush" ? QStringList{u"Amp repair"_s}
                                                   : (QStringList{u"Amp repair"_s, u"Pedal fix"_s}))
            << qPrintable(tag->name());
    }
    // On the wire and on the server, a tag is its server id.
    for (const FakeSyncServer::Record& order : server.records(u"work_orders"_s)) {
        // The field travels as base64 text. Decoded, it is a JSON array whose first entry must
        // begin with serverId:, not with a bare local id.
        const QByteArray list = QByteArray::fromBase64(order.data.value(u"tag_ids_data"_s).toString().toLatin1());
        EXPECT_TRUE(list.startsWith("[\"serverId:")) << list.constData();
    }
}

TEST_F(CloudSyncSharedMeaning, StoresSeededApartHoldEachBuiltInOnceOnEveryMachineAndOnTheServer)
{
    // Both stores are seeded before either one syncs, so each run of ben meets built-ins that ann
    // has already sent up.
    ann.edit(seedAsAtFirstLaunch);
    ben.edit(seedAsAtFirstLaunch);
    // A fresh install's first runs: nothing refused, nothing in conflict.
    for (const Machine* machine : {&ann, &ben, &ann}) {
        const MachineRun run = machine->sync(addresses());
        ASSERT_TRUE(run.success);
        EXPECT_EQ(run.errors, QString());
        EXPECT_EQ(run.conflicts, QSet<QString>());
    }
    for (const Machine* machine : {&ann, &ben}) {
        const std::unique_ptr<ModelContainer> container = machine->open();
        ASSERT_TRUE(container);
        ModelContext& c = container->mainContext();
        // If a pulled built-in were added beside the seeded one instead of being matched to it,
        // ben would hold 18 sizes here rather than 9.
        EXPECT_EQ(live<QBLabelTemplate>(c).size(), 9);
        EXPECT_EQ(live<QBProgressTag>(c).size(), 5);
        EXPECT_EQ(live<QBLabelDesign>(c).size(), 5);
    }

    // Once the second machine has synced again, both hold the server's one
    // copy of each, none of them pushed twice.
    for (const Machine* machine : {&ben, &ann}) {
        const MachineRun run = machine->sync(addresses());
        ASSERT_TRUE(run.success);
        EXPECT_EQ(run.errors, QString());
        EXPECT_EQ(run.conflicts, QSet<QString>());
    }
    EXPECT_EQ(server.records(u"label_templates"_s).size(), 9);
    EXPECT_EQ(server.records(u"progress_tags"_s).size(), 5);
    EXPECT_EQ(server.records(u"label_designs"_s).size(), 5);
    const auto annRows = wireRows(ann);
    const auto benRows = wireRows(ben);
    for (const char* type : {"label_templates", "progress_tags", "label_designs"}) {
        const QString wireName = QString::fromLatin1(type);
        EXPECT_EQ(annRows.value(wireName), benRows.value(wireName)) << type;
        // Rows are keyed by server id, so equal key sets show that the machines and the server
        // hold the same records, not merely the same number of them.
        EXPECT_EQ(QSet<QString>(annRows.value(wireName).keyBegin(), annRows.value(wireName).keyEnd()),
                  QSet<QString>(server.records(wireName).keyBegin(), server.records(wireName).keyEnd()))
            << type;
    }
    // Each design sits on the size its machine knows by the server's id.
    const std::unique_ptr<ModelContainer> container = ben.open();
    ASSERT_TRUE(container);
    for (const QBLabelDesign* design : live<QBLabelDesign>(container->mainContext())) {
        // The size has to exist before its server id is read; the fatal check stops the test ahead
        // of a null dereference.
        ASSERT_TRUE(design->labelTemplate()) << qPrintable(design->name());
        EXPECT_TRUE(design->labelTemplate()->serverId()) << qPrintable(design->name());
    }
}

TEST_F(CloudSyncSharedMeaning, ABuiltInEditedOnTwoMachinesBeforeTheirFirstSyncIsOneRecordEverywhere)
{
    // Builds an edit that seeds a store and then recolours Pending, so both machines change the
    // same built-in before either has a server id for it.
    const auto seedWithPendingIn = [](const QString& colour) {
        return [colour](ModelContext& c) {
            seedAsAtFirstLaunch(c);
            QBProgressTag* pending = rowNamed<QBProgressTag>(c, u"Pending"_s);
            ASSERT_TRUE(pending);
            pending->setColorHex(colour);
            pending->markModified();
        };
    };
    ann.edit(seedWithPendingIn(u"AA0000"_s));
    ben.edit(seedWithPendingIn(u"00AA00"_s));
    QSet<QString> conflicts;
    // The alternating runs give the clash time to be found and its outcome to reach both machines.
    // Conflicts are gathered over the five runs, so the test doesn't fix which run reports it.
    for (const Machine* machine : {&ann, &ben, &ann, &ben, &ann}) {
        const MachineRun run = machine->sync(addresses());
        ASSERT_TRUE(run.success);
        EXPECT_EQ(run.errors, QString());
        conflicts += run.conflicts;
    }

    const auto annRows = wireRows(ann);
    EXPECT_EQ(annRows.value(u"progress_tags"_s), wireRows(ben).value(u"progress_tags"_s));
    EXPECT_EQ(server.records(u"progress_tags"_s).size(), 5);
    QString pendingId;
    int pendings = 0;
    for (auto tag = annRows.value(u"progress_tags"_s).cbegin(); tag != annRows.value(u"progress_tags"_s).cend(); ++tag) {
        if (tag->value(u"name"_s) == u"Pending"_s) {
            pendingId = tag.key();
            ++pendings;
        }
    }
    ASSERT_EQ(pendings, 1);
    const QString colour = annRows.value(u"progress_tags"_s).value(pendingId).value(u"color_hex"_s);
    // Either colour may win. What matters is that ann, ben and the server agree on one.
    EXPECT_TRUE(colour == u"AA0000"_s || colour == u"00AA00"_s) << qPrintable(colour);
    EXPECT_EQ(server.records(u"progress_tags"_s).value(pendingId).data[u"color_hex"_s].toString(), colour);
    // A conflict is named by wire type, a space and the record's server id.
    EXPECT_TRUE(conflicts.contains(u"progress_tags "_s + pendingId)) << "the two edits met as a conflict";
}

TEST_F(CloudSyncSharedMeaning, AnEditMadeWhileTheTypeWasSwitchedOffArrivesInTheFirstRunAfterItIsOn)
{
    const QString switchKey = u"cloudSync.entity.customers.enabled"_s;
    ann.edit([](ModelContext& c) { c.create<QBCustomer>(u"Ann"_s, u"Lee"_s); });
    syncAll({&ann, &ben});
    // Switched off only after ben has received the customer, so ben holds the old last name while
    // ann changes it.
    ben.setSetting(switchKey, false);
    ann.edit([](ModelContext& c) {
        QBCustomer* customer = live<QBCustomer>(c).value(0);
        ASSERT_TRUE(customer);
        customer->setLastName(u"Lee-Smith"_s);
        customer->markModified();
    });
    syncAll({&ann, &ben});
    {
        // The inner scope closes ben's store before its setting changes and it syncs again.
        const std::unique_ptr<ModelContainer> container = ben.open();
        ASSERT_TRUE(container);
        EXPECT_EQ(live<QBCustomer>(container->mainContext()).value(0)->lastName(), u"Lee");
    }

    ben.setSetting(switchKey, true);
    // Ann does not sync again here, so ben has to fetch a change that was already on the server
    // during its previous run, when the type was off.
    syncAll({&ben});
    const std::unique_ptr<ModelContainer> container = ben.open();
    ASSERT_TRUE(container);
    const QList<QBCustomer*> customers = live<QBCustomer>(container->mainContext());
    ASSERT_EQ(customers.size(), 1);
    EXPECT_EQ(customers.first()->lastName(), u"Lee-Smith");
    EXPECT_EQ(customers.first()->syncStatusRaw(), u"synced");
    EXPECT_FALSE(ben.setting(u"cloudSync.entity.customers.fullPullDue"_s).toBool()) << "pulled in full once";
}

TEST_F(CloudSyncSharedMeaning, TheBusinessProfilesCurrencyReachesTheOtherMachine)
{
    ann.edit([](ModelContext& c) {
        auto* profile = c.create<QBBusinessSettings>();
        profile->setBusinessName(u"Marrow Repair"_s);
        profile->setCurrencyCode(u"EUR"_s);
    });
    syncAll({&ann, &ben});
    const std::unique_ptr<ModelContainer> container = ben.open();
    ASSERT_TRUE(container);
    const QList<QBBusinessSettings*> profiles = live<QBBusinessSettings>(container->mainContext());
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles.first()->businessName(), u"Marrow Repair");
    EXPECT_EQ(profiles.first()->currencyCode(), u"EUR");
}

// A store that synced with an earlier version: its built-ins carry no
// identity, and the server holds its work order's tags as its own tagIds.
TEST_F(CloudSyncSharedMeaning, AStoreSyncedBeforeSyncsOnWithoutDuplicatesOrLostTagsAndANewMachineJoinsIt)
{
    // Numbers the rows across all types, giving old-1, old-2 and so on, so no two records share a
    // server id.
    int stored = 0;
    ann.edit([&](ModelContext& c) {
        seedAsAtFirstLaunch(c);
        c.create<QBWorkOrder>(u"Amp repair"_s);
        for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
            for (PersistentModel* found : c.fetchObjects(type.entity(), {}).value()) {
                auto* row = static_cast<SyncableModel*>(found);
                if (auto* size = dynamic_cast<QBLabelTemplate*>(row))
                    size->setBuiltInId(std::nullopt);
                if (auto* tag = dynamic_cast<QBProgressTag*>(row))
                    tag->setBuiltInId(std::nullopt);
                if (auto* design = dynamic_cast<QBLabelDesign*>(row))
                    design->setBuiltInId(std::nullopt);
                if (auto* order = dynamic_cast<QBWorkOrder*>(row))
                    order->setTagIds({rowNamed<QBProgressTag>(c, u"Pending"_s)->tagId()});
                const QString serverId = u"old-%1"_s.arg(++stored);
                row->setServerId(serverId);
                row->setSyncStatusRaw(u"synced"_s);
                CloudSyncChange full;
                // The map is filled after the built-in ids are cleared, so the server's record is
                // taken from the stripped row.
                CloudChangeBuilder::fillFullMap(full, *row, type.changeMap());
                QJsonObject data;
                for (auto value = full.data.cbegin(); value != full.data.cend(); ++value)
                    data.insert(value.key(), CloudSyncChange::wireText(value.value()));
                // Replaces the field with the order's stored bytes, which hold this machine's own
                // tagIds, the older form the test needs on the server.
                if (auto* order = dynamic_cast<QBWorkOrder*>(row))
                    data.insert(u"tag_ids_data"_s, QString::fromLatin1(order->tagIdsData()->toBase64()));
                server.holdRecord(QString(type.wireName), serverId, data, u"old-ann"_s);
            }
        }
    });
    ann.setSetting(u"cloudSync.lastSyncedAt"_s, QDateTime(QDate(2025, 3, 1), QTime(14, 5, 0), Qt::UTC));

    // Ben is a new install with its own identified built-ins, which must join the server's old
    // records, not add to them.
    ben.edit(seedAsAtFirstLaunch);
    const MachineRun first = ann.sync(addresses());
    ASSERT_TRUE(first.success);
    EXPECT_EQ(first.pushed, 0) << "nothing it had sent goes again";
    syncAll({&ben});
    // The totals are taken after both machines have synced; a second set of sizes from ben would
    // make 18 instead of 9.
    const std::pair<const char*, qsizetype> held[] = {
        {"label_templates", 9}, {"progress_tags", 5}, {"label_designs", 5}, {"work_orders", 1}};
    for (const auto& [type, count] : held)
        EXPECT_EQ(server.records(QString::fromLatin1(type)).size(), count) << type;
    {
        const std::unique_ptr<ModelContainer> container = ann.open();
        ASSERT_TRUE(container);
        ModelContext& c = container->mainContext();
        // The old tagId in the order must still lead to Pending after ann's sync.
        EXPECT_EQ(tagNames(c, titled(c, u"Amp repair"_s)->tagIds()), QSet<QString>{u"Pending"_s});
    }

    // Its next change of the tags goes in the form every machine reads.
    ann.edit([](ModelContext& c) {
        QBWorkOrder* order = titled(c, u"Amp repair"_s);
        // Adds Completed to the existing Pending, so ben must resolve both an old reference and a
        // new one.
        order->setTagIds(order->tagIds() << rowNamed<QBProgressTag>(c, u"Completed"_s)->tagId());
        order->markModified();
    });
    syncAll({&ann, &ben});
    const std::unique_ptr<ModelContainer> container = ben.open();
    ASSERT_TRUE(container);
    ModelContext& c = container->mainContext();
    // Ben's seeded rows must have merged with ann's: the counts stay at 9, 5 and 5, and the
    // order's tags resolve to ben's own copies.
    EXPECT_EQ(live<QBLabelTemplate>(c).size(), 9);
    EXPECT_EQ(live<QBProgressTag>(c).size(), 5);
    EXPECT_EQ(live<QBLabelDesign>(c).size(), 5);
    EXPECT_EQ(tagNames(c, titled(c, u"Amp repair"_s)->tagIds()),
              (QSet<QString>{u"Pending"_s, u"Completed"_s}));
}

} // namespace

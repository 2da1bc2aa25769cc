#include "Models/AppSchema.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncPushJournalEntry.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Changes/CloudChangeBuilder.h"
#include "Services/Sync/SyncEntities.h"

#include "DecimalText.h"
#include "FakeSyncServer.h"
#include "FaultRelay.h"
#include "ProbeKill.h"
#include "SyncBackend.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kSoakKills = 20;
// Rows of every type at the start; each round between kills adds one more
// of each and edits, clears and deletes some.
constexpr int kSoakFirstUnits = 25;
constexpr int kSoakEditsPerRound = 8;
// The probe gives up on a reply after its time-out; a held reply comes later.
constexpr int kSoakTimeoutMs = 400;
constexpr auto kSoakHold = 700ms;
// Waits between attempts cut short: the soak meets hundreds of faults.
constexpr int kSoakLongestWaitMs = 40;
constexpr int kSoakRunsAtMost = 40;

enum class SoakKill {
    // The fake took the request in and had not applied it.
    OnArrival,
    // The fake applied it and had not answered.
    AfterApplying,
    // Somewhere in the save of its results.
    DuringTheSave,
};

struct SoakKillPlan {
    // Counted from 1 among the requests that reach the fake in the run.
    int request = 1;
    SoakKill when = SoakKill::OnArrival;
    std::chrono::microseconds delay{0};
};

// A seed from QUENBRIDGE_SOAK_SEED to tell a failed soak again, else a fresh one.
unsigned soakSeed()
{
    if (const char* given = std::getenv("QUENBRIDGE_SOAK_SEED"))
        return unsigned(std::strtoul(given, nullptr, 10));
    return std::random_device()();
}

// Random bytes: a picture that no compression shrinks.
QByteArray soakPicture(QRandomGenerator& random, qsizetype size)
{
    QByteArray picture(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(picture.data()), size / qsizetype(sizeof(quint32)));
    return picture;
}

// One new row of each type, each linked to the new rows before it, as a
// shop adds them in a day.
void addLinkedUnit(ModelContext& c, int unit, QRandomGenerator& random)
{
    const QString n = QString::number(unit);
    auto* category = c.create<QBCategory>(u"Category "_s + n);
    auto* subcategory = c.create<QBSubcategory>(u"Subcategory "_s + n, category);
    c.create<QBItemType>(u"Type "_s + n, category, subcategory);
    c.create<QBProgressTag>(u"Tag "_s + n, u"#34C759"_s);
    auto* field = c.create<QBProductionField>(u"Field "_s + n, ProductionFieldType::Text, unit);
    auto* size = c.create<QBLabelTemplate>(u"Size "_s + n, dec("2"), dec("1"), false);
    c.create<QBLabelImage>(u"Logo "_s + n, soakPicture(random, 2048));
    c.create<QBPrinterAssignment>(u"Printer "_s + n, size);
    auto* item = c.create<QBInventoryItem>(u"Item "_s + n, u"SKU-"_s + n, unit, dec("2.5"), 1, 5);
    item->setCategory(category);
    item->setSubcategory(subcategory);
    item->setBarcode(u"400638133393"_s + QString::number(unit % 10));
    if (unit % 3 == 0)
        item->setImageData(soakPicture(random, 4096));
    auto* bom = c.create<QBBOM>(u"Kit "_s + n, 1);
    bom->setOutputItem(item);
    bom->setBomDescription(u"Kit of "_s + n);
    auto* line = c.create<QBBOMItem>(dec("2"));
    line->setBom(bom);
    line->setItem(item);
    c.create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 3, dec("2.5"), item);
    auto* customer = c.create<QBCustomer>(u"Ada "_s + n, u"Lovelace"_s);
    customer->setEmail(u"ada%1@shop.test"_s.arg(unit));
    auto* job = c.create<QBWorkOrder>(u"Job "_s + n);
    job->setCustomer(customer);
    job->setNotes(u"Call first"_s);
    auto* serial = c.create<QBSerializedUnit>(u"SN-"_s + n, item);
    serial->setCustomer(customer);
    c.create<QBWorkOrderTemplate>(u"Pattern "_s + n);
    c.create<QBLabelDesign>(u"Design "_s + n)->setLabelTemplate(size);
    auto* order = c.create<QBProductionOrder>(u"PO-"_s + n);
    auto* orderLine = c.create<QBProductionOrderItem>(2);
    orderLine->setProductionOrder(order);
    orderLine->setInventoryItem(item);
    auto* value = c.create<QBProductionFieldValue>(u"12 V"_s);
    value->setField(field);
    value->setSerializedUnit(serial);
    if (unit == 0) {
        auto* business = c.create<QBBusinessSettings>();
        business->setBusinessName(u"Bench & Bolt"_s);
        business->setLogoData(soakPicture(random, 3072));
    }
}

// A row of the type that is not deleted, at random; null when there is none.
template <typename T>
T* anyLiveRow(ModelContext& c, QRandomGenerator& random)
{
    QList<T*> live;
    for (T* row : c.fetch<T>().value()) {
        if (row->syncStatusRaw() != u"deleted")
            live.append(row);
    }
    return live.isEmpty() ? nullptr : live.at(random.bounded(int(live.size())));
}

// Updates, clears, pictures and deletions, at random among the rows, some
// of them in the chunk a killed push left in flight.
void editSome(ModelContext& c, int round, QRandomGenerator& random)
{
    const QString mark = u" r"_s + QString::number(round);
    for (int edit = 0; edit < kSoakEditsPerRound; ++edit) {
        switch (random.bounded(8)) {
        case 0:
            if (auto* row = anyLiveRow<QBCategory>(c, random)) {
                row->setName(row->name() + mark);
                row->markModified();
            }
            break;
        case 1:
            if (auto* row = anyLiveRow<QBInventoryItem>(c, random)) {
                row->setName(row->name() + mark);
                row->setImageData(soakPicture(random, 4096));
                row->markModified();
            }
            break;
        case 2:
            if (auto* row = anyLiveRow<QBInventoryItem>(c, random)) {
                row->setBarcode(std::nullopt);
                row->setImageData(std::nullopt);
                row->markModified();
            }
            break;
        case 3:
            if (auto* row = anyLiveRow<QBCustomer>(c, random)) {
                row->setEmail(std::nullopt);
                row->setPhone(u"555-01"_s + QString::number(round));
                row->markModified();
            }
            break;
        case 4:
            if (auto* row = anyLiveRow<QBWorkOrder>(c, random)) {
                row->setTitle(row->title() + mark);
                row->setNotes(std::nullopt);
                row->markModified();
            }
            break;
        case 5:
            if (auto* row = anyLiveRow<QBLabelImage>(c, random)) {
                row->setImageData(soakPicture(random, 2048));
                row->markModified();
            }
            break;
        case 6:
            if (auto* row = anyLiveRow<QBBOM>(c, random)) {
                row->setBomDescription(std::nullopt);
                row->markModified();
            }
            break;
        default:
            // Only rows no other row links to: their removal changes no other row.
            if (auto* row = anyLiveRow<QBInventoryTransaction>(c, random))
                row->markDeleted();
            if (auto* row = anyLiveRow<QBPrinterAssignment>(c, random))
                row->markDeleted();
            if (auto* row = anyLiveRow<QBBOMItem>(c, random))
                row->markDeleted();
            if (auto* row = anyLiveRow<QBProductionFieldValue>(c, random))
                row->markDeleted();
            break;
        }
    }
}

// A data map as the server holds it: "" is no value.
QMap<QString, QString> soakPresent(const QMap<QString, QString>& map)
{
    QMap<QString, QString> present;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        if (!entry.value().isEmpty())
            present.insert(entry.key(), entry.value());
    }
    return present;
}

class CloudPushSoak : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backend.signIn());
        server.useFaults(script, kSoakHold);
    }
    void TearDown() override
    {
        if (HasFailure())
            std::fprintf(stderr, "Soak failed; QUENBRIDGE_SOAK_SEED=%u tells it again.\n%s\n", seed,
                         qPrintable(script.describe()));
    }

    QString storePath() const { return folder.filePath(u"default.store"_s); }
    std::unique_ptr<ModelContainer> openStore()
    {
        return TempStore::openFile(storePath(), appSchema());
    }
    // Changes the store between two pushes; a push is never under way then.
    void change(const std::function<void(ModelContext&)>& edit)
    {
        const std::unique_ptr<ModelContainer> container = openStore();
        ASSERT_TRUE(container);
        edit(container->mainContext());
        ASSERT_TRUE(container->mainContext().save().ok());
    }
    // One push to the end, or to a kill.
    void push()
    {
        probe.start(QStringLiteral(QUENBRIDGE_CLOUD_PUSH_PROBE),
                    {storePath(), relay.baseUrl(), backend.supabase.baseUrl(), QString::number(kSoakTimeoutMs),
                     QString::number(kSoakLongestWaitMs)});
        ASSERT_TRUE(probe.waitForStarted());
        pid = probe.processId();
        ASSERT_TRUE(probe.waitForFinished(60'000));
    }
    // A push killed at the moment the plan names; false when it ended before.
    bool pushKilled(const SoakKillPlan& plan)
    {
        std::atomic<int> arrived{0};
        std::atomic<int> applied{0};
        std::atomic<bool> killed{false};
        const auto kill = [&] {
            killed = !ProbeKill::isDead(pid);
            ProbeKill::killNow(pid);
        };
        std::thread delayedKill;
        server.onArrival([&](const QJsonObject&) {
            if (++arrived == plan.request && plan.when == SoakKill::OnArrival) {
                kill();
                // Never applied: the killed machine's request died on the way.
                server.failNext({500, "gone"});
            }
        });
        server.afterApplying([&](const QJsonObject&) {
            if (++applied != plan.request)
                return;
            if (plan.when == SoakKill::AfterApplying)
                kill();
            if (plan.when == SoakKill::DuringTheSave) {
                delayedKill = std::thread([&kill, delay = plan.delay] {
                    std::this_thread::sleep_for(delay);
                    kill();
                });
            }
        });
        push();
        if (delayedKill.joinable())
            delayedKill.join();
        server.onArrival({});
        server.afterApplying({});
        EXPECT_TRUE(killed || probe.exitStatus() == QProcess::NormalExit) << probe.readAllStandardError().toStdString();
        return killed;
    }
    SoakKillPlan drawKill()
    {
        return SoakKillPlan{1 + int(random.bounded(5)), SoakKill(random.bounded(3)),
                            std::chrono::microseconds(random.bounded(8000))};
    }
    // Rows the server has not confirmed, and chunks left in flight.
    int pending()
    {
        const std::unique_ptr<ModelContainer> container = openStore();
        if (!container)
            return -1;
        ModelContext& c = container->mainContext();
        int left = int(c.fetchCount<QBSyncPushJournalEntry>().valueOr(1));
        for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
            for (PersistentModel* row : c.fetchObjects(type.entity(), {}).value())
                left += static_cast<SyncableModel*>(row)->syncStatusRaw() == u"synced" ? 0 : 1;
        }
        return left;
    }

    const unsigned seed = soakSeed();
    QRandomGenerator random{seed};
    SyncFaultScript script{seed, 0.2};
    SyncBackend backend;
    FakeSyncServer server{backend};
    FaultRelay relay{backend.port(), script};
    QTemporaryDir folder;
    QProcess probe;
    std::atomic<qint64> pid{0};
};

TEST_F(CloudPushSoak, KilledAndFaultedPushesLeaveTheServerHoldingExactlyTheLocalRows)
{
    change([this](ModelContext& c) {
        for (int unit = 0; unit < kSoakFirstUnits; ++unit)
            addLinkedUnit(c, unit, random);
    });
    int kills = 0;
    for (int round = 1; kills < kSoakKills && round <= 3 * kSoakKills; ++round) {
        kills += pushKilled(drawKill()) ? 1 : 0;
        change([&](ModelContext& c) {
            addLinkedUnit(c, kSoakFirstUnits + round, random);
            editSome(c, round, random);
        });
    }
    ASSERT_EQ(kills, kSoakKills);
    int runs = 0;
    bool settled = false;
    while (!settled && runs++ < kSoakRunsAtMost) {
        push();
        settled = probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0 && pending() == 0;
    }
    ASSERT_TRUE(settled) << "still pending after " << runs << " runs";

    const std::unique_ptr<ModelContainer> container = openStore();
    ASSERT_TRUE(container);
    ModelContext& c = container->mainContext();
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        const QString entity(type.wireName);
        SCOPED_TRACE(entity.toStdString());
        QHash<QString, QMap<QString, QString>> local;
        for (PersistentModel* found : c.fetchObjects(type.entity(), {}).value()) {
            const auto* row = static_cast<SyncableModel*>(found);
            EXPECT_EQ(row->syncStatusRaw(), u"synced"_s);
            CloudSyncChange full;
            CloudChangeBuilder::fillFullMap(full, *row, type.changeMap());
            QMap<QString, QString> texts;
            for (auto value = full.data.cbegin(); value != full.data.cend(); ++value)
                texts.insert(value.key(), CloudSyncChange::wireText(value.value()));
            const QString serverId = row->serverId().value_or(QString());
            EXPECT_FALSE(local.contains(serverId)) << "two rows carry " << qPrintable(serverId);
            local.insert(serverId, soakPresent(texts));
        }
        const QHash<QString, FakeSyncServer::Record> held = server.records(entity);
        EXPECT_EQ(held.size(), local.size()) << "none extra, none missing";
        for (auto record = held.cbegin(); record != held.cend(); ++record) {
            QMap<QString, QString> texts;
            for (auto value = record->data.constBegin(); value != record->data.constEnd(); ++value)
                texts.insert(value.key(), value.value().toString());
            ASSERT_TRUE(local.contains(record.key())) << "the server's " << qPrintable(record.key()) << " is no row";
            EXPECT_EQ(soakPresent(texts), local.value(record.key())) << qPrintable(record.key());
        }
    }
}

}

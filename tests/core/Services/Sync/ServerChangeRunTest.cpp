#include "Models/QBCategory.h"

#include "CloudSyncRunFixture.h"

using namespace Qt::StringLiterals;

namespace {

// Runs with the service's own merge of the server's changes.
class ServerChangeRun : public CloudSyncRun {
protected:
    void TearDown() override
    {
        APISyncService::conflictLogSetting().remove();
        CloudSyncRun::TearDown();
    }

    SyncResult mergingRun() { return QCoro::waitFor(backend.sync.performSync(context())); }
};

}

TEST_F(ServerChangeRun, TheWatermarkMovesOnlyOnceEveryPulledChangeHadItsApplier)
{
    APISyncService::setLastSyncedAt(kEarlierWatermark);
    server.addServerChange(u"categories"_s, u"create"_s, u"S-90"_s, {{u"name"_s, u"Paint"_s}}, kRunStart);
    server.addServerChange(u"customers"_s, u"create"_s, u"S-91"_s, {{u"first_name"_s, u"Ann"_s}}, kRunStart);

    const SyncResult first = mergingRun();

    EXPECT_TRUE(first.success) << first.errors.join(u", "_s).toStdString();
    EXPECT_EQ(first.itemsPulled, 1);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 1);
    EXPECT_EQ(APISyncService::lastSyncedAt(), kEarlierWatermark) << "the customer is asked for again";

    APISyncService::setEntitySyncEnabled(u"customers"_s, false);
    const SyncResult second = mergingRun();
    APISyncService::setEntitySyncEnabled(u"customers"_s, true);

    EXPECT_EQ(second.itemsPulled, 1);
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s), 1) << "the same row again, not a second one";
    EXPECT_EQ(APISyncService::lastSyncedAt(), QDateTime::fromString(FakeSyncServer::serverTime(1), Qt::ISODate))
        << "a type switched off is left out on purpose";
}

TEST_F(ServerChangeRun, AChangeToARowWhoseDeletionTheServerConfirmedInTheRunLeavesItToGo)
{
    auto* gone = context().create<QBCategory>(u"Gone"_s);
    gone->setServerId(u"S-7"_s);
    gone->markDeleted();
    ASSERT_TRUE(context().save().ok());
    server.addServerChange(u"categories"_s, u"update"_s, u"S-7"_s, {{u"name"_s, u"Renamed"_s}},
                           kRunStart.addSecs(60));

    const SyncResult result = mergingRun();

    EXPECT_TRUE(result.success) << result.errors.join(u", "_s).toStdString();
    EXPECT_TRUE(gone->isDeleted());
    EXPECT_EQ(storedWithStatus<QBCategory>(u"synced"_s) + storedWithStatus<QBCategory>(u"deleted"_s), 0);
    EXPECT_TRUE(APISyncService::loadConflictLog().isEmpty()) << "no conflict: the deletion went through";
}

/*
 * Checks the stored log of sync conflicts from both ends: entries go in through logConflict on the
 * fixture's sync service and come back through the static loadConflictLog, while the raw setting
 * bytes are read or overwritten directly to pin the stored form. The log is one shared setting, so
 * the order of calls within a test decides which entries exist and where they stand.
 */
#include "Platform/JsonReply.h"

#include "ServerChangeFixture.h"

#include <set>

using namespace Qt::StringLiterals;

TEST_F(ServerChangeTest, TheConflictLogKeepsTheLast50RecordsInSixKeysEach)
{
    // One record more than the log holds. S-1 is pushed out, which leaves S-2 in front and S-51 at
    // the back: oldest first.
    for (int record = 1; record <= 51; ++record)
        sync.logConflict(u"customers"_s, u"S-%1"_s.arg(record), u"server"_s, std::nullopt, std::nullopt);

    const QList<SyncConflict> log = APISyncService::loadConflictLog();
    ASSERT_EQ(log.size(), 50);
    EXPECT_EQ(log.front().serverId, u"S-2"_s);
    EXPECT_EQ(log.back().serverId, u"S-51"_s);
    EXPECT_EQ(log.back().localModified, kApplyTime) << "a time not given is the time of logging";
    EXPECT_EQ(log.back().serverModified, kApplyTime);
    EXPECT_EQ(log.back().timestamp, kApplyTime);
    const QByteArray stored = APISyncService::conflictLogSetting().value();
    EXPECT_FALSE(stored.contains('\n')) << "compact";
    const std::optional<JsonReply::Json> entries = JsonReply::parse(stored);
    ASSERT_TRUE(entries && entries->is_array());
    for (const JsonReply::Json& entry : *entries) {
        // Comparing whole sets makes an extra key fail as well as a missing one.
        std::set<std::string> keys;
        for (const auto& [key, value] : entry.items())
            keys.insert(key);
        EXPECT_EQ(keys, (std::set<std::string>{"entity", "serverId", "localModified", "serverModified", "winner",
                                               "timestamp"}));
    }
}

TEST_F(ServerChangeTest, ALaterConflictOfARecordTakesTheEarliersPlace)
{
    const QDateTime before = kApplyTime.addSecs(-600);
    sync.logConflict(u"customers"_s, u"S-1"_s, u"pending"_s, before, before);
    sync.logConflict(u"customers"_s, u"S-2"_s, u"server"_s, before, before);
    sync.logConflict(u"inventory_items"_s, u"S-1"_s, u"local"_s, before, before);
    // Gives the second customers S-1 entry a timestamp of its own, 1500 ms after kApplyTime. It
    // must still be found at index 0, not at the end.
    clock.advance(1500);
    sync.logConflict(u"customers"_s, u"S-1"_s, u"local"_s, kApplyTime, kApplyTime.addSecs(-60));

    const QList<SyncConflict> log = APISyncService::loadConflictLog();
    ASSERT_EQ(log.size(), 3) << "the same server id under another type is another record";
    EXPECT_EQ(log[0].serverId, u"S-1"_s);
    EXPECT_EQ(log[0].winner, u"local"_s);
    EXPECT_EQ(log[0].localModified, kApplyTime);
    EXPECT_EQ(log[0].serverModified, kApplyTime.addSecs(-60));
    EXPECT_EQ(log[0].timestamp, kApplyTime.addMSecs(1500));
    EXPECT_EQ(log[1].serverId, u"S-2"_s);
}

TEST_F(ServerChangeTest, AnUnreadableConflictLogReadsAsEmptyAndIsReplacedByTheNextEntry)
{
    EXPECT_TRUE(APISyncService::loadConflictLog().isEmpty());
    // Three ways to be unreadable: no JSON at all, an object where an array belongs, and an array
    // whose entry lacks its timestamp.
    for (const QByteArray& stored :
         {QByteArray("not json"), QByteArray(R"({"entity":"customers"})"),
          QByteArray(R"([{"entity":"customers","serverId":"S-1","localModified":1,"serverModified":2,"winner":"local"}])")}) {
        APISyncService::conflictLogSetting().setValue(stored);
        EXPECT_TRUE(APISyncService::loadConflictLog().isEmpty()) << stored.constData();
    }

    // The last unreadable value is still stored at this point, so the new entry has to replace it
    // rather than be appended to it.
    sync.logConflict(u"customers"_s, u"S-9"_s, u"server"_s, std::nullopt, std::nullopt);

    EXPECT_EQ(logged(), (QList<QStringList>{{u"customers"_s, u"S-9"_s, u"server"_s}}));
}

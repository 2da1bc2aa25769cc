/*
 * Follows a user's choices for queued conflicts through applyResolvedConflicts: onto the stored
 * row and its sync state, into the conflict log, and out of the queue of pending conflicts.
 * Conflicts are either built by hand with the choice already made, or queued by a server change
 * that arrives in manual mode and chosen afterwards. The last tests make the save fail, and expect
 * the row, the log, the queue and the token store to stay as they were until a retry succeeds.
 */
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"

#include "CategoryLog.h"
#include "ServerChangeFixture.h"
#include "StoreFiles.h"

using namespace Qt::StringLiterals;

namespace {

// The server's edit is a quarter of an hour later than the local one, so a log entry with the two
// times swapped fails the comparison.
const QDateTime kResolvedLocalEdit = QDateTime(QDate(2025, 3, 1), QTime(11, 30), Qt::UTC);
const QDateTime kResolvedServerEdit = QDateTime(QDate(2025, 3, 1), QTime(11, 45), Qt::UTC);
const QDateTime kResolvedRowCreated = QDateTime(QDate(2025, 2, 1), QTime(9, 0), Qt::UTC);

// A conflict as the decision queues it, with the user's choice made.
SyncConflictDetail chosenConflict(const char* entity, const char* serverId, QMap<QString, QString> serverData,
                            ConflictResolution resolution, std::optional<qint64> version = std::nullopt)
{
    SyncConflictDetail detail;
    detail.id = QUuid::createUuid();
    detail.entity = QString::fromLatin1(entity);
    detail.serverId = QString::fromLatin1(serverId);
    detail.serverData = std::move(serverData);
    detail.localModified = kResolvedLocalEdit;
    detail.serverModified = kResolvedServerEdit;
    // Left empty when the conflict carries no server version; keep-local then has to work out a
    // version from the row itself.
    detail.version = version;
    detail.resolution = std::move(resolution);
    return detail;
}

// The parts of a log entry that a resolution decides. The entity is left out, because loggedFor
// searches by server id alone.
struct ResolutionLogEntry {
    QString winner;
    QDateTime localModified;
    QDateTime serverModified;
};

}

class ConflictResolutionTest : public ServerChangeTest {
protected:
    // A category edited here and not sent, as a conflict finds it.
    QBCategory* edited(const char* name, const char* serverId, qint64 version, const char* state = "modified")
    {
        auto row = std::make_unique<QBCategory>(QString::fromLatin1(name));
        // A fixed stamp set in advance lets a test see whether a resolution touched updatedAt.
        row->setUpdatedAt(kResolvedRowCreated);
        // known takes over the row and hands back a plain pointer, through which the tests read
        // the row again after the resolution.
        return known(std::move(row), serverId, state, version, 30);
    }
    // Queues the conflicts before applying them, so that a test can also see which ones leave the
    // queue: decided ones go, pending ones stay.
    Result<void> resolve(const QList<SyncConflictDetail>& conflicts)
    {
        sync.pendingConflicts() = conflicts;
        return sync.applyResolvedConflicts(conflicts, context());
    }
    // Returns the first entry with this server id whatever its entity, so ids must differ within a
    // test that uses it. Gives nullopt when nothing was logged.
    static std::optional<ResolutionLogEntry> loggedFor(const char* serverId)
    {
        for (const SyncConflict& entry : APISyncService::loadConflictLog()) {
            if (entry.serverId == QString::fromLatin1(serverId))
                return ResolutionLogEntry{entry.winner, entry.localModified, entry.serverModified};
        }
        return std::nullopt;
    }
};

TEST_F(ConflictResolutionTest, KeepLocalSendsTheRowAgainOnTheServersVersionItWasDecidedAgainst)
{
    struct Case {
        const char* name;
        const char* state;
        qint64 rowVersion;
        std::optional<qint64> serverVersion;
        const char* endState;
        qint64 endVersion;
    };
    // The row takes the server's version when there is one: 4 against 9 ends at 9. Without one it
    // goes one up from its own, 4 to 5. The sync state stays as it was, so a row marked deleted is
    // still sent as a deletion, here at version 3.
    const Case cases[] = {
        {"equal versions", "modified", 4, 4, "modified", 4},
        {"a newer server version", "modified", 4, 9, "modified", 9},
        {"no server version", "modified", 4, std::nullopt, "modified", 5},
        {"a kept tombstone stays a deletion", "deleted", 2, 3, "deleted", 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The case name doubles as the server id, which gives each case its own row and its own
        // log entry.
        QBCategory* row = edited("Local", test.name, test.rowVersion, test.state);

        ASSERT_TRUE(resolve({chosenConflict("categories", test.name, {{u"name"_s, u"Server"_s}},
                                      ConflictResolution::keepLocal(), test.serverVersion)})
                        .ok());

        EXPECT_EQ(row->name(), u"Local"_s);
        EXPECT_EQ(row->syncStatusRaw(), QString::fromLatin1(test.endState));
        EXPECT_EQ(row->syncVersion(), test.endVersion);
        // The local edit time moves to the time of applying, while the log below keeps the time of
        // the edit that caused the conflict.
        EXPECT_EQ(row->lastModifiedLocally(), kApplyTime);
        EXPECT_EQ(row->updatedAt(), kResolvedRowCreated) << "not the change stamp";
        const std::optional<ResolutionLogEntry> logged = loggedFor(test.name);
        ASSERT_TRUE(logged);
        EXPECT_EQ(logged->winner, u"local"_s);
        EXPECT_EQ(logged->localModified, kResolvedLocalEdit);
        EXPECT_EQ(logged->serverModified, kResolvedServerEdit);
    }
}

TEST_F(ConflictResolutionTest, AConflictQueuedInManualModeIsKeptLocallyOnTheServersVersion)
{
    // Has to be on before the change arrives; it makes the conflict wait in the queue for a choice
    // instead of being decided at once.
    APISyncService::manualConflictResolutionSetting().setValue(true);
    QBCategory* row = edited("Local", "C1", 4);
    apply({change("categories", "update", "C1", {{u"name"_s, u"Server"_s}}, 4, 5)});
    ASSERT_EQ(sync.pendingConflicts().size(), 1);
    // The queued conflict carries the version of the incoming change, 4, and that is what
    // keep-local leaves on the row below.
    EXPECT_EQ(sync.pendingConflicts()[0].version, 4);

    // The choice is made on a copy, which then replaces the queue, so the list handed over and the
    // queue agree.
    QList<SyncConflictDetail> chosen = sync.pendingConflicts();
    chosen[0].resolution = ConflictResolution::keepLocal();
    sync.pendingConflicts() = chosen;
    ASSERT_TRUE(sync.applyResolvedConflicts(chosen, context()).ok());

    EXPECT_EQ(row->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(row->syncVersion(), 4);
    EXPECT_EQ(row->updatedAt(), kResolvedRowCreated);
    EXPECT_EQ(logged(), (QList<QStringList>{{u"categories"_s, u"C1"_s, u"local"_s}})) << "in place of the pending entry";
    EXPECT_TRUE(sync.pendingConflicts().isEmpty());
}

TEST_F(ConflictResolutionTest, KeepLocalOfARecordWithASnapshotSendsAllItHoldsThatTheServerDoesNot)
{
    QBCustomer* anna = known(std::make_unique<QBCustomer>(u"Anna"_s, u"Berg"_s), "CU-1", "modified", 2, 30);
    anna->setPhone(u"1"_s);
    // The snapshot is taken while the phone is 1, and the phone then becomes 2. Measured against
    // this snapshot, phone is the only field that differs.
    APISyncService::overlaySnapshot(*anna, QMap<QString, QString>{
                                               {u"first_name"_s, u"Anna"_s}, {u"last_name"_s, u"Berg"_s}, {u"phone"_s, u"1"_s}});
    anna->setPhone(u"2"_s);
    ASSERT_TRUE(context().save().ok());

    // The server differs in last_name as well. Keeping the local row has to send Berg again,
    // although that name equals the one in the old snapshot, or the server would keep Bergström.
    ASSERT_TRUE(resolve({chosenConflict("customers", "CU-1",
                                        {{u"first_name"_s, u"Anna"_s}, {u"last_name"_s, u"Bergström"_s}, {u"phone"_s, u"3"_s}},
                                        ConflictResolution::keepLocal(), 3)})
                    .ok());

    // Collecting the outgoing changes shows the effect of the choice: the row goes out on version
    // 3, with just the fields in which it differs from the server's data.
    const Result<QList<CloudSyncChange>> changes = sync.collectLocalChanges(context());
    ASSERT_TRUE(changes.ok());
    ASSERT_EQ(changes.value().size(), 1);
    const CloudSyncChange& sent = changes.value().first();
    EXPECT_EQ(sent.version, 3);
    EXPECT_EQ(CloudSyncChange::wireText(sent.data.value(u"last_name"_s)), u"Berg"_s) << "the server holds another";
    EXPECT_EQ(CloudSyncChange::wireText(sent.data.value(u"phone"_s)), u"2"_s);
    EXPECT_FALSE(sent.data.contains(u"first_name"_s)) << "the server holds the same";
}

TEST_F(ConflictResolutionTest, KeepServerAndMergeTakeTheServersSideAtItsVersion)
{
    QBCategory* kept = edited("Local", "C1", 4);
    QBCategory* merged = edited("Local", "C2", 4);
    QBCategory* pending = edited("Local", "C3", 4);

    // One call carries a mix of choices, each of which must be handled on its own. The merge
    // brings its own fields, so C2 ends as Merged and not as the Server name in its conflict data.
    ASSERT_TRUE(resolve({
                            chosenConflict("categories", "C1", {{u"name"_s, u"Server"_s}}, ConflictResolution::keepServer(), 7),
                            chosenConflict("categories", "C2", {{u"name"_s, u"Server"_s}},
                                     ConflictResolution::merge({{u"name"_s, u"Merged"_s}}), 8),
                            chosenConflict("categories", "C3", {{u"name"_s, u"Server"_s}}, ConflictResolution::pending()),
                        })
                    .ok());

    EXPECT_EQ(kept->name(), u"Server"_s);
    EXPECT_EQ(kept->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(kept->syncVersion(), 7);
    EXPECT_EQ(kept->updatedAt(), kResolvedRowCreated);
    EXPECT_EQ(merged->name(), u"Merged"_s);
    EXPECT_EQ(merged->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(merged->syncVersion(), 8);
    EXPECT_EQ(pending->name(), u"Local"_s);
    EXPECT_EQ(pending->syncStatusRaw(), u"modified"_s);
    for (const char* serverId : {"C1", "C2"}) {
        const std::optional<ResolutionLogEntry> logged = loggedFor(serverId);
        ASSERT_TRUE(logged) << serverId;
        EXPECT_EQ(logged->localModified, kResolvedLocalEdit);
        EXPECT_EQ(logged->serverModified, kResolvedServerEdit) << "the conflict's time, not the merge's";
    }
    // The loop above has asserted that both entries exist, so the optionals can be read without
    // another check.
    EXPECT_EQ(loggedFor("C1")->winner, u"server"_s);
    EXPECT_EQ(loggedFor("C2")->winner, u"merge"_s);
    EXPECT_FALSE(loggedFor("C3"));
    ASSERT_EQ(sync.pendingConflicts().size(), 1) << "the pending one keeps waiting";
    EXPECT_EQ(sync.pendingConflicts()[0].serverId, u"C3"_s);
}

TEST_F(ConflictResolutionTest, ChoicesForRowsOrTypesThatAreNotThereStillReachTheLog)
{
    // Two categories have no row here, and widgets is no entity with rows to write. The call still
    // succeeds and logs all three in list order; only GONE-2 has both a known type and data to
    // build a row from.
    ASSERT_TRUE(resolve({
                            chosenConflict("categories", "GONE-1", {}, ConflictResolution::keepLocal()),
                            chosenConflict("categories", "GONE-2", {{u"name"_s, u"Revived"_s}},
                                     ConflictResolution::keepServer()),
                            chosenConflict("widgets", "W1", {{u"name"_s, u"X"_s}}, ConflictResolution::keepServer()),
                        })
                    .ok());

    const QList<QBCategory*> categories = rows<QBCategory>();
    ASSERT_EQ(categories.size(), 1) << "keep-server makes the row anew; keep-local makes nothing";
    EXPECT_EQ(categories[0]->name(), u"Revived"_s);
    EXPECT_EQ(categories[0]->serverId(), u"GONE-2"_s);
    EXPECT_EQ(logged(), (QList<QStringList>{{u"categories"_s, u"GONE-1"_s, u"local"_s},
                                            {u"categories"_s, u"GONE-2"_s, u"server"_s},
                                            {u"widgets"_s, u"W1"_s, u"server"_s}}));
}

TEST_F(ConflictResolutionTest, AListOfPendingConflictsChangesNothingAndKeepsThemWaiting)
{
    QBCategory* row = edited("Local", "C1", 4);
    APISyncService::manualConflictResolutionSetting().setValue(true);
    apply({change("categories", "update", "C1", {{u"name"_s, u"Server"_s}}, 4, 5)});
    // Dumped after the conflict has been queued and logged, so the comparison covers nothing but
    // the call with undecided choices.
    const QStringList before = StoreFiles::dump(store.path());

    ASSERT_TRUE(sync.applyResolvedConflicts(sync.pendingConflicts(), context()).ok());

    EXPECT_EQ(StoreFiles::dump(store.path()), before);
    EXPECT_EQ(row->syncVersion(), 4);
    // The one entry is the one written when the conflict was queued; applying an undecided
    // conflict adds none.
    EXPECT_EQ(logged(), (QList<QStringList>{{u"categories"_s, u"C1"_s, u"pending"_s}}));
    EXPECT_EQ(sync.pendingConflicts().size(), 1);
}

TEST_F(ConflictResolutionTest, AKeptServerProfileMovesItsEmailKeyToTheTokenStore)
{
    QBBusinessSettings* profile = known(std::make_unique<QBBusinessSettings>(), "BIZ-1", "modified", 2, 30);

    // The email key arrives as an ordinary field of the server's data, but has to end up in the
    // keychain under resend and apiKey, with the record's own field left empty.
    ASSERT_TRUE(resolve({chosenConflict("business_settings", "BIZ-1",
                                  {{u"business_name"_s, u"Acme"_s}, {u"resend_api_key"_s, u"re_secret"_s}},
                                  ConflictResolution::keepServer())})
                    .ok());

    EXPECT_EQ(profile->businessName(), u"Acme"_s);
    EXPECT_EQ(device.keychain.getProviderToken(u"resend"_s, u"apiKey"_s), u"re_secret"_s);
    EXPECT_FALSE(profile->resendApiKey()) << "the record never holds it";
}

TEST_F(ConflictResolutionTest, AKeptServerProfileWhoseSaveFailsLeavesTheTokenStoreAlone)
{
    known(std::make_unique<QBBusinessSettings>(), "BIZ-1", "modified", 2, 30);
    // A token already in place makes an early write visible: if the keychain were set before the
    // save succeeded, re_mine would be lost.
    device.keychain.setProviderToken(u"resend"_s, u"apiKey"_s, u"re_mine"_s);
    // Handed over directly rather than through resolve, so the very same list can be used for the
    // failing call and for the retry.
    const QList<SyncConflictDetail> chosen{chosenConflict("business_settings", "BIZ-1",
                                                          {{u"resend_api_key"_s, u"re_theirs"_s}},
                                                          ConflictResolution::keepServer())};
    // From here until allowWrites, saving a business profile fails, and with it the save inside
    // applyResolvedConflicts.
    StoreFiles::failWrites(store.path(), u"QBBusinessSettings"_s);

    ASSERT_FALSE(sync.applyResolvedConflicts(chosen, context()).ok());
    EXPECT_EQ(device.keychain.getProviderToken(u"resend"_s, u"apiKey"_s), u"re_mine"_s);

    StoreFiles::allowWrites(store.path(), u"QBBusinessSettings"_s);
    ASSERT_TRUE(context().save().ok());
    EXPECT_EQ(device.keychain.getProviderToken(u"resend"_s, u"apiKey"_s), u"re_mine"_s)
        << "a later save of anything else does not bring the dropped key";
    // With writes allowed again, the same choice goes through and the server's key replaces
    // re_mine.
    ASSERT_TRUE(sync.applyResolvedConflicts(chosen, context()).ok());
    EXPECT_EQ(device.keychain.getProviderToken(u"resend"_s, u"apiKey"_s), u"re_theirs"_s);
}

TEST_F(ConflictResolutionTest, AFailedSaveLeavesTheStoreTheLogAndTheChoicesAsTheyWere)
{
    QBCategory* row = edited("Local", "C1", 4);
    APISyncService::manualConflictResolutionSetting().setValue(true);
    apply({change("categories", "update", "C1", {{u"name"_s, u"Server"_s}}, 4, 5)});
    QList<SyncConflictDetail> chosen = sync.pendingConflicts();
    chosen[0].resolution = ConflictResolution::keepServer();
    sync.pendingConflicts() = chosen;
    // Taken before writes are blocked and compared after they are allowed again, so both dumps see
    // the store in the same condition.
    const QStringList before = StoreFiles::dump(store.path());
    StoreFiles::failWrites(store.path(), u"QBCategory"_s);
    // Opened after the conflict was queued, so it catches the lines of the failing call and none
    // from the setup.
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    const Result<void> saved = sync.applyResolvedConflicts(chosen, context());

    ASSERT_FALSE(saved.ok());
    const QStringList failures = log.lines().filter(u"Failed to save resolved conflicts: "_s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(saved.error().message));
    StoreFiles::allowWrites(store.path(), u"QBCategory"_s);
    EXPECT_EQ(StoreFiles::dump(store.path()), before);
    // The row object in memory must be put back too, not only the file; otherwise the next save
    // would write the server's name after all.
    EXPECT_EQ(row->name(), u"Local"_s);
    EXPECT_EQ(row->syncStatusRaw(), u"modified"_s);
    EXPECT_FALSE(context().hasChanges()) << "nothing left for the autosave";
    EXPECT_EQ(logged(), (QList<QStringList>{{u"categories"_s, u"C1"_s, u"pending"_s}}));
    ASSERT_EQ(sync.pendingConflicts().size(), 1);
    // The choice itself survives the failure, so the user need not choose again.
    EXPECT_EQ(sync.pendingConflicts()[0].resolution.kind(), ConflictResolution::Kind::KeepServer);
    // The flag has to be cleared on the failure path as well as on success.
    EXPECT_FALSE(sync.isApplyingResolution());

    // The queue is passed just as the failed call left it, which shows that it is complete enough
    // for a retry.
    ASSERT_TRUE(sync.applyResolvedConflicts(sync.pendingConflicts(), context()).ok()) << "a second try goes through";
    EXPECT_EQ(row->name(), u"Server"_s);
}

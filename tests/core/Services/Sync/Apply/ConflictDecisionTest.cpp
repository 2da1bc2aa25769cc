#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBSerializedUnit.h"

#include "ServerChangeFixture.h"

using namespace Qt::StringLiterals;

namespace {

struct RuleCase {
    const char* name;
    const char* state;
    qint64 rowVersion;
    int localMinutesAgo;
    std::optional<qint64> changeVersion;
    int changeMinutesAgo;
    bool applied;
    // The winner logged; none for no conflict at all.
    const char* winner;
};

}

TEST_F(ServerChangeTest, AnEditedRowIsWeighedByVersionsElseByTimes)
{
    const RuleCase cases[] = {
        {"equal versions keep the row", "modified", 3, 30, 3, 5, false, "local"},
        {"a higher server version wins", "modified", 3, 5, 4, 30, true, "server"},
        {"no local version: equal times take the change", "modified", 0, 10, 7, 10, true, "server"},
        {"no local version: the later local edit stays", "modified", 0, 5, 7, 10, false, "local"},
        {"no server version: the later change wins", "modified", 9, 10, std::nullopt, 5, true, "server"},
        {"a tombstone newer than the change stays", "deleted", 2, 5, std::nullopt, 10, false, "local"},
        {"a tombstone older than the change is revived", "deleted", 2, 10, 3, 5, true, "server"},
        {"a synced row takes the change unweighed", "synced", 5, 0, 1, 30, true, nullptr},
        {"so does a row never sent", "created", 0, 0, std::nullopt, 30, true, nullptr},
    };
    for (const RuleCase& rule : cases) {
        SCOPED_TRACE(rule.name);
        APISyncService::conflictLogSetting().remove();
        QBCategory* row =
            known(std::make_unique<QBCategory>(u"Local"_s), rule.name, rule.state, rule.rowVersion, rule.localMinutesAgo);

        const int applied = apply({change("categories", "update", rule.name, {{u"name"_s, u"Server"_s}},
                                          rule.changeVersion, rule.changeMinutesAgo)});

        EXPECT_EQ(applied, rule.applied ? 1 : 0);
        EXPECT_EQ(sync.conflictsSkipped(), rule.applied ? 0 : 1);
        EXPECT_EQ(row->name(), rule.applied ? u"Server"_s : u"Local"_s);
        EXPECT_EQ(row->syncStatusRaw(), rule.applied ? u"synced"_s : QString::fromLatin1(rule.state));
        const QList<SyncConflict> log = APISyncService::loadConflictLog();
        ASSERT_EQ(log.size(), rule.winner ? 1 : 0);
        if (rule.winner) {
            EXPECT_EQ(log[0].winner, QString::fromLatin1(rule.winner));
            EXPECT_EQ(log[0].localModified, kApplyTime.addSecs(-60 * rule.localMinutesAgo));
            EXPECT_EQ(log[0].serverModified, kApplyTime.addSecs(-60 * rule.changeMinutesAgo));
        }
    }
    EXPECT_TRUE(sync.pendingConflicts().isEmpty());
}

TEST_F(ServerChangeTest, ManualModeHoldsEveryConflictForTheUserWhicheverSideIsNewer)
{
    APISyncService::manualConflictResolutionSetting().setValue(true);
    QBCategory* paint = known(std::make_unique<QBCategory>(u"Paint"_s), "C1", "modified", 3, 30);
    known(std::make_unique<QBBusinessSettings>(), "BIZ-1234-5678", "modified", 1, 30);

    const int applied = apply({change("categories", "update", "C1", {{u"name"_s, u"Varnish"_s}}, 9, 5),
                               change("business_settings", "update", "BIZ-1234-5678",
                                      {{u"business_name"_s, u"Acme"_s}}, 9, 5)});

    EXPECT_EQ(applied, 0);
    EXPECT_EQ(paint->name(), u"Paint"_s);
    EXPECT_EQ(paint->syncStatusRaw(), u"modified"_s) << "sent again at the next sync";
    const QList<SyncConflictDetail>& pending = sync.pendingConflicts();
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].entity, u"categories"_s);
    EXPECT_EQ(pending[0].displayName, u"Paint"_s);
    EXPECT_EQ(pending[0].localData, (QMap<QString, QString>{{u"name"_s, u"Paint"_s}}));
    EXPECT_EQ(pending[0].serverData, (QMap<QString, QString>{{u"name"_s, u"Varnish"_s}}));
    EXPECT_EQ(pending[0].localModified, kApplyTime.addSecs(-30 * 60));
    EXPECT_EQ(pending[0].serverModified, kApplyTime.addSecs(-5 * 60));
    EXPECT_EQ(pending[0].resolution.kind(), ConflictResolution::Kind::Pending);
    EXPECT_EQ(pending[1].displayName, u"BIZ-1234"_s) << "a profile has no name of its own to show";
    EXPECT_NE(pending[0].id, pending[1].id);
    EXPECT_EQ(logged(), (QList<QStringList>{{u"categories"_s, u"C1"_s, u"pending"_s},
                                            {u"business_settings"_s, u"BIZ-1234-5678"_s, u"pending"_s}}));
}

TEST_F(ServerChangeTest, TheLocalSideShowsWhatTheSheetListsUnderTheServersKeys)
{
    QBCustomer customer(u"Ann"_s, u"Lee"_s);
    customer.setNotes(u"VIP"_s);
    QBInventoryItem item(u"Brush"_s, u"BR-1"_s, -4, *Decimal::fromString(u"2.50"), 0, 0);
    item.setLocation(QString());
    QBSerializedUnit unit(u"SN-1"_s, nullptr);
    unit.setStatusRaw(u"sold"_s);

    EXPECT_EQ(APISyncService::extractDisplayData(customer),
              (QMap<QString, QString>{{u"first_name"_s, u"Ann"_s}, {u"last_name"_s, u"Lee"_s}}));
    EXPECT_EQ(APISyncService::extractDisplayData(item),
              (QMap<QString, QString>{{u"name"_s, u"Brush"_s},
                                      {u"sku"_s, u"BR-1"_s},
                                      {u"quantity"_s, u"-4"_s},
                                      {u"unit_cost"_s, u"2.5"_s},
                                      {u"location"_s, QString()}}));
    EXPECT_EQ(APISyncService::extractDisplayData(unit),
              (QMap<QString, QString>{{u"serial_number"_s, u"SN-1"_s}, {u"status"_s, u"sold"_s}}));
    EXPECT_TRUE(APISyncService::extractDisplayData(QBLabelDesign(u"Shelf"_s)).isEmpty());
}

/*
 * Pins down how the backup service reads and writes its settings: frequency, limit and last backup
 * date for each scope, and the chosen folder. Tests put raw values under the stored keys and read
 * them through the service, or go the other way, so the key names and stored forms are fixed here
 * along with the answers. Values that can't be used read as a default or as nothing. The folder is
 * stored as a path and goes through a resolver, which tests replace to play a folder that has
 * moved; a stale answer makes the read itself store the folder anew and signal the change.
 */
#include "BackupSettingsKeys.h"
#include "CategoryLog.h"

#include "Platform/UserDefaults.h"
#include "Services/Backup/BackupService.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kBackupLogCategory = "com.marrowindgear.quenbridge.BackupService";

class BackupSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { BackupSettingsKeys::clear(); }
    void TearDown() override
    {
        // A resolver set by a test refers to that test's locals, which are gone by now, so it is
        // dropped before anything can ask the shared service for its folder again.
        service.setBookmarkResolver({});
        BackupSettingsKeys::clear();
    }

    BackupService& service = BackupService::shared();
};

TEST_F(BackupSettingsTest, NoKeysReadAsDefaultsWithoutALogLine)
{
    // Opened ahead of the reads, so that a default used for a missing key would be caught if it
    // logged anything.
    CategoryLog log(kBackupLogCategory);
    for (BackupScope scope : BackupScopes::allCases()) {
        EXPECT_EQ(service.lastBackupDate(scope), std::nullopt);
        EXPECT_EQ(service.autoBackupFrequency(scope), BackupFrequency::Manual);
        EXPECT_EQ(service.maxBackups(scope), 5);
    }
    EXPECT_EQ(service.resolveBookmark(), std::nullopt);
    EXPECT_EQ(service.backupFolder(), QString());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

TEST_F(BackupSettingsTest, FrequenciesReadOnlyTheirFiveRawValues)
{
    const QString key = QStringLiteral("backup.workOrders.frequencyMinutes");
    // A value has to match a raw value exactly: 45 is not rounded up to the hour. Text that holds
    // a number counts as that number, so "1440" is Daily, while "abc" falls back to Manual.
    const struct {
        QVariant stored;
        BackupFrequency expected;
    } cases[] = {
        {30, BackupFrequency::Manual},
        {45, BackupFrequency::Manual},
        {QStringLiteral("abc"), BackupFrequency::Manual},
        {QStringLiteral("1440"), BackupFrequency::Daily},
        {60, BackupFrequency::Hourly},
        {10080, BackupFrequency::Weekly},
    };
    for (const auto& entry : cases) {
        UserDefaults::store().setValue(key, entry.stored);
        EXPECT_EQ(service.autoBackupFrequency(BackupScope::WorkOrders), entry.expected)
            << entry.stored.toString().toStdString();
    }

    service.setAutoBackupFrequency(BackupFrequency::EverySixHours, BackupScope::Bom);
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.bom.frequencyMinutes")).toInt(), 360);
    service.setAutoBackupFrequency(BackupFrequency::Manual, BackupScope::Bom);
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.bom.frequencyMinutes")).toInt(), 0);
    // Manual is stored as 0 and doesn't remove the key. toInt also gives 0 for a missing key,
    // hence the separate check.
    EXPECT_TRUE(UserDefaults::store().contains(QStringLiteral("backup.bom.frequencyMinutes")));
}

TEST_F(BackupSettingsTest, LimitsBelowOneOrUnreadableReadAsFive)
{
    // Only the lower end is bounded: 200 is kept as it is, while 0, -3 and text without a number
    // give the default of 5.
    const struct {
        QVariant stored;
        int expected;
    } cases[] = {
        {0, 5}, {-3, 5}, {1, 1}, {200, 200}, {QStringLiteral("30"), 30}, {QStringLiteral("abc"), 5}, {QString(), 5},
    };
    for (const auto& entry : cases) {
        UserDefaults::store().setValue(QStringLiteral("backup.production.maxBackups"), entry.stored);
        EXPECT_EQ(service.maxBackups(BackupScope::Production), entry.expected) << entry.stored.toString().toStdString();
    }

    // The setter doesn't turn 0 into 5; the fallback is applied on reading.
    service.setMaxBackups(0, BackupScope::Customers);
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.customers.maxBackups")).toInt(), 0);
    EXPECT_EQ(service.maxBackups(BackupScope::Customers), 5);
    EXPECT_EQ(service.maxBackups(BackupScope::Inventory), 5) << "one scope's limit is its own";
}

TEST_F(BackupSettingsTest, LastBackupDateIsADateOrNothing)
{
    const QDateTime backedUp(QDate(2025, 2, 3), QTime(9, 5, 7), Qt::UTC);
    service.setLastBackupDate(backedUp, BackupScope::Inventory);
    EXPECT_EQ(service.lastBackupDate(BackupScope::Inventory), backedUp);
    EXPECT_EQ(service.lastBackupDate(BackupScope::FullSystem), std::nullopt);

    // Setting no date removes the key instead of storing an empty value.
    service.setLastBackupDate(std::nullopt, BackupScope::Inventory);
    EXPECT_FALSE(UserDefaults::store().contains(QStringLiteral("backup.inventory.lastBackupAt")));
    EXPECT_EQ(service.lastBackupDate(BackupScope::Inventory), std::nullopt);

    // The stored value must itself be a date and time: even well-formed ISO text is not parsed.
    // The last entry has the right type but is an invalid date, and reads as nothing too.
    for (const QVariant& stored : {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("2025-02-03T09:05:07Z")),
                                   QVariant(42), QVariant(QDateTime())}) {
        UserDefaults::store().setValue(QStringLiteral("backup.inventory.lastBackupAt"), stored);
        EXPECT_EQ(service.lastBackupDate(BackupScope::Inventory), std::nullopt) << stored.toString().toStdString();
    }
}

TEST_F(BackupSettingsTest, ChosenFolderIsKeptAsItsPathAndSignalsEachChange)
{
    QTemporaryDir folder;
    QSignalSpy changed(&service, &BackupService::backupFolderChanged);

    // The "/." at the end is cleaned away before storing, so the key holds the plain folder path.
    service.saveBookmark(folder.path() + QStringLiteral("/."));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.folderBookmark")).toString(), folder.path());
    EXPECT_EQ(service.backupFolder(), folder.path());
    EXPECT_EQ(changed.count(), 1) << "a read that needs no renewal signals nothing";

    service.clearBookmark();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(service.backupFolder(), QString());
    service.clearBookmark();
    EXPECT_EQ(changed.count(), 3) << "clearing with nothing stored still signals";
}

TEST_F(BackupSettingsTest, FailedSaveKeepsTheEarlierFolderAndSendsNoSignal)
{
    QTemporaryDir folder;
    // Saved before the spy and the log exist, so that both start from zero for the refused
    // choices.
    service.saveBookmark(folder.path());
    QSignalSpy changed(&service, &BackupService::backupFolderChanged);
    CategoryLog log(kBackupLogCategory);

    const QString missing = folder.filePath(QStringLiteral("missing"));
    const QString file = folder.filePath(QStringLiteral("notes.txt"));
    // The unnamed QFile creates the file and closes it at the end of the statement. It exists, but
    // is no folder, so it must be refused like the missing path and the empty one.
    QFile(file).open(QIODevice::WriteOnly);
    for (const QString& chosen : {missing, file, QString()})
        service.saveBookmark(chosen);

    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(service.backupFolder(), folder.path());
    ASSERT_EQ(log.lines().size(), 3);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.startsWith(u"Failed to save bookmark: ")) << line.toStdString();
}

TEST_F(BackupSettingsTest, RemovedFolderResolvesToNothingAndLogsAtEveryRead)
{
    // Held by pointer so that the folder can be removed in mid-test: QTemporaryDir deletes its
    // folder when destroyed. The path is copied out before that.
    auto folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->path();
    service.saveBookmark(path);
    folder.reset();
    CategoryLog log(kBackupLogCategory);

    EXPECT_EQ(service.backupFolder(), QString());
    EXPECT_EQ(service.resolveBookmark(), std::nullopt);

    // One line for each of the two reads above; the failure is not remembered or kept quiet the
    // second time.
    ASSERT_EQ(log.lines().size(), 2);
    for (const QString& line : log.lines()) {
        EXPECT_TRUE(line.startsWith(u"Failed to resolve bookmark: ")) << line.toStdString();
        EXPECT_TRUE(line.contains(path)) << line.toStdString();
    }
    // A failed read doesn't erase the user's choice.
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.folderBookmark")).toString(), path);
}

TEST_F(BackupSettingsTest, StaleResolutionStoresTheFolderAnewAndSignalsOnce)
{
    QTemporaryDir first;
    QTemporaryDir moved;
    service.saveBookmark(first.path());
    QStringList asked;
    // Always answers with the moved folder, and calls it stale as long as the stored bookmark is a
    // different path.
    service.setBookmarkResolver([&](const QString& bookmark) -> Result<BackupService::ResolvedBookmark> {
        asked.append(bookmark);
        return BackupService::ResolvedBookmark{moved.path(), bookmark != moved.path()};
    });
    QSignalSpy changed(&service, &BackupService::backupFolderChanged);

    // The read asks the resolver with the first path, gets the moved one marked stale, stores it,
    // signals once and returns it.
    EXPECT_EQ(service.backupFolder(), moved.path());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.folderBookmark")).toString(), moved.path());

    EXPECT_EQ(service.backupFolder(), moved.path());
    EXPECT_EQ(changed.count(), 1) << "the renewed bookmark is no longer stale";
    // One question for each read: renewing the bookmark does not resolve it a second time.
    EXPECT_EQ(asked, (QStringList{first.path(), moved.path()}));
}

TEST_F(BackupSettingsTest, StaleResolutionWhoseRenewalFailsKeepsTheOldBookmark)
{
    QTemporaryDir first;
    service.saveBookmark(first.path());
    // A path that is never created, so saving it as the new bookmark must fail.
    const QString gone = first.filePath(QStringLiteral("gone"));
    service.setBookmarkResolver([&](const QString&) -> Result<BackupService::ResolvedBookmark> {
        return BackupService::ResolvedBookmark{gone, true};
    });
    QSignalSpy changed(&service, &BackupService::backupFolderChanged);
    CategoryLog log(kBackupLogCategory);

    // The resolver's answer is returned although it could not be stored. The old bookmark stays,
    // with one log line and no signal.
    EXPECT_EQ(service.backupFolder(), gone);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.folderBookmark")).toString(), first.path());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(u"Failed to save bookmark: "));
}

TEST_F(BackupSettingsTest, BookmarkWrittenInAnotherFormIsRenewedInItsCleanForm)
{
    QTemporaryDir folder;
    // Written past saveBookmark, which would have stored the clean form. The slash at the end is
    // enough for the read to renew the bookmark and signal.
    UserDefaults::store().setValue(QStringLiteral("backup.folderBookmark"), QString(folder.path() + u'/'));
    QSignalSpy changed(&service, &BackupService::backupFolderChanged);

    EXPECT_EQ(service.backupFolder(), folder.path());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(UserDefaults::store().value(QStringLiteral("backup.folderBookmark")).toString(), folder.path());

    // A relative path is not renewed but refused: the read gives no folder and logs one line.
    UserDefaults::store().setValue(QStringLiteral("backup.folderBookmark"), QStringLiteral("relative/folder"));
    CategoryLog log(kBackupLogCategory);
    EXPECT_EQ(service.backupFolder(), QString());
    EXPECT_EQ(log.lines().size(), 1);
}

TEST(BackupFrequencyTest, FiveCasesWithTheirMinutesAndNames)
{
    const QList<BackupFrequency> cases = BackupFrequencies::allCases();
    QStringList names;
    QList<int> minutes;
    for (BackupFrequency frequency : cases) {
        names.append(BackupFrequencies::displayName(frequency));
        // The enum's value is the number of minutes and also what the settings store, so changing
        // one would alter how saved settings are read.
        minutes.append(static_cast<int>(frequency));
        EXPECT_EQ(BackupFrequencies::fromRaw(static_cast<int>(frequency)), frequency);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Manual Only"), QStringLiteral("Every Hour"),
                                  QStringLiteral("Every 6 Hours"), QStringLiteral("Daily"), QStringLiteral("Weekly")}));
    EXPECT_EQ(minutes, (QList<int>{0, 60, 360, 1440, 10080}));
    // Near misses such as 1439, one below Daily, and values outside the range give nothing;
    // falling back to Manual is left to the service.
    for (int other : {-60, 1, 30, 45, 1439, 100000})
        EXPECT_EQ(BackupFrequencies::fromRaw(other), std::nullopt) << other;
}

}

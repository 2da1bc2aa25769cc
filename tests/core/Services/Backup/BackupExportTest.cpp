#include "BackupServiceTestAccess.h"
#include "BackupSettingsKeys.h"
#include "CategoryLog.h"
#include "SmallFileSystem.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Platform/FixedClock.h"
#include "Services/Backup/BackupFolder.h"
#include "Services/Backup/BackupService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

namespace {

const QDateTime kExportTestNow(QDate(2025, 2, 3), QTime(9, 5, 7));
const QString kExportTestName = QStringLiteral("Quenbridge_Production_2025-02-03_090507.quenbridge");

// A store, a backup folder, the clock at 09:05:07 local time on 3 February
// 2025, and the backup settings as a new user has them.
class BackupExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        BackupSettingsKeys::clear();
    }
    void TearDown() override
    {
        BackupFolder::setFileTimeReader({});
        BackupSettingsKeys::clear();
    }

    Result<void> exportNow(BackupScope scope, BackupProgress progress = {})
    {
        return QCoro::waitFor(service().exportBackup(m_folder.path(), m_store.container(), scope, std::move(progress)));
    }

    QString subfolder(BackupScope scope) const { return m_folder.filePath(BackupScopes::subfolder(scope)); }
    QStringList filesOf(BackupScope scope) const
    {
        return QDir(subfolder(scope)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static BackupService& service() { return BackupService::shared(); }

    TempStore m_store;
    QTemporaryDir m_folder;
    FixedClock m_clock{kExportTestNow};
};

}

TEST_F(BackupExportTest, AFailingWriterLeavesNoFileTheOldDateAndTheFlagOff)
{
    const QDateTime earlier = kExportTestNow.addDays(-1);
    service().setLastBackupDate(earlier, BackupScope::Customers);
    // The customers' table made unreadable for real.
    StoreFiles::runSql(m_store.path(), "ALTER TABLE QBCustomer RENAME TO QBCustomerGone");
    QSignalSpy flag(&service(), &BackupService::isBackingUpChanged);

    const Result<void> exported = exportNow(BackupScope::Customers);

    ASSERT_FALSE(exported.ok());
    EXPECT_FALSE(exported.error().message.isEmpty());
    EXPECT_TRUE(filesOf(BackupScope::Customers).isEmpty());
    EXPECT_FALSE(service().isBackingUp());
    EXPECT_EQ(flag.count(), 2);
    EXPECT_NE(service().lastBackupDate(BackupScope::Customers), std::optional<QDateTime>(kExportTestNow));
}

TEST_F(BackupExportTest, AFolderThatCannotTakeTheFileFailsWithTheReason)
{
    // The scope's subfolder taken by a file; then the backup's name taken by
    // a folder. Either refuses the backup whoever runs the test.
    QFile blocker(subfolder(BackupScope::Production));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result<void> noSubfolder = exportNow(BackupScope::Production);
    ASSERT_FALSE(noSubfolder.ok());
    EXPECT_TRUE(noSubfolder.error().message.contains(QStringLiteral("PRODUCTION_BACKUP"))) << noSubfolder.error().message.toStdString();
    EXPECT_FALSE(service().isBackingUp());
}

TEST_F(BackupExportTest, AProductionExportIsNamedByTheLocalSecondForTheOwnerAloneWithTheVersion)
{
    QSignalSpy flag(&service(), &BackupService::isBackingUpChanged);
    QList<std::pair<qint64, qint64>> reports;
    ASSERT_TRUE(exportNow(BackupScope::Production, [&](qint64 done, qint64 total) { reports.append({done, total}); }).ok());

    ASSERT_EQ(filesOf(BackupScope::Production), QStringList{kExportTestName});
    const QString path = QDir(subfolder(BackupScope::Production)).filePath(kExportTestName);
    EXPECT_EQ(std::filesystem::status(QFile::encodeName(path).toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray firstText = written.readAll();
    const Result<AnyBackupFile> file = AnyBackupFiles::decode(BackupScope::Production, firstText);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(std::get<ProductionBackupFile>(file.value()).metadata.appVersion, QCoreApplication::applicationVersion());
    EXPECT_EQ(service().lastBackupDate(BackupScope::Production), std::optional<QDateTime>(kExportTestNow));
    EXPECT_EQ(flag.count(), 2);
    EXPECT_FALSE(service().isBackingUp());
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().first, reports.last().second);

    // A second export in the same second replaces the first file.
    m_store.context().create<QBInventoryItem>(QStringLiteral("Walnut"), QStringLiteral("WAL-1"), 3, Decimal(), 0, 0);
    ASSERT_TRUE(m_store.context().save().ok());
    ASSERT_TRUE(exportNow(BackupScope::Production).ok());
    EXPECT_EQ(filesOf(BackupScope::Production), QStringList{kExportTestName});
    written.close();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_NE(written.readAll(), firstText);
}

TEST_F(BackupExportTest, RetentionKeepsTheNewBackupWhenOthersLookNewer)
{
    service().setMaxBackups(3, BackupScope::Production);
    ASSERT_TRUE(QDir().mkpath(subfolder(BackupScope::Production)));
    // Four backups copied in with times after the new one's, as after the
    // clock was set back; and files that are no backups of the scope.
    const QStringList strangers = {QStringLiteral("notes.txt"), QStringLiteral("Quenbridge_Production_x.json"),
                                   QStringLiteral("Quenbridge_Backup_2024-01-01_000000.quenbridge"),
                                   QStringLiteral("Quenbridge_Production_2020-01-01_000000.QUENBRIDGE"),
                                   QStringLiteral("Quenbridge_Inventory_2020-01-01_000000.quenbridge")};
    std::map<QString, QDateTime> times;
    QStringList copiedIn;
    for (int day = 1; day <= 4; ++day) {
        copiedIn.append(QStringLiteral("Quenbridge_Production_2030-01-0%1_000000.quenbridge").arg(day));
        times[copiedIn.last()] = kExportTestNow.addDays(day);
    }
    for (const QString& name : strangers + copiedIn) {
        QFile file(QDir(subfolder(BackupScope::Production)).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    BackupFolder::setFileTimeReader([&times](const QFileInfo& file) {
        const auto found = times.find(file.fileName());
        return found == times.end() ? kExportTestNow : found->second;
    });

    ASSERT_TRUE(exportNow(BackupScope::Production).ok());

    QStringList expected = strangers + QStringList{copiedIn[2], copiedIn[3], kExportTestName};
    expected.sort();
    EXPECT_EQ(filesOf(BackupScope::Production), expected);
}

// The second export is asked for from the first one's progress, which is
// the one moment it surely runs: a small store may be written before the
// caller gets control back.
TEST_F(BackupExportTest, AnExportAskedForWhileOneRunsDoesNothing)
{
    bool askedWhileRunning = false;
    const Result<void> first = exportNow(BackupScope::FullSystem, [&](qint64, qint64) {
        if (askedWhileRunning)
            return;
        askedWhileRunning = true;
        EXPECT_TRUE(service().isBackingUp());
        EXPECT_TRUE(exportNow(BackupScope::Inventory).ok());
    });
    ASSERT_TRUE(askedWhileRunning);
    EXPECT_FALSE(QDir(subfolder(BackupScope::Inventory)).exists());
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(filesOf(BackupScope::FullSystem).size(), 1);
    EXPECT_FALSE(service().isBackingUp());
}

TEST_F(BackupExportTest, ListsShowTheChosenFoldersBackupsNewestFirst)
{
    const CategoryLog log("com.marrowindgear.quenbridge.BackupService");
    EXPECT_TRUE(service().listBackups(BackupScope::Inventory).isEmpty());
    EXPECT_TRUE(service().listLegacyBackups().isEmpty());
    service().saveBookmark(m_folder.path());
    EXPECT_TRUE(service().listBackups(BackupScope::Inventory).isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());

    const QDir inventory(subfolder(BackupScope::Inventory));
    ASSERT_TRUE(QDir().mkpath(inventory.path()));
    const std::map<QString, int> minutes = {
        {inventory.filePath(QStringLiteral("Quenbridge_Inventory_a.quenbridge")), 10},
        {inventory.filePath(QStringLiteral("Quenbridge_Inventory_b.quenbridge")), 30},
        {inventory.filePath(QStringLiteral("Quenbridge_Inventory_c.quenbridge")), 20},
        {inventory.filePath(QStringLiteral("Quenbridge_Inventory_untimed.quenbridge")), -1},
        {inventory.filePath(QStringLiteral("notes.txt")), 40},
        {inventory.filePath(QStringLiteral("Quenbridge_Inventory_x.json")), 40},
        {inventory.filePath(QStringLiteral("Quenbridge_Backup_inner.quenbridge")), 40},
        {m_folder.filePath(QStringLiteral("Quenbridge_Backup_1.quenbridge")), 5},
        {m_folder.filePath(QStringLiteral("Quenbridge_Backup_2.quenbridge")), 6},
        {m_folder.filePath(QStringLiteral("Quenbridge_Backup_3.json")), 7},
    };
    for (const auto& [path, minute] : minutes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(minute + 2, 'x'));
    }
    BackupFolder::setFileTimeReader([&minutes](const QFileInfo& file) {
        const auto found = minutes.find(file.filePath());
        return found == minutes.end() || found->second < 0 ? QDateTime() : kExportTestNow.addSecs(found->second * 60);
    });

    const auto names = [](const QList<BackupFileEntry>& entries) {
        QStringList listed;
        for (const BackupFileEntry& entry : entries)
            listed.append(QFileInfo(entry.path).fileName());
        return listed;
    };
    const QList<BackupFileEntry> listed = service().listBackups(BackupScope::Inventory);
    EXPECT_EQ(names(listed), (QStringList{QStringLiteral("Quenbridge_Inventory_b.quenbridge"),
                                          QStringLiteral("Quenbridge_Inventory_c.quenbridge"),
                                          QStringLiteral("Quenbridge_Inventory_a.quenbridge"),
                                          QStringLiteral("Quenbridge_Inventory_untimed.quenbridge")}));
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[0].date, kExportTestNow.addSecs(30 * 60));
    EXPECT_EQ(listed[0].size, 32);
    EXPECT_FALSE(listed[3].date.isValid());
    EXPECT_EQ(listed[3].size, 1);
    EXPECT_EQ(names(service().listLegacyBackups()), (QStringList{QStringLiteral("Quenbridge_Backup_2.quenbridge"),
                                                                 QStringLiteral("Quenbridge_Backup_1.quenbridge")}));
    EXPECT_TRUE(log.lines().isEmpty());

    service().clearBookmark();
    EXPECT_TRUE(service().listBackups(BackupScope::Inventory).isEmpty());
    EXPECT_TRUE(service().listLegacyBackups().isEmpty());
}

TEST_F(BackupExportTest, NothingIsExportedWhileAStoreIsBeingRestored)
{
    const BackupServiceTestAccess restoring(service(), BackupServiceTestAccess::Flag::Restoring);
    QSignalSpy flag(&service(), &BackupService::isBackingUpChanged);
    EXPECT_TRUE(exportNow(BackupScope::FullSystem).ok());
    EXPECT_FALSE(QDir(subfolder(BackupScope::FullSystem)).exists());
    EXPECT_EQ(flag.count(), 0);
    EXPECT_FALSE(service().lastBackupDate(BackupScope::FullSystem).has_value());
}

// On file systems that cannot make a file without a name, an export cut
// short leaves its temporary file behind, as large as a backup: the next
// export of the scope removes those nobody has written to for a while.
TEST_F(BackupExportTest, AnExportRemovesWhatExportsCutShortLeftAndNothingElse)
{
    const QDir inventory(subfolder(BackupScope::Inventory));
    ASSERT_TRUE(QDir().mkpath(inventory.path()));
    const struct {
        QString name;
        int minutesAgo;
        bool removed;
    } files[] = {
        {QStringLiteral("Quenbridge_Inventory_2025-02-03_080000.quenbridge.Ab3xYz"), 60, true},
        {QStringLiteral("Quenbridge_Inventory_2025-01-01_000000.quenbridge.000000"), 50'000, true},
        // Another machine's export into the same folder, still writing.
        {QStringLiteral("Quenbridge_Inventory_2025-02-03_090400.quenbridge.Qr7sTu"), 1, false},
        {QStringLiteral("Quenbridge_Customers_2025-02-03_080000.quenbridge.Ab3xYz"), 60, false},
        {QStringLiteral("Quenbridge_Inventory_2025-02-03_080000.quenbridge.bak"), 60, false},
        {QStringLiteral("Quenbridge_Inventory_copy.quenbridge.Ab3xYz"), 60, false},
        {QStringLiteral("Quenbridge_Inventory_2025-02-03_080000.quenbridge.Ab3xY"), 60, false},
        {QStringLiteral("notes.quenbridge.Ab3xYz"), 60, false},
    };
    for (const auto& file : files) {
        QFile partial(inventory.filePath(file.name));
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        ASSERT_TRUE(
            partial.setFileTime(kExportTestNow.addSecs(-60 * file.minutesAgo), QFileDevice::FileModificationTime));
    }

    ASSERT_TRUE(exportNow(BackupScope::Inventory).ok());

    for (const auto& file : files)
        EXPECT_EQ(inventory.exists(file.name), !file.removed) << file.name.toStdString();
}

// The toast of a failed backup shows the export's error: on a full disk it
// names the lack of space, and no file takes the backup's name.
TEST_F(BackupExportTest, AnExportToAFullFileSystemFailsNamingTheLackOfSpace)
{
    ModelContext& context = m_store.context();
    for (int item = 0; item < 400; ++item)
        context.create<QBInventoryItem>(QStringLiteral("Walnut plank %1").arg(item), QStringLiteral("WAL-%1").arg(item),
                                        item, Decimal(3), 0, 0);
    ASSERT_TRUE(context.save().ok());
    const struct {
        const char* text;
        BackupScope scope;
        bool diskFull;
    } cases[] = {
        {"a text longer than the room left", BackupScope::Inventory, false},
        {"a text short enough to wait in the file's buffer", BackupScope::Customers, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        SmallFileSystem disk(64 * 1024);
        if (!disk.isMounted())
            GTEST_SKIP() << "this user may not mount a file system";
        const QDir subfolder(QDir(disk.path()).filePath(BackupScopes::subfolder(test.scope)));
        ASSERT_TRUE(QDir().mkpath(subfolder.path()));
        if (test.diskFull)
            disk.fill();

        const Result<void> exported =
            QCoro::waitFor(service().exportBackup(disk.path(), m_store.container(), test.scope, {}));

        ASSERT_FALSE(exported.ok());
        EXPECT_TRUE(exported.error().message.endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << exported.error().message.toStdString();
        EXPECT_TRUE(subfolder.entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_FALSE(service().isBackingUp());
        EXPECT_FALSE(service().lastBackupDate(test.scope).has_value());
    }
}

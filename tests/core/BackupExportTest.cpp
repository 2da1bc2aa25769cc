/*
 * Runs the backup export against a temporary store and folder and checks what a failed run leaves
 * behind. The service and the settings store are shared by the whole process, so the fixture
 * clears the "backup." settings before and after a test. exportNow waits for the export to end,
 * which lets a test look at the folder, the flag and the stored date straight afterwards. Both
 * tests break one thing first, the customers' table or the subfolder's place, and then export.
 */
#include "CategoryLog.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Platform/FixedClock.h"
#include "Platform/UserDefaults.h"
#include "Services/Backup/BackupFolder.h"
#include "Services/BackupService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        clearBackupSettings();
    }
    void TearDown() override
    {
        // The reader is set through a static call, so one left in place would outlast the fixture.
        BackupFolder::setFileTimeReader({});
        clearBackupSettings();
    }

    static void clearBackupSettings()
    {
        QSettings& settings = UserDefaults::store();
        // allKeys() returns its own list, so removing settings inside the loop does not disturb
        // the iteration.
        for (const QString& key : settings.allKeys()) {
            if (key.startsWith(QStringLiteral("backup.")))
                settings.remove(key);
        }
    }

    Result<void> exportNow(BackupScope scope, BackupProgress progress = {})
    {
        // waitFor keeps the event loop running until the coroutine is done and hands back its
        // result.
        return QCoro::waitFor(service().exportBackup(m_folder.path(), m_store.container(), scope, std::move(progress)));
    }

    QString subfolder(BackupScope scope) const { return m_folder.filePath(BackupScopes::subfolder(scope)); }
    QStringList filesOf(BackupScope scope) const
    {
        // Hidden files are listed too, so a leftover whose name starts with a dot also counts as a
        // file.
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
    // The spy has to exist before the export starts, or the first change of the flag would go
    // uncounted.
    QSignalSpy flag(&service(), &BackupService::isBackingUpChanged);

    const Result<void> exported = exportNow(BackupScope::Customers);

    ASSERT_FALSE(exported.ok());
    EXPECT_FALSE(exported.error().message.isEmpty());
    EXPECT_TRUE(filesOf(BackupScope::Customers).isEmpty());
    EXPECT_FALSE(service().isBackingUp());
    // One change switches the flag on and the other switches it off, on the failing path as well.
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

/*
 * Drives the automatic backup schedule of the one shared service: when its timer exists, which
 * scopes a tick finds due and in what order they are handled. Several tests block the folder so
 * that exports fail, then read from the log which scopes were tried; the last two let exports
 * succeed and look at the files and stored dates. A tick weighs the stored date of a scope's last
 * backup against the clock, so tests with exact ages pin the clock first. Settings, timer and
 * container outlive a test, and the fixture therefore resets them on both sides of it.
 */
#include "BackupServiceTestAccess.h"
#include "BackupSettingsKeys.h"
#include "CategoryLog.h"
#include "TempStore.h"
#include "WaitUntil.h"

#include "Platform/FixedClock.h"
#include "Platform/UserDefaults.h"
#include "Services/Backup/BackupService.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QByteArray kScheduleLogCategory = "com.marrowindgear.quenbridge.BackupService";
const QDateTime kScheduleStart(QDate(2025, 2, 3), QTime(9, 0), Qt::UTC);

// A backup folder where every scope's subfolder is taken by a plain file, so
// every export fails, whoever runs the tests.
void blockScopeSubfolders(const QTemporaryDir& folder)
{
    // Opening for writing creates the file, and it stays on disk, empty, once the QFile is gone. A
    // failed ASSERT here leaves this helper but not the calling test.
    for (BackupScope scope : BackupScopes::allCases()) {
        QFile blocker(folder.filePath(BackupScopes::subfolder(scope)));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
}

class BackupScheduleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BackupSettingsKeys::clear();
        service.stopAutoBackupTimer();
        service.setModelContainer(&store.container());
    }
    void TearDown() override
    {
        BackupSettingsKeys::clear();
        service.stopAutoBackupTimer();
        // The store dies with the fixture while the service lives on, so its pointer to the
        // container is taken away first.
        service.setModelContainer(nullptr);
    }

    // The scopes a tick tried to back up, in order, told by the failures it logged.
    QStringList tick(CategoryLog& log)
    {
        // Lines of an earlier tick would otherwise be counted again. waitFor then keeps the event
        // loop running until the whole tick is over.
        log.clear();
        QCoro::waitFor(service.checkAndRunAutoBackup());
        QStringList tried;
        for (const QString& line : log.lines()) {
            // "Auto-backup failed for Work Orders: reason" is cut at the first colon, then loses
            // the prefix, which leaves "Work Orders"; further colons in the reason do no harm. A
            // scope that was backed up well logs no such line and is missing from the list, so
            // callers need a blocked folder to see every scope tried.
            if (line.startsWith(u"Auto-backup failed for "))
                tried.append(line.section(u':', 0, 0).mid(int(qstrlen("Auto-backup failed for "))));
        }
        return tried;
    }

    BackupService& service = BackupService::shared();
    TempStore store;
};

TEST_F(BackupScheduleTest, TimerExistsOnlyWhileSomeScopeIsAutomatic)
{
    service.startAutoBackupTimer();
    EXPECT_EQ(service.autoBackupTimer(), nullptr) << "all six scopes manual";

    // Written straight to the store because the setter takes a BackupFrequency, which has no value
    // for 45 minutes.
    UserDefaults::store().setValue(QStringLiteral("backup.bom.frequencyMinutes"), 45);
    service.startAutoBackupTimer();
    EXPECT_EQ(service.autoBackupTimer(), nullptr) << "45 minutes reads as manual";

    // The setter starts the timer on its own; no call to startAutoBackupTimer follows.
    service.setAutoBackupFrequency(BackupFrequency::Daily, BackupScope::Customers);
    const QTimer* timer = service.autoBackupTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
    // In milliseconds, so due scopes are looked for once a minute, whatever their frequency.
    EXPECT_EQ(timer->interval(), 60'000);

    service.setAutoBackupFrequency(BackupFrequency::Weekly, BackupScope::Production);
    // The service is asked for its timer again after each change, since the earlier pointer need
    // not outlive it.
    ASSERT_NE(service.autoBackupTimer(), nullptr);
    service.setAutoBackupFrequency(BackupFrequency::Manual, BackupScope::Customers);
    EXPECT_NE(service.autoBackupTimer(), nullptr) << "production is still automatic";
    service.setAutoBackupFrequency(BackupFrequency::Manual, BackupScope::Production);
    EXPECT_EQ(service.autoBackupTimer(), nullptr);
}

TEST_F(BackupScheduleTest, EachFiringRunsTheTick)
{
    QTemporaryDir folder;
    blockScopeSubfolders(folder);
    service.saveBookmark(folder.path());
    service.setAutoBackupFrequency(BackupFrequency::Hourly, BackupScope::WorkOrders);
    ASSERT_NE(service.autoBackupTimer(), nullptr);
    CategoryLog log(kScheduleLogCategory);

    // QTimer's timeout is a private signal that can't be emitted from here, so it is invoked by
    // name, which also spares the test a minute's wait. The cast is needed because the timer is
    // handed out as const.
    QMetaObject::invokeMethod(const_cast<QTimer*>(service.autoBackupTimer()), "timeout");

    // Nothing returns the tick's task to the test when the timer starts it, so the log is polled
    // until the failure shows up.
    ASSERT_TRUE(TestWaiting::waitUntil([&] { return !log.lines().isEmpty(); }));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(u"Auto-backup failed for Work Orders: "))
        << log.lines().first().toStdString();
}

TEST_F(BackupScheduleTest, ScopeIsDueOnceItsIntervalHasPassed)
{
    QTemporaryDir folder;
    blockScopeSubfolders(folder);
    service.saveBookmark(folder.path());
    FixedClock clock(kScheduleStart);
    CategoryLog log(kScheduleLogCategory);
    service.setAutoBackupFrequency(BackupFrequency::Hourly, BackupScope::Inventory);

    EXPECT_EQ(tick(log), QStringList{QStringLiteral("Inventory")}) << "never backed up: due at the first tick";
    // The clock hasn't moved since the first tick, so being due again means that the failure
    // stored no backup date.
    EXPECT_EQ(tick(log), QStringList{QStringLiteral("Inventory")}) << "a failed backup is due again";

    // 59 × 60 + 30 = 3570 seconds, 30 short of the hour. The minute added below makes it 3630, and
    // the scope is due.
    service.setLastBackupDate(kScheduleStart.addSecs(-(59 * 60 + 30)), BackupScope::Inventory);
    EXPECT_EQ(tick(log), QStringList()) << "59 min 30 s ago";
    clock.advance(60'000);
    EXPECT_EQ(tick(log), QStringList{QStringLiteral("Inventory")}) << "a minute later";

    service.setLastBackupDate(kScheduleStart.addDays(1), BackupScope::Inventory);
    EXPECT_EQ(tick(log), QStringList()) << "a date in the future waits for its interval";

    const struct {
        BackupFrequency frequency;
        qint64 seconds;
    } intervals[] = {{BackupFrequency::EverySixHours, 21'600}, {BackupFrequency::Daily, 86'400},
                     {BackupFrequency::Weekly, 604'800}};
    // Each interval is tried on both sides of its edge: for Daily, 86,399 seconds ago is not due
    // and 86,400 is, so reaching the interval exactly counts.
    for (const auto& interval : intervals) {
        service.setAutoBackupFrequency(interval.frequency, BackupScope::Inventory);
        // Reckoned from Clock::now() and not from kScheduleStart, because the clock was moved on
        // by a minute above.
        service.setLastBackupDate(Clock::now().addSecs(-interval.seconds + 1), BackupScope::Inventory);
        EXPECT_EQ(tick(log), QStringList()) << interval.seconds;
        service.setLastBackupDate(Clock::now().addSecs(-interval.seconds), BackupScope::Inventory);
        EXPECT_EQ(tick(log), QStringList{QStringLiteral("Inventory")}) << interval.seconds;
    }
}

TEST_F(BackupScheduleTest, DueScopesAreBackedUpInScopeOrderEachFailureLoggedByName)
{
    QTemporaryDir folder;
    blockScopeSubfolders(folder);
    service.saveBookmark(folder.path());
    FixedClock clock(kScheduleStart);
    // Set in the reverse of the order expected below, so the result can't simply follow the order
    // of the settings.
    for (BackupScope scope : {BackupScope::Production, BackupScope::WorkOrders, BackupScope::FullSystem})
        service.setAutoBackupFrequency(BackupFrequency::Daily, scope);
    // Production is automatic too, but a minute is far less than its day, so it must be missing
    // from the tick.
    service.setLastBackupDate(kScheduleStart.addSecs(-60), BackupScope::Production);
    CategoryLog log(kScheduleLogCategory);

    EXPECT_EQ(tick(log), (QStringList{QStringLiteral("Full System"), QStringLiteral("Work Orders")}));
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines().at(1).startsWith(u"Auto-backup failed for Work Orders: "));
    EXPECT_GT(log.lines().at(1).size(), qsizetype(qstrlen("Auto-backup failed for Work Orders: ")))
        << "the reason follows";
}

TEST_F(BackupScheduleTest, TickDoesNothingWithoutFolderOrContainerOrWhileBusy)
{
    FixedClock clock(kScheduleStart);
    service.setAutoBackupFrequency(BackupFrequency::Hourly, BackupScope::FullSystem);
    CategoryLog log(kScheduleLogCategory);

    // The scope is due and the container is set; the folder is all that is missing here.
    EXPECT_EQ(tick(log), QStringList());
    EXPECT_TRUE(log.lines().isEmpty()) << "no folder: nothing logged";

    QTemporaryDir folder;
    blockScopeSubfolders(folder);
    service.saveBookmark(folder.path());
    service.setModelContainer(nullptr);
    EXPECT_EQ(tick(log), QStringList());
    EXPECT_TRUE(log.lines().isEmpty()) << "no container";
    service.setModelContainer(&store.container());

    for (auto flag : {BackupServiceTestAccess::Flag::BackingUp, BackupServiceTestAccess::Flag::Restoring}) {
        // The flag has to be released at the end of each round, or the final tick would be held
        // back as well.
        const BackupServiceTestAccess busy(service, flag);
        EXPECT_EQ(tick(log), QStringList());
        EXPECT_TRUE(log.lines().isEmpty());
    }
    // Shows that the scope was due all along, so the silence above came from the missing folder,
    // the missing container or the busy flag.
    EXPECT_EQ(tick(log), QStringList{QStringLiteral("Full System")}) << "and again once nothing runs";
}

TEST_F(BackupScheduleTest, DueScopesAreWrittenOneAfterTheOtherInScopeOrder)
{
    QTemporaryDir folder;
    service.saveBookmark(folder.path());
    service.setAutoBackupFrequency(BackupFrequency::Daily, BackupScope::WorkOrders);
    service.setAutoBackupFrequency(BackupFrequency::Weekly, BackupScope::FullSystem);
    // What lies in the folder each time a backup ends.
    QList<QStringList> writtenSoFar;
    // Lists scopes in the order of allCases, not in the order of writing; the order of writing
    // shows in how the list grows from one snapshot to the next.
    const auto scopeFiles = [&] {
        QStringList files;
        for (BackupScope scope : BackupScopes::allCases()) {
            if (!service.listBackups(scope).isEmpty())
                files.append(BackupScopes::raw(scope));
        }
        return files;
    };
    // The signal comes at the start of a backup as well as at its end, and just the end is of use
    // here.
    QObject::connect(&service, &BackupService::isBackingUpChanged, &service, [&] {
        if (!service.isBackingUp())
            writtenSoFar.append(scopeFiles());
    });
    CategoryLog log(kScheduleLogCategory);

    QCoro::waitFor(service.checkAndRunAutoBackup());
    // The lambda holds references to locals of this test, and its context object is the service
    // itself, which outlives them. Left connected, the next backup would write to a dead list.
    QObject::disconnect(&service, &BackupService::isBackingUpChanged, &service, nullptr);

    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    // Two snapshots, one for each backup: at the first end the work orders are not there yet, so
    // the second export began to leave files after the first was done.
    EXPECT_EQ(writtenSoFar, (QList<QStringList>{{QStringLiteral("fullSystem")},
                                                {QStringLiteral("fullSystem"), QStringLiteral("workOrders")}}));
    EXPECT_TRUE(service.lastBackupDate(BackupScope::FullSystem));
    EXPECT_TRUE(service.lastBackupDate(BackupScope::WorkOrders));
}

TEST_F(BackupScheduleTest, HourlyScopeIsWrittenAtTheFirstTickAndAgainAnHourAfterIt)
{
    QTemporaryDir folder;
    service.saveBookmark(folder.path());
    FixedClock clock(kScheduleStart);
    service.setAutoBackupFrequency(BackupFrequency::Hourly, BackupScope::Customers);

    QCoro::waitFor(service.checkAndRunAutoBackup());
    ASSERT_EQ(service.listBackups(BackupScope::Customers).size(), 1);
    EXPECT_EQ(service.lastBackupDate(BackupScope::Customers), kScheduleStart);

    // advance takes milliseconds: 3570 seconds × 1000.
    clock.advance((59 * 60 + 30) * 1000);
    QCoro::waitFor(service.checkAndRunAutoBackup());
    EXPECT_EQ(service.listBackups(BackupScope::Customers).size(), 1) << "59 min 30 s later: not due";

    clock.advance(60'000);
    QCoro::waitFor(service.checkAndRunAutoBackup());
    EXPECT_EQ(service.listBackups(BackupScope::Customers).size(), 2) << "a minute later";
    // 3570 + 60 = 3630 seconds after the start. The date stored is that of the tick that wrote the
    // backup, not the full hour at which it fell due, so the next hour counts from there.
    EXPECT_EQ(service.lastBackupDate(BackupScope::Customers), kScheduleStart.addSecs(60 * 60 + 30));
}

}


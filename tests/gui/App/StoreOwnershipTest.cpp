#include "AnotherUsersFile.h"
#include "GuiTestSupport.h"
#include "LaunchFolders.h"
#include "StoreFiles.h"

#include "App/ContentView.h"
#include "App/MainWindow.h"
#include "App/Quenbridge_AppApp.h"
#include "Models/AppSchema.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StoreLock.h"
#include "Views/Shared/DatabaseErrorView.h"
#include "Views/Shared/ToastManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>

using GuiTestSupport::waitUntil;

namespace {

int rowCountOf(const QString& path, const char* table)
{
    return StoreFiles::readStrings(path, u"SELECT count(*) FROM " + QString::fromUtf8(table), 0).value(0).toInt();
}

int pageSizeOf(const QString& path)
{
    return StoreFiles::readStrings(path, QStringLiteral("PRAGMA page_size"), 0).value(0).toInt();
}

// Overwrites one page of the file, as a failing disk would.
void damagePage(const QString& path, qint64 page)
{
    const int pageSize = pageSizeOf(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek((page - 1) * pageSize);
    QByteArray noise(pageSize, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 7) % 256);
    file.write(noise);
}

// The page that holds a table's rows.
void damageTable(const QString& path, const char* table)
{
    const int page = StoreFiles::readStrings(path, u"SELECT rootpage FROM sqlite_master WHERE name = '"
                                                 + QString::fromUtf8(table) + u'\'', 0)
                         .value(0)
                         .toInt();
    ASSERT_GT(page, 1);
    damagePage(path, page);
}

void damageMiddlePage(const QString& path)
{
    const qint64 pages = QFileInfo(path).size() / pageSizeOf(path);
    ASSERT_GT(pages, 20);
    damagePage(path, pages / 2);
}

QString seededStore(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("default.store"));
    Quenbridge_AppApp entry(path);
    entry.openWindow();
    EXPECT_EQ(entry.sharedModelContainer().mainContext().fetchCount<QBLabelTemplate>().value(), 9);
    return path;
}

QString errorScreenMessage(QMainWindow* window)
{
    auto* view = qobject_cast<DatabaseErrorView*>(window->centralWidget());
    if (!view)
        return {};
    auto* message = view->findChild<QLabel*>(QStringLiteral("errorMessage"));
    return message ? message->text() : QString();
}

}

TEST(StoreOwnership, ASecondLaunchWithAnotherTmpdirHandsOverAndExits)
{
    LaunchFolders folders;
    QProcess first;
    folders.start(first, QStringLiteral("tmp-first"));
    ASSERT_TRUE(first.waitForStarted(120'000));
    ASSERT_TRUE(waitUntil([&] { return folders.storeIsOpen(); })) << first.readAll().toStdString();

    QProcess second;
    folders.start(second, QStringLiteral("tmp-second"),
                  {QStringLiteral("quenbridge://integration-callback?provider=google&status=success")});
    ASSERT_TRUE(second.waitForFinished(120'000)) << "the second launch must hand over, not run on";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAll().contains("already running"));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(120'000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit) << "SIGTERM quits like the Quit command";
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(folders.storeIsOpen()) << "the store was closed normally";
}

TEST(StoreOwnership, InterruptAndHangupQuitNormallyToo)
{
    for (int number : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        LaunchFolders folders;
        QProcess app;
        folders.start(app, QStringLiteral("tmp"));
        ASSERT_TRUE(waitUntil([&] { return folders.storeIsOpen(); })) << app.readAll().toStdString();
        ::kill(pid_t(app.processId()), number);
        ASSERT_TRUE(app.waitForFinished(120'000));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_FALSE(folders.storeIsOpen());
    }
}

TEST(StoreOwnership, TerminationAfterAFailedSaveStillStoresTheChanges)
{
    LaunchFolders folders;
    {
        QDir().mkpath(QFileInfo(folders.storePath()).absolutePath());
        auto created = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(folders.storePath()));
        ASSERT_TRUE(created.ok());
    }
    // Another program holds the write lock: the first save of the default
    // data fails, and its records stay pending. Seeding saves at once when
    // the store's check is done by then; on a busy machine the check ends
    // later and the autosave after its verdict is the save that fails.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folders.storePath().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    QProcess app;
    folders.start(app, QStringLiteral("tmp"));
    QByteArray output;
    const bool failedOnce = waitUntil(
        [&] {
            output += app.readAll();
            return output.contains("default data failed") || output.contains("Autosave failed");
        });
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(failedOnce) << output.toStdString();

    app.terminate();
    ASSERT_TRUE(app.waitForFinished(120'000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(rowCountOf(folders.storePath(), "QBLabelTemplate"), 9);
    EXPECT_EQ(rowCountOf(folders.storePath(), "QBEmailTemplate"), 4);
    EXPECT_EQ(rowCountOf(folders.storePath(), "QBProgressTag"), 5);
}

TEST(StoreOwnership, ADamagedStoreShowsTheErrorScreenAndIsLeftAsItWas)
{
    const auto expectDamageShown = [](Quenbridge_AppApp& entry) {
        ASSERT_FALSE(entry.containerError()) << "the window does not wait for the check";
        QMainWindow* window = entry.openWindow();
        ASSERT_TRUE(waitUntil([&] { return !errorScreenMessage(window).isEmpty(); }));
        const QString shown = errorScreenMessage(window);
        EXPECT_TRUE(shown.startsWith(u"Could not open database: ")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("damaged"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Restore a backup")));
    };
    {
        SCOPED_TRACE("damage found by the check, after a run that did not close the store");
        QTemporaryDir dir;
        const QString path = seededStore(dir);
        damageTable(path, "QBInventoryItem");
        QFile mark(StoreLock::lockPath(path));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
        mark.write("open\n");
        mark.close();
        const QByteArray before = StoreFiles::fileHash(path);
        {
            Quenbridge_AppApp entry(path);
            expectDamageShown(entry);
        }
        EXPECT_EQ(StoreFiles::fileHash(path), before);
    }
    {
        // The default data is not in it yet: seeding would be the first write.
        SCOPED_TRACE("a store of a few thousand items closed normally, then a page in its middle overwritten");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("default.store"));
        {
            auto created = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(path));
            ASSERT_TRUE(created.ok());
            for (int i = 0; i < 3000; ++i) {
                created.value()->mainContext().create<QBInventoryItem>(
                    QStringLiteral("Part %1").arg(i), QStringLiteral("P-%1").arg(i), i, Decimal(i), 0, 0);
            }
            ASSERT_TRUE(created.value()->mainContext().save().ok());
        }
        damageMiddlePage(path);
        const QByteArray before = StoreFiles::fileHash(path);
        {
            Quenbridge_AppApp entry(path);
            expectDamageShown(entry);
            EXPECT_EQ(rowCountOf(path, "QBLabelTemplate"), 0);
        }
        EXPECT_EQ(StoreFiles::fileHash(path), before);
    }
    {
        SCOPED_TRACE("damage found by a read while running");
        QTemporaryDir dir;
        const QString path = seededStore(dir);
        damageTable(path, "QBLabelTemplate");
        const QByteArray before = StoreFiles::fileHash(path);
        {
            Quenbridge_AppApp entry(path);
            ASSERT_FALSE(entry.containerError());
            QMainWindow* window = entry.openWindow();
            ASSERT_TRUE(waitUntil([&] { return !errorScreenMessage(window).isEmpty(); }));
            EXPECT_TRUE(errorScreenMessage(window).contains(QStringLiteral("damaged")));
            EXPECT_TRUE(qobject_cast<DatabaseErrorView*>(entry.openWindow()->centralWidget()))
                << "a further window shows it too";
        }
        EXPECT_EQ(StoreFiles::fileHash(path), before);
    }
}

TEST(StoreOwnership, AFailedAutosaveIsShownToTheUser)
{
    QTemporaryDir dir;
    Quenbridge_AppApp entry(dir.filePath(QStringLiteral("default.store")));
    ModelContainer& container = entry.sharedModelContainer();
    ASSERT_TRUE(container.connection().execute(QStringLiteral("PRAGMA query_only = 1")).ok());
    container.mainContext().create<QBLabelTemplate>(QStringLiteral("Custom"), Decimal(2), Decimal(1), false);
    ASSERT_TRUE(waitUntil([] {
        const auto& toast = ToastManager::shared().currentToast();
        return toast && toast->message.startsWith(u"Save failed: ");
    }));
    EXPECT_EQ(ToastManager::shared().currentToast()->style, ToastStyle::Error);
    ASSERT_TRUE(container.connection().execute(QStringLiteral("PRAGMA query_only = 0")).ok());
    EXPECT_TRUE(waitUntil([&] { return !container.mainContext().hasChanges(); }));
}

TEST(StoreOwnership, AStoreOpenedReadOnlySaysSoWhenTheWindowOpens)
{
    QTemporaryDir dir;
    const QString path = seededStore(dir);
    AnotherUsersFile lockFile(StoreLock::lockPath(path));
    if (!lockFile.isClosedToThisThread())
        GTEST_SKIP() << "this process opens the lock file whatever its owner and mode";
    Quenbridge_AppApp entry(path);
    ASSERT_TRUE(entry.sharedModelContainer().isReadOnly());
    entry.openWindow();
    ASSERT_TRUE(waitUntil([] {
        const auto& toast = ToastManager::shared().currentToast();
        return toast && toast->message.contains(u"read-only");
    }));
    EXPECT_EQ(ToastManager::shared().currentToast()->style, ToastStyle::Warning);
}

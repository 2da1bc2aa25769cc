/*
 * Starts the application's entry object on a store in a temporary folder and checks the windows,
 * menus, splash and stored rows that result. The tests reach the screens through a window's
 * central widget and count rows through the shared container's main context. Closing, fading and
 * bringing a window forward need events to be processed, so those tests wait or send events before
 * they look. One test also launches the real program as a second process.
 */
#include "StoreFiles.h"

#include "App/ApplicationMenu.h"
#include "App/ContentView.h"
#include "App/FileMenu.h"
#include "App/MainWindow.h"
#include "App/Quenbridge_AppApp.h"
#include "App/SplashController.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/AppSchema.h"
#include "Models/QBProgressTag.h"
#include "Platform/SingleInstance.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/IntegrationService.h"
#include "Views/Navigation/ContentRouter.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Shared/DatabaseErrorView.h"
#include "Views/Shared/SplashScreenView.h"

#include <QFile>
#include <QLabel>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Looks at the direct entries of each menu, not into submenus, and returns the first whose text
// matches exactly, or null. It expects each item of the menu bar to open a menu.
QAction* findAction(QMainWindow* window, const QString& text)
{
    for (QAction* menu : window->menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Hidden windows are skipped, so one that is closed but not yet deleted does not count.
QList<MainWindow*> openWindows()
{
    QList<MainWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

}

TEST(AppEntry, UnreadableStoreShowsTheErrorScreenAndLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.store"));
    {
        // The inner block ends the file's life, which flushes and closes it, so the hash below
        // covers all 4096 bytes.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The noise is the same on every run: byte i is (i * 131 + 7) % 256, which starts with 7,
        // 138, 13.
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 131 + 7) % 256);
        file.write(noise);
    }
    const QByteArray before = StoreFiles::fileHash(path);

    Quenbridge_AppApp entry(path);
    ASSERT_TRUE(entry.containerError());
    EXPECT_TRUE(entry.containerError()->startsWith(u"Could not open database: "));
    // The entry falls back to a store in memory, so a window can still open without touching the
    // file on disk.
    EXPECT_TRUE(entry.sharedModelContainer().configuration().inMemory);

    MainWindow* window = entry.openWindow();
    auto* errorView = qobject_cast<DatabaseErrorView*>(window->centralWidget());
    ASSERT_TRUE(errorView);
    auto* message = errorView->findChild<QLabel*>(QStringLiteral("errorMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), *entry.containerError());
    EXPECT_TRUE(message->textInteractionFlags() & Qt::TextSelectableByMouse);

    QAction* check = findAction(window, QStringLiteral("Check for Updates…"));
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->isEnabled()) << "no updater can check yet";
    EXPECT_EQ(window->size(), QSize(1200, 800));
    // Runs whatever opening the window has queued, so late seeding or a late write would show in
    // the checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(entry.sharedModelContainer().mainContext().fetchCount<QBLabelTemplate>().value(), 0)
        << "nothing is seeded into the fallback store";
    EXPECT_EQ(StoreFiles::fileHash(path), before);
}

TEST(AppEntry, FreshFolderOpensTheStoreAndTheContent)
{
    QTemporaryDir dir;
    Quenbridge_AppApp entry(dir.filePath(QStringLiteral("default.store")));
    EXPECT_FALSE(entry.containerError());
    MainWindow* window = entry.openWindow();
    EXPECT_TRUE(qobject_cast<ContentView*>(window->centralWidget()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("default.store"))));
    ModelContext& context = entry.sharedModelContainer().mainContext();
    // Opening on a new file leaves starter rows in the store. The five progress tags matter again
    // in the new window test, where one added tag must make six.
    EXPECT_EQ(context.fetchCount<QBLabelTemplate>().value(), 9);
    EXPECT_EQ(context.fetchCount<QBLabelDesign>().value(), 5);
    EXPECT_EQ(context.fetchCount<QBEmailTemplate>().value(), 4);
    EXPECT_EQ(context.fetchCount<QBProgressTag>().value(), 5);

    // A second window repeats the appear action; nothing is added twice.
    entry.openWindow();
    EXPECT_EQ(context.fetchCount<QBProgressTag>().value(), 5);
    // No pending changes means the starter rows are already saved and do not wait for the
    // application to quit.
    EXPECT_FALSE(context.hasChanges());
}

TEST(AppEntry, SplashShowsThenFadesAway)
{
    QTemporaryDir dir;
    auto opened = Quenbridge_AppApp::createModelContainer(dir.filePath(QStringLiteral("default.store")));
    ASSERT_FALSE(opened.error);
    // Short times replace the real 1500 and 400 ms, so both waits end well within their limit of
    // 1000 ms.
    auto* splash = new SplashController(60, 40);
    ContentView view(*opened.container, splash);
    // Both spies are attached before show(), because a signal sent earlier would go unseen.
    QSignalSpy fade(splash, &SplashController::fadeStarted);
    QSignalSpy finished(splash, &SplashController::finished);
    view.show();
    EXPECT_TRUE(view.showingSplash());
    ASSERT_TRUE(fade.wait(1000));
    EXPECT_TRUE(view.showingSplash()) << "still visible while it fades";
    ASSERT_TRUE(finished.wait(1000));
    EXPECT_FALSE(view.showingSplash());
    EXPECT_EQ(SplashController::kShowMs, 1500);
    EXPECT_EQ(SplashController::kFadeMs, 400);
}

TEST(AppEntry, ASecondLaunchBringsTheWindowForwardAndExitsWithOrWithoutAUrl)
{
    QTemporaryDir dir;
    Quenbridge_AppApp entry(dir.filePath(QStringLiteral("default.store")));
    MainWindow* window = entry.openWindow();
    const QString appName = QCoreApplication::applicationName();
    // The launched program looks for a running one under a name made while this application name
    // is set. The old name is restored at once, so the rest of the test process is not affected.
    QCoreApplication::setApplicationName(QStringLiteral("Quenbridge"));
    SingleInstance running(SingleInstance::defaultServerName());
    QCoreApplication::setApplicationName(appName);
    // This process has to own the name before it can listen; otherwise the launches below would
    // not reach this window.
    ASSERT_TRUE(running.becomePrimaryOrForward({}));
    entry.listenForLaterLaunches(running);
    ASSERT_FALSE(IntegrationService::shared().shopifyConnected());

    const QStringList launches{QString(),
                               QStringLiteral("quenbridge://integration-callback?provider=shopify&status=success")};
    for (const QString& url : launches) {
        SCOPED_TRACE(url.toStdString());
        // The user is working in another window meanwhile.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        // Makes sure the application window has lost focus. Without it, the later check could pass
        // on focus left over from the start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere.isActiveWindow(); }, 2000));

        QProcess second;
        second.start(QStringLiteral(QUENBRIDGE_BINARY), url.isEmpty() ? QStringList() : QStringList{url});
        // This blocks without running the event loop, so the window comes forward only while the
        // qWaitFor below processes events.
        ASSERT_TRUE(second.waitForFinished(120'000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 2000));
        // The running application still has its one window; a later launch raises it and adds
        // none.
        EXPECT_EQ(openWindows(), QList<MainWindow*>{window});
    }
    // The address alone connects nothing: only the backend's own status may,
    // and nobody is signed in to ask it.
    QTest::qWait(200);
    EXPECT_FALSE(IntegrationService::shared().shopifyConnected());
}

TEST(AppEntry, NewWindowOpensAnotherViewOfTheSameStore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.store"));
    // Held by pointer so that the entry can be destroyed before the store is opened again at the
    // end.
    auto entry = std::make_unique<Quenbridge_AppApp>(path);
    // QPointer turns null when the window is deleted, which is how the close is checked further
    // down.
    QPointer<MainWindow> first = entry->openWindow();
    QAction* newWindow = first->fileMenu()->newWindowAction();
    EXPECT_EQ(newWindow->text(), u"New Window");
    EXPECT_EQ(newWindow->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    newWindow->trigger();
    const QList<MainWindow*> windows = openWindows();
    ASSERT_EQ(windows.size(), 2);
    // Qt promises no order for top-level widgets, so the second window is whichever is not the
    // first.
    QPointer<MainWindow> second = windows.first() == first ? windows.last() : windows.first();
    EXPECT_EQ(entry->frontWindow(), second.data()) << "the newest window is in front";

    auto* firstView = qobject_cast<ContentView*>(first->centralWidget());
    auto* secondView = qobject_cast<ContentView*>(second->centralWidget());
    ASSERT_TRUE(firstView && secondView);
    secondView->selection().setDestination(SidebarDestination::Customers);
    EXPECT_EQ(firstView->selectedDestination(), SidebarDestination::Dashboard) << "each window has its own area";

    // Both windows work on one store: what one changes, quitting saves once.
    first->fileMenu()->closeWindowAction()->trigger();
    // No event loop is running at this point, so the deletion that the close has queued must be
    // delivered by hand before first can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(entry->frontWindow(), second.data());
    secondView->selection().setDestination(SidebarDestination::Inventory);
    EXPECT_TRUE(secondView->router()->currentScreen()->isVisible());

    ModelContext& context = entry->sharedModelContainer().mainContext();
    QSignalSpy saves(&context, &ModelContext::didSave);
    // The zero timer fires once exec() is running, since quitting before that would have no loop
    // to end. The tag is created first, so there is an unsaved change when the quit begins.
    QTimer::singleShot(0, [&] {
        context.create<QBProgressTag>(QStringLiteral("Waiting for parts"), QStringLiteral("FFAA00"));
        findAction(second, QStringLiteral("Quit Quenbridge"))->trigger();
    });
    QApplication::exec();
    // Gives a second save still in the queue the chance to run, so the count of 1 really rules it
    // out.
    QCoreApplication::processEvents();
    EXPECT_EQ(saves.size(), 1);
    EXPECT_FALSE(context.hasChanges());
    // The first container goes away before the file is reopened, so the count below comes from
    // disk: 5 starter tags and the new one make 6.
    entry.reset();

    auto reopened = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(path));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened.value()->mainContext().fetchCount<QBProgressTag>().value(), 6);
}

TEST(AppEntry, TheWindowShowsTheProductAndTheSplashCoversItsMenuBar)
{
    QTemporaryDir dir;
    Quenbridge_AppApp entry(dir.filePath(QStringLiteral("default.store")));
    MainWindow* window = entry.openWindow();
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_GE(window->windowIcon().availableSizes().size(), 4);

    auto* view = qobject_cast<ContentView*>(window->centralWidget());
    ASSERT_TRUE(view && view->showingSplash());
    QWidget* splash = view->splashView();
    // The splash belongs to the window and not to the content view, which lies below the menu bar
    // and could not cover it.
    EXPECT_EQ(splash->parentWidget(), window);
    EXPECT_EQ(splash->geometry(), window->rect());
    const QPoint onMenuBar = window->menuBar()->geometry().center();
    // childAt() returns the innermost visible child at that point, which may be a part of the
    // splash, hence the second half of the check.
    QWidget* shown = window->childAt(onMenuBar);
    EXPECT_TRUE(shown == splash || splash->isAncestorOf(shown)) << "the splash lies above the menu bar";
    // The splash has to follow the window's size, or a larger window would show its content beside
    // it.
    window->resize(1000, 700);
    EXPECT_EQ(splash->geometry(), window->rect());

    const QList<QAction*> menu = window->applicationMenu()->actions();
    ASSERT_GE(menu.size(), 2);
    EXPECT_EQ(menu.at(0)->text(), u"About Quenbridge");
    EXPECT_EQ(menu.at(1)->text(), u"Check for Updates…");
    // The box has to open without a blocking loop of its own; otherwise trigger() would not return
    // until someone closed it.
    menu.at(0)->trigger();
    auto* about = window->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->text().contains(u"Quenbridge"));
    EXPECT_TRUE(about->text().contains(QStringLiteral("Version ") + QStringLiteral(QUENBRIDGE_VERSION)));
    EXPECT_TRUE(about->text().contains(u"Made by Marrowind Gear"));
    about->close();
}

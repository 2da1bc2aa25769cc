#include "StoreFiles.h"

#include "App/ContentView.h"
#include "App/Quenbridge_AppApp.h"
#include "App/SplashController.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Platform/SingleInstance.h"
#include "Platform/Store/ModelContext.h"
#include "Services/IntegrationService.h"
#include "Views/Shared/DatabaseErrorView.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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

}

TEST(AppEntry, UnreadableStoreShowsTheErrorScreenAndLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("default.store"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 131 + 7) % 256);
        file.write(noise);
    }
    const QByteArray before = StoreFiles::fileHash(path);

    Quenbridge_AppApp entry(path);
    ASSERT_TRUE(entry.containerError());
    EXPECT_TRUE(entry.containerError()->startsWith(u"Could not open database: "));
    EXPECT_TRUE(entry.sharedModelContainer().configuration().inMemory);

    QMainWindow* window = entry.openWindow();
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
    QMainWindow* window = entry.openWindow();
    EXPECT_TRUE(qobject_cast<ContentView*>(window->centralWidget()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("default.store"))));
    ModelContext& context = entry.sharedModelContainer().mainContext();
    EXPECT_EQ(context.fetchCount<QBLabelTemplate>().value(), 9);
    EXPECT_EQ(context.fetchCount<QBLabelDesign>().value(), 5);
    EXPECT_EQ(context.fetchCount<QBEmailTemplate>().value(), 4);
    EXPECT_EQ(context.fetchCount<QBProgressTag>().value(), 5);

    // A second window repeats the appear action; nothing is added twice.
    entry.openWindow();
    EXPECT_EQ(context.fetchCount<QBProgressTag>().value(), 5);
    EXPECT_FALSE(context.hasChanges());
}

TEST(AppEntry, SplashShowsThenFadesAway)
{
    QTemporaryDir dir;
    auto opened = Quenbridge_AppApp::createModelContainer(dir.filePath(QStringLiteral("default.store")));
    ASSERT_FALSE(opened.error);
    auto* splash = new SplashController(60, 40);
    ContentView view(*opened.container, splash);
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

TEST(AppEntry, SecondLaunchForwardsItsUrlAndExits)
{
    const QString appName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Quenbridge"));
    SingleInstance running(SingleInstance::defaultServerName());
    QCoreApplication::setApplicationName(appName);
    ASSERT_TRUE(running.becomePrimaryOrForward({}));
    QObject::connect(&running, &SingleInstance::urlReceived, &IntegrationService::shared(),
                     &IntegrationService::handleCallback);
    ASSERT_FALSE(IntegrationService::shared().googleConnected());

    QProcess second;
    second.start(QStringLiteral(QUENBRIDGE_BINARY),
                 {QStringLiteral("quenbridge://integration-callback?provider=google&status=success")});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return IntegrationService::shared().googleConnected(); }, 2000));
}

#include "TempStore.h"
#include "App/ContentView.h"
#include "App/SplashController.h"
#include "Theme/ApplicationTheme.h"
#include "Views/Navigation/DestinationSelection.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QStyleFactory>
#include <QTest>

TEST(H8Screenshot, Grab)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    for (auto scheme : {ColorScheme::Dark, ColorScheme::Light}) {
        ApplicationTheme::apply(scheme);
        TempStore store;
        ContentView view(store.container(), new SplashController(0, 0));
        view.resize(1200, 800);
        view.show();
        QTest::qWait(100);
        view.selection().setDestination(SidebarDestination::Inventory);
        QTest::qWait(50);
        view.grab().save(scheme == ColorScheme::Dark ? QStringLiteral("/tmp/h8/dark.png") : QStringLiteral("/tmp/h8/light.png"));
        view.selection().setDestination(std::nullopt);
        QTest::qWait(50);
        view.grab().save(QStringLiteral("/tmp/h8/none.png"));
    }
}

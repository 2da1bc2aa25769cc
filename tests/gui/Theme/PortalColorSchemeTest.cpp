#include "FakeDesktopPortal.h"
#include "GuiTestSupport.h"

#include "Theme/PortalColorScheme.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

using namespace GuiTestSupport;

namespace {

bool hasMessageBus()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
}

} // namespace

TEST(PortalColorScheme, ReadsTheDesktopChoiceAndFollowsItsChanges)
{
    if (!hasMessageBus())
        GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
    FakeDesktopPortal portal(1);
    ASSERT_TRUE(portal.isRunning());
    PortalColorScheme desktop(portal.clientConnection());
    ASSERT_TRUE(waitUntil([&] { return desktop.scheme() == ColorScheme::Dark; }));

    portal.changeColorScheme(2);
    ASSERT_TRUE(waitUntil([&] { return desktop.scheme() == ColorScheme::Light; }));
    portal.changeColorScheme(1);
    ASSERT_TRUE(waitUntil([&] { return desktop.scheme() == ColorScheme::Dark; }));
    // No preference reads as light.
    portal.changeColorScheme(0);
    ASSERT_TRUE(waitUntil([&] { return desktop.scheme() == ColorScheme::Light; }));
}

TEST(PortalColorScheme, WithoutAPortalTheDesktopReadsAsLight)
{
    PortalColorScheme withoutBus(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"),
                                                               QStringLiteral("no-bus")));
    EXPECT_EQ(withoutBus.scheme(), ColorScheme::Light);
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));

    if (!hasMessageBus())
        GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
    FakeDesktopPortal portal(1);
    ASSERT_TRUE(portal.isRunning());
    portal.withdraw();
    PortalColorScheme desktop(portal.clientConnection());
    QTest::qWait(200);
    EXPECT_EQ(desktop.scheme(), ColorScheme::Light);
}

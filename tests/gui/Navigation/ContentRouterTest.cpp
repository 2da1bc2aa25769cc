/*
 * Checks how ContentRouter turns the selected area into a screen. A test changes the
 * DestinationSelection, and the router answers by building the screen for that area and releasing
 * the one before, or by showing its placeholder when no area is selected. Old screens are
 * destroyed through deferred deletion, so the tests deliver those events by hand before they look
 * at whether a screen is gone.
 */
#include "TempStore.h"

#include "Theme/AppTheme.h"
#include "Views/BOM/BOMListView.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/Customers/CustomerListView.h"
#include "Views/Dashboard/DashboardView.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Navigation/ContentRouter.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Production/ProductionView.h"
#include "Views/WorkOrders/WorkOrderListView.h"
#include "Views/Settings/SettingsView.h"
#include "Views/SyncLog/SyncLogView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {

// No event loop runs in these tests, so objects released with deleteLater would stay alive. The
// null receiver delivers the pending deletions of all objects.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Areas with a screen of their own, or the placeholder of those without; empty for anything else.
QString screenTitle(QWidget* screen)
{
    // Each cast gives null for any other class, so a matching title also proves that the screen
    // has the right type. A null screen falls through to the empty string.
    if (auto* dashboard = qobject_cast<DashboardView*>(screen))
        return dashboard->title();
    if (auto* production = qobject_cast<ProductionView*>(screen))
        return production->title();
    if (auto* inventory = qobject_cast<InventoryListView*>(screen))
        return inventory->windowTitle();
    if (auto* workOrders = qobject_cast<WorkOrderListView*>(screen))
        return workOrders->title();
    if (auto* customers = qobject_cast<CustomerListView*>(screen))
        return customers->title();
    if (auto* bom = qobject_cast<BOMListView*>(screen))
        return bom->title();
    if (auto* cogs = qobject_cast<COGSReportView*>(screen))
        return cogs->title();
    if (auto* syncLog = qobject_cast<SyncLogView*>(screen))
        return syncLog->title();
    return {};
}

}

TEST(ContentRouter, WithNoAreaShowsOnlyTheSectionPrompt)
{
    TempStore store;
    // Set to no area explicitly, because a selection built without arguments starts on the
    // dashboard.
    DestinationSelection selection(std::nullopt);
    ContentRouter router(selection, store.context());
    router.show();
    EXPECT_EQ(router.currentScreen(), nullptr);
    ASSERT_TRUE(router.placeholder()->isVisible());
    EXPECT_EQ(router.placeholder()->text(), u"Select a section");
    EXPECT_EQ(router.placeholder()->font(), AppTheme::heading());
    EXPECT_EQ(router.placeholder()->property("qbTextLevel").toString(), u"secondary");
}

TEST(ContentRouter, EachAreaIsBuiltAfreshAndTheOldScreenDestroyed)
{
    TempStore store;
    DestinationSelection selection;
    ContentRouter router(selection, store.context());
    router.show();
    EXPECT_FALSE(router.placeholder()->isVisible());

    // A QPointer turns null when its widget is destroyed. Comparing addresses would prove less,
    // since a new screen may be given the memory of the old one.
    QPointer<QWidget> dashboard = router.currentScreen();
    ASSERT_TRUE(dashboard);
    // Selecting the current area again must not rebuild the screen, which would lose its state.
    selection.setDestination(SidebarDestination::Dashboard);
    EXPECT_EQ(router.currentScreen(), dashboard.data()) << "the same area keeps its screen";

    // The dashboard comes last so that it is also reached from another area and built a second
    // time.
    const std::vector<std::pair<SidebarDestination, QString>> areas{
        {SidebarDestination::Inventory, QStringLiteral("Inventory")},
        {SidebarDestination::WorkOrders, QStringLiteral("Work Orders")},
        {SidebarDestination::Customers, QStringLiteral("Customers")},
        {SidebarDestination::Bom, QStringLiteral("Bill of Materials")},
        {SidebarDestination::Production, QStringLiteral("Production")},
        {SidebarDestination::Cogs, QStringLiteral("COGS Report")},
        {SidebarDestination::SyncLog, QStringLiteral("Sync Log")},
        {SidebarDestination::Dashboard, QStringLiteral("Dashboard")},
    };
    QPointer<QWidget> previous = dashboard;
    for (const auto& [area, title] : areas) {
        selection.setDestination(area);
        // Must come before the check: until then the previous screen may still be waiting for its
        // deletion.
        runDeferredDeletes();
        EXPECT_TRUE(previous.isNull()) << "the screen before " << title.toStdString() << " is gone";
        QWidget* screen = router.currentScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screenTitle(screen), title);
        EXPECT_TRUE(screen->isVisible());
        previous = screen;
    }

    // Tested apart from the list because screenTitle has no case for the settings; the cast below
    // checks the type instead.
    selection.setDestination(SidebarDestination::Settings);
    runDeferredDeletes();
    EXPECT_TRUE(previous.isNull());
    previous = qobject_cast<SettingsView*>(router.currentScreen());
    ASSERT_TRUE(previous);
    EXPECT_TRUE(previous->isVisible());

    // Going from an area back to none destroys the screen and brings the placeholder back.
    selection.setDestination(std::nullopt);
    runDeferredDeletes();
    EXPECT_TRUE(previous.isNull());
    EXPECT_TRUE(router.placeholder()->isVisible());
}

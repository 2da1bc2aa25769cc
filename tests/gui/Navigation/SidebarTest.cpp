/*
 * Checks a sidebar list from both ends: what it shows and what it lets the user choose. Each
 * interaction test builds a DestinationSelection first and a SidebarView over it, then either
 * writes to the selection and reads the highlighted row, or sends clicks and keys to the list and
 * reads the selection back. The model is also walked row by row to pin down sections, order and
 * flags. The last test switches the status bar's place through a stored setting, which it removes
 * again at the end.
 */
#include "Services/Sync/APISyncService.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Navigation/SidebarListModel.h"
#include "Views/Navigation/SidebarView.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QListView>
#include <QTest>

namespace {

using D = SidebarDestination;

// The provider answer is fixed by the captured bool, while the cloud answer is read from the
// stored setting through APISyncService::isEnabled. A test that needs cloud sync on must therefore
// write that setting, and presence(false) alone means "nothing in use" only while the setting is
// off.
IntegrationPresence presence(bool providerConnected)
{
    return IntegrationPresence([providerConnected] { return providerConnected; }, &APISyncService::isEnabled);
}

// Reads the view's own selection model, not DestinationSelection, so that a test comparing the two
// notices when they drift apart. No selected row gives nullopt.
std::optional<D> highlighted(const SidebarView& sidebar)
{
    const QModelIndexList rows = sidebar.list()->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return sidebar.model()->destinationAt(rows.first().row());
}

// The defaulted comparison covers the header and the titles in order, so comparing two lists of
// these checks grouping and sequence at once.
struct SectionListing {
    QString header;
    QStringList titles;
    bool operator==(const SectionListing&) const = default;
};

}

TEST(Sidebar, ListsTheNineAreasInTheirSectionsAndOrder)
{
    SidebarListModel model;
    QList<SectionListing> shown;
    int selectableRows = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        switch (model.kindAt(row)) {
        case SidebarListModel::RowKind::Header:
            shown.append({index.data().toString(), {}});
            EXPECT_FALSE(model.flags(index) & Qt::ItemIsSelectable);
            break;
        // A gap opens a section without a header. Without this entry, Sync Log and Settings would
        // be collected under Analytics.
        case SidebarListModel::RowKind::Gap:
            shown.append({QString(), {}});
            EXPECT_FALSE(model.flags(index) & Qt::ItemIsSelectable);
            break;
        case SidebarListModel::RowKind::Destination:
            // last() must not be called on an empty list, so a destination that comes before any
            // header or gap stops the test here.
            ASSERT_FALSE(shown.isEmpty());
            shown.last().titles.append(index.data().toString());
            EXPECT_TRUE(model.flags(index) & Qt::ItemIsSelectable);
            EXPECT_FALSE(index.data(Qt::DecorationRole).value<QIcon>().isNull());
            ++selectableRows;
            break;
        }
    }
    const QList<SectionListing> expected{
        {QStringLiteral("Main"), {QStringLiteral("Dashboard"), QStringLiteral("Inventory")}},
        {QStringLiteral("Operations"),
         {QStringLiteral("Work Orders"), QStringLiteral("Customers"), QStringLiteral("Bill of Materials")}},
        {QStringLiteral("Analytics"), {QStringLiteral("Production"), QStringLiteral("COGS Report")}},
        {QString(), {QStringLiteral("Sync Log"), QStringLiteral("Settings")}},
    };
    EXPECT_EQ(shown, expected);
    // 2 + 3 + 2 + 2 destinations; headers and gaps are not counted.
    EXPECT_EQ(selectableRows, 9);
}

TEST(Sidebar, SelectionFollowsTheWindowAndTheWindowFollowsClicks)
{
    DestinationSelection selection;
    SidebarView sidebar(selection, presence(false));
    sidebar.resize(220, 700);
    sidebar.show();
    EXPECT_EQ(highlighted(sidebar), D::Dashboard);

    // Chosen elsewhere (a dashboard jump): highlighted without a click.
    selection.setDestination(D::Bom);
    EXPECT_EQ(highlighted(sidebar), D::Bom);
    selection.setDestination(std::nullopt);
    EXPECT_EQ(highlighted(sidebar), std::nullopt);

    // visualRect() answers in viewport coordinates, which is why the click is sent to viewport()
    // and not to the list itself.
    const QRect customers = sidebar.list()->visualRect(sidebar.model()->index(sidebar.model()->rowOf(D::Customers)));
    QTest::mouseClick(sidebar.list()->viewport(), Qt::LeftButton, {}, customers.center());
    EXPECT_EQ(selection.destination(), D::Customers);

    // A header row cannot be chosen.
    const QRect analytics = sidebar.list()->visualRect(sidebar.model()->index(sidebar.model()->rowOf(D::Production) - 1));
    // The row just above Production is the Analytics header, so the click must leave the earlier
    // choice of Customers standing.
    QTest::mouseClick(sidebar.list()->viewport(), Qt::LeftButton, {}, analytics.center());
    EXPECT_EQ(selection.destination(), D::Customers);
}

TEST(Sidebar, ArrowKeysMoveToTheNextAreaPastSectionHeaders)
{
    DestinationSelection selection;
    SidebarView sidebar(selection, presence(false));
    sidebar.resize(220, 700);
    sidebar.show();
    sidebar.list()->setFocus();

    // The selection starts on Dashboard. With Main in row 0, Dashboard is row 1, Inventory row 2,
    // the Operations header row 3 and Work Orders row 4, so the second Down has to go from row 2
    // to row 4.
    QTest::keyClick(sidebar.list(), Qt::Key_Down);
    EXPECT_EQ(selection.destination(), D::Inventory);
    QTest::keyClick(sidebar.list(), Qt::Key_Down);
    EXPECT_EQ(selection.destination(), D::WorkOrders) << "the Operations header is passed over";
    QTest::keyClick(sidebar.list(), Qt::Key_Up);
    EXPECT_EQ(selection.destination(), D::Inventory);
    EXPECT_EQ(highlighted(sidebar), D::Inventory);
}

TEST(Sidebar, OnlyARowChoosesAnArea)
{
    DestinationSelection selection;
    SidebarView sidebar(selection, presence(false));
    sidebar.resize(220, 700);
    sidebar.show();
    selection.setDestination(D::Production);
    QListView* list = sidebar.list();

    const QRect last = list->visualRect(sidebar.model()->index(sidebar.model()->rowCount() - 1));
    // The point lies 40 pixels under the last row. The two assertions after it prove that it is
    // inside the viewport and on no row; otherwise the click would show nothing about empty space.
    const QPoint belowTheRows(last.center().x(), last.bottom() + 40);
    ASSERT_LT(belowTheRows.y(), list->viewport()->height());
    ASSERT_FALSE(list->indexAt(belowTheRows).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    EXPECT_EQ(selection.destination(), D::Production);
    EXPECT_EQ(highlighted(sidebar), D::Production);

    const QRect production = list->visualRect(sidebar.model()->index(sidebar.model()->rowOf(D::Production)));
    // Qt's item views can deselect the selected row on a Ctrl+click, which would leave the window
    // without an area.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, production.center());
    EXPECT_EQ(selection.destination(), D::Production) << "a Ctrl+click does not unchoose the area";
    EXPECT_EQ(highlighted(sidebar), D::Production);
}

TEST(Sidebar, HomeAndEndGoToTheFirstAndLastArea)
{
    // Starts in the middle, so that both End and Home have to move the choice.
    DestinationSelection selection(D::Customers);
    SidebarView sidebar(selection, presence(false));
    sidebar.resize(220, 700);
    sidebar.show();
    sidebar.list()->setFocus();

    QTest::keyClick(sidebar.list(), Qt::Key_End);
    EXPECT_EQ(selection.destination(), D::Settings);
    QTest::keyClick(sidebar.list(), Qt::Key_Home);
    EXPECT_EQ(selection.destination(), D::Dashboard) << "past the Main header";
    EXPECT_EQ(highlighted(sidebar), D::Dashboard);
}

TEST(Sidebar, ShowsTheStatusBarPlaceOnlyWhileAnIntegrationIsInUse)
{
    struct Case {
        bool providerConnected;
        bool cloudSyncEnabled;
        bool shown;
    };
    const std::vector<Case> cases{
        {false, false, false},
        {false, true, true},
        {true, false, true},
    };
    for (const Case& entry : cases) {
        // Written before the sidebar is built, and each case gets a fresh selection and sidebar,
        // so no state carries over from the case before.
        APISyncService::enabledSetting().setValue(entry.cloudSyncEnabled);
        DestinationSelection selection;
        SidebarView sidebar(selection, presence(entry.providerConnected));
        sidebar.resize(220, 700);
        // isVisible() is true only when the parents are shown too, so without this call the two
        // cases that expect the place would fail.
        sidebar.show();
        EXPECT_EQ(sidebar.hasAnyIntegrationConnected(), entry.shown);
        EXPECT_EQ(sidebar.syncStatusBarPlace()->isVisible(), entry.shown)
            << "provider " << entry.providerConnected << ", cloud " << entry.cloudSyncEnabled;
    }
    // The setting outlives the test's objects, so it is removed to keep later tests from starting
    // with cloud sync on.
    APISyncService::enabledSetting().remove();
    EXPECT_FALSE(APISyncService::isEnabled()) << "an absent switch reads as off";
}

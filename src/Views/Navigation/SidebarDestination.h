#pragma once

#include <QList>
#include <QString>

#include <optional>

// The nine areas of the main window, in sidebar order. The raw value is the
// row's title, shown as it stands in every language.
enum class SidebarDestination {
    Dashboard,
    Inventory,
    WorkOrders,
    Customers,
    Bom,
    Production,
    Cogs,
    SyncLog,
    Settings,
};

namespace SidebarDestinations {

QList<SidebarDestination> allCases();
QString rawValue(SidebarDestination destination);
std::optional<SidebarDestination> fromRaw(QStringView raw);
// The symbol image name of the row.
QString icon(SidebarDestination destination);

}

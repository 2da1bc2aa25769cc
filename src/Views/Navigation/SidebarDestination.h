#pragma once

#include <QList>
#include <QString>

#include <optional>

// The nine areas of the main window, in sidebar order. The raw value names
// the area (its id, and the key its title is translated from).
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
// The row's title in the interface language.
QString title(SidebarDestination destination);
std::optional<SidebarDestination> fromRaw(QStringView raw);
// The symbol image name of the row.
QString icon(SidebarDestination destination);

}

#include "Views/Navigation/SidebarDestination.h"

#include "Platform/RawEnum.h"

namespace {

constexpr auto kTitles = makeRawEnum<SidebarDestination>({
    {SidebarDestination::Dashboard, u"Dashboard"},
    {SidebarDestination::Inventory, u"Inventory"},
    {SidebarDestination::WorkOrders, u"Work Orders"},
    {SidebarDestination::Customers, u"Customers"},
    {SidebarDestination::Bom, u"Bill of Materials"},
    {SidebarDestination::Production, u"Production"},
    {SidebarDestination::Cogs, u"COGS Report"},
    {SidebarDestination::SyncLog, u"Sync Log"},
    {SidebarDestination::Settings, u"Settings"},
});

constexpr auto kIcons = makeRawEnum<SidebarDestination>({
    {SidebarDestination::Dashboard, u"chart.bar.fill"},
    {SidebarDestination::Inventory, u"shippingbox.fill"},
    {SidebarDestination::WorkOrders, u"wrench.and.screwdriver.fill"},
    {SidebarDestination::Customers, u"person.2.fill"},
    {SidebarDestination::Bom, u"list.clipboard.fill"},
    {SidebarDestination::Production, u"barcode"},
    {SidebarDestination::Cogs, u"chart.line.uptrend.xyaxis"},
    {SidebarDestination::SyncLog, u"clock.arrow.2.circlepath"},
    {SidebarDestination::Settings, u"gear"},
});

}

namespace SidebarDestinations {

QList<SidebarDestination> allCases()
{
    return kTitles.allCases();
}

QString rawValue(SidebarDestination destination)
{
    return kTitles.raw(destination);
}

std::optional<SidebarDestination> fromRaw(QStringView raw)
{
    return kTitles.fromRaw(raw);
}

QString icon(SidebarDestination destination)
{
    return kIcons.raw(destination);
}

}

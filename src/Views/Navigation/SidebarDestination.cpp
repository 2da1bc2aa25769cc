/*
 * Maps each area to its raw value and symbol name through two tables, and a raw value back to its
 * area. The title is the raw value passed through Qt's translator, so the raw strings double as
 * translation keys. The spelling in the key list and in kTitles must therefore stay identical.
 */
#include "Views/Navigation/SidebarDestination.h"

#include "Platform/RawEnum.h"

#include <QCoreApplication>

namespace {

// Has to equal the context literal in the entries below, because a lookup matches context and key
// together.
constexpr const char* kSidebarTitleContext = "SidebarDestination";

// The raw values as translation keys.
[[maybe_unused]] constexpr const char* kSidebarTitleKeys[] = {
    QT_TRANSLATE_NOOP("SidebarDestination", "Dashboard"),
    QT_TRANSLATE_NOOP("SidebarDestination", "Inventory"),
    QT_TRANSLATE_NOOP("SidebarDestination", "Work Orders"),
    QT_TRANSLATE_NOOP("SidebarDestination", "Customers"),
    QT_TRANSLATE_NOOP("SidebarDestination", "Bill of Materials"),
    QT_TRANSLATE_NOOP("SidebarDestination", "Production"),
    QT_TRANSLATE_NOOP("SidebarDestination", "COGS Report"),
    QT_TRANSLATE_NOOP("SidebarDestination", "Sync Log"),
    QT_TRANSLATE_NOOP("SidebarDestination", "Settings"),
};

// The list of areas and both raw-value conversions read this table, so a new area needs an entry
// here, in the key list and in kIcons.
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

QString title(SidebarDestination destination)
{
    // translate() returns the key itself when it finds no translation, so such a title appears in
    // English.
    return QCoreApplication::translate(kSidebarTitleContext, rawValue(destination).toUtf8().constData());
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

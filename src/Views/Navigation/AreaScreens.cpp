#include "Views/Navigation/AreaScreens.h"

#include "Views/BOM/BOMListView.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/Customers/CustomerListView.h"
#include "Views/Dashboard/DashboardView.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Navigation/AreaPlaceholderView.h"
#include "Views/Navigation/SidebarDestination.h"
#include "Views/Production/ProductionView.h"
#include "Views/Settings/SettingsView.h"
#include "Views/WorkOrders/WorkOrderListView.h"

#include <QtGlobal>

namespace {

QWidget* placeholder(SidebarDestination area, const char* purpose, ModelContext& context)
{
    return new AreaPlaceholderView(area, purpose, context);
}

}

namespace AreaScreens {

QWidget* dashboard(ModelContext& context, DestinationSelection& selectedDestination)
{
    return new DashboardView(context, selectedDestination);
}

QWidget* inventory(ModelContext& context)
{
    return new InventoryListView(context);
}

QWidget* workOrders(ModelContext& context)
{
    return new WorkOrderListView(context);
}

QWidget* customers(ModelContext& context)
{
    return new CustomerListView(context);
}

QWidget* billOfMaterials(ModelContext& context)
{
    return new BOMListView(context);
}

QWidget* production(ModelContext& context)
{
    return new ProductionView(context);
}

QWidget* cogsReport(ModelContext& context)
{
    return new COGSReportView(context);
}

QWidget* syncLog(ModelContext& context)
{
    return placeholder(SidebarDestination::SyncLog,
                       QT_TRANSLATE_NOOP("AreaScreens", "The history of every sync with the cloud, Shopify, "
                                                        "Square and Google Sheets."),
                       context);
}

QWidget* settings(ModelContext& context)
{
    return new SettingsView(context);
}

}

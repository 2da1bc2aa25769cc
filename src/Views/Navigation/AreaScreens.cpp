/*
 * Maps each area to the view class that shows it, so that a caller needs only QWidget and not the
 * headers of the views. The functions pass no parent and keep no pointer: the caller owns the
 * result and has to give it a parent.
 */
#include "Views/Navigation/AreaScreens.h"

#include "Views/BOM/BOMListView.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/Customers/CustomerListView.h"
#include "Views/Dashboard/DashboardView.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Production/ProductionView.h"
#include "Views/Settings/SettingsView.h"
#include "Views/SyncLog/SyncLogView.h"
#include "Views/WorkOrders/WorkOrderListView.h"

namespace AreaScreens {

// ContentRouter passes the selection it listens to, so a jump made through it makes the router
// replace this view.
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
    return new SyncLogView(context);
}

QWidget* settings(ModelContext& context)
{
    return new SettingsView(context);
}

}

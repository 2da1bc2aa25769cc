#pragma once

#include "Views/BOM/BOMFormView.h"
#include "Views/Inventory/BulkAddItemsView.h"
#include "Views/Inventory/BulkEditInventoryView.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Inventory/QuickInventoryAddView.h"
#include "Views/Navigation/AreaScreens.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Production/ProductionOrderFormView.h"
#include "Views/Settings/SettingsSections.h"
#include "Views/WorkOrders/WorkOrderFormView.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The screens the walks over the whole interface visit, each built anew by name.
namespace ScreenWalk {

using namespace Qt::StringLiterals;

using ScreenBuilder = std::function<QWidget*(ModelContext&)>;

// Every screen of the areas, every settings section, and the forms and sheets
// that hold sections of their own.
inline QList<std::pair<QString, ScreenBuilder>> screens(DestinationSelection& selection)
{
    QList<std::pair<QString, ScreenBuilder>> walked{
        {u"Dashboard"_s, [&selection](ModelContext& context) { return AreaScreens::dashboard(context, selection); }},
        {u"Inventory"_s, &AreaScreens::inventory},
        {u"Work Orders"_s, &AreaScreens::workOrders},
        {u"Customers"_s, &AreaScreens::customers},
        {u"Bill of Materials"_s, &AreaScreens::billOfMaterials},
        {u"Production"_s, &AreaScreens::production},
        {u"COGS Report"_s, &AreaScreens::cogsReport},
        {u"Sync Log"_s, &AreaScreens::syncLog},
        {u"Settings"_s, &AreaScreens::settings},
        {u"Item form"_s,
         [](ModelContext& context) {
             InventoryFormArguments arguments;
             arguments.isComponent = true;
             return new InventoryFormView(context, std::move(arguments));
         }},
        {u"Bulk edit"_s, [](ModelContext& context) { return new BulkEditInventoryView(context, {}, [] {}); }},
        {u"Bulk add"_s, [](ModelContext& context) { return new BulkAddItemsView(context); }},
        {u"Quick add"_s, [](ModelContext& context) { return new QuickInventoryAddView(context); }},
        {u"Production order form"_s,
         [](ModelContext& context) { return new ProductionOrderFormView(context, ProductionOrderFormMode::add()); }},
        {u"Work order form"_s,
         [](ModelContext& context) { return new WorkOrderFormView(context, WorkOrderFormMode::add()); }},
        {u"BOM form"_s, [](ModelContext& context) { return new BOMFormView(context, BOMFormMode::add()); }},
    };
    for (const SettingsSection& section : SettingsSections::all()) {
        walked.append({u"Settings: "_s + section.id, [build = section.build](ModelContext& context) {
                            return build(SettingsEnvironment{context, [] {}});
                        }});
    }
    return walked;
}

}

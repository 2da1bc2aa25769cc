#pragma once

class DestinationSelection;
class ModelContext;
class QWidget;

// The screen of each area, built afresh by the router every time the area
// is chosen. Screens read the store through the main context; only the
// dashboard receives the window's selection, to jump to another area.
namespace AreaScreens {

QWidget* dashboard(ModelContext& context, DestinationSelection& selectedDestination);
QWidget* inventory(ModelContext& context);
QWidget* workOrders(ModelContext& context);
QWidget* customers(ModelContext& context);
QWidget* billOfMaterials(ModelContext& context);
QWidget* production(ModelContext& context);
QWidget* cogsReport(ModelContext& context);
QWidget* syncLog(ModelContext& context);
QWidget* settings(ModelContext& context);

}

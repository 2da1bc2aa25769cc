#pragma once

#include "Platform/UserDefaults.h"

// The dashboard's stored choices, kept across visits and launches: the
// density of every section and whether each list card shows its rows.
namespace DashboardSettings {

// Off: four equal metric cards in a row and tight rows; on: metric columns
// of at least 200 points and roomier rows.
const Setting<bool>& comfortableView();
const Setting<bool>& reorderExpanded();
const Setting<bool>& productionExpanded();
const Setting<bool>& workOrdersExpanded();

}

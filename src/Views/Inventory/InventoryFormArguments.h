#pragma once

#include "Views/Inventory/InventoryFormMode.h"

#include <QString>

#include <functional>
#include <optional>

// What the opener of the item form decides; kept unchanged for the form's life.
struct InventoryFormArguments {
    InventoryFormMode mode = InventoryFormMode::add();
    // A new item becomes an internal component; an edited item is treated as
    // one whatever it says.
    bool isComponent = false;
    // Closes the form in place of the sheet's own dismissal; the form then
    // shows its inline action row instead of a title and toolbar.
    std::function<void()> onDismissOverride;
    // Add mode: receives the created item after a successful save.
    std::function<void(QBInventoryItem* item)> onItemCreated;
    // Add mode only: the item's starting name and switches.
    std::optional<QString> prefillName;
    bool prefillSerialized = false;
    bool prefillManufactured = false;
};

#pragma once

#include "Views/Inventory/InventoryFormState.h"

#include <QList>
#include <QString>

#include <functional>

class QBInventoryItem;

// The item form's ties between local items and the items imported from
// Square and Shopify. A Square import names the local item it belongs to by
// that item's SKU; a Shopify tie lives only in the identifiers the local item
// takes over; an import that follows a local item names it by its internal SKU.
namespace InventoryItemLinks {

// What the save's link step needs besides the item.
struct SaveStep {
    const InventoryFormState& state;
    bool isEdit = false;
    bool isImportItem = false;
    // The form's items, in name order.
    const QList<QBInventoryItem*>& allItems;
    // The SKU the edited item had before this save wrote it: switching the
    // Square tie off frees an import tied to it or to the new one.
    QString previousSku;
};

// Carries the switches and choices onto the saved item and onto the import
// records they name, after every other field was written. Imports whose tie
// changes are stamped, so cloud sync sends the change. Returns what puts
// those imports back, for a save that fails.
std::function<void()> apply(const SaveStep& step, QBInventoryItem& item);

// The switches and choices an edited item's stored ties stand for.
void load(const QBInventoryItem& item, const QList<QBInventoryItem*>& allItems, InventoryFormState& state);

}

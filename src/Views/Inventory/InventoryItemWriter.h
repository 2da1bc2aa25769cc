#pragma once

#include "Views/Inventory/InventoryFormState.h"

#include <functional>
#include <memory>

class QBInventoryItem;

// How the item form's state becomes an item's fields. Only the name and the
// SKU are trimmed; an empty text stores no value, a text of spaces is kept.
namespace InventoryItemWriter {

// A new item from the name, SKU, quantity, unit cost and reorder values; not inserted.
std::unique_ptr<QBInventoryItem> create(const InventoryFormState& state);
// Writes every field the form edits. Component values are written only for
// a component, so an item that is not one keeps the values it has.
void write(const InventoryFormState& state, bool isComponentItem, QBInventoryItem& item);
// Puts back every field the item holds now.
std::function<void()> restorer(QBInventoryItem& item);

}

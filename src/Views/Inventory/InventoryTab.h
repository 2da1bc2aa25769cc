#pragma once

#include <QString>

// The two tabs of the inventory screen: sellable products and internal components.
enum class InventoryTab { Products, Components };

namespace InventoryTabText {

// The segment's label, in the interface language: "Products" or "Internal".
QString label(InventoryTab tab);

}

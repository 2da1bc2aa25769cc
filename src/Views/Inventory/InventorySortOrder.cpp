#include "Views/Inventory/InventorySortOrder.h"

InventorySortOrder InventorySortOrder::clicked(Field field) const
{
    InventorySortOrder order;
    order.comparators.clear();
    bool ascending = true;
    if (!comparators.isEmpty() && comparators.first().field == field)
        ascending = !comparators.first().ascending;
    order.comparators.append({field, ascending});
    for (const Comparator& comparator : comparators) {
        if (comparator.field != field)
            order.comparators.append(comparator);
    }
    return order;
}

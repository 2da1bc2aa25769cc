#pragma once

#include <QList>

// The inventory list's order: comparators tried in turn, the first one
// deciding unless two items tie on it.
struct InventorySortOrder {
    // The fields a header can sort by.
    enum class Field { Name, Sku, Quantity, UnitCost, SourceLabel };

    struct Comparator {
        Field field = Field::Name;
        bool ascending = true;

        bool operator==(const Comparator&) const = default;
    };

    // One comparator on the name, ascending.
    QList<Comparator> comparators{{Field::Name, true}};

    // A header click: its comparator moves to the front ascending, or, when it
    // is in front already, turns around.
    InventorySortOrder clicked(Field field) const;

    bool operator==(const InventorySortOrder&) const = default;
};

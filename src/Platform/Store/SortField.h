#pragma once

#include <QList>

// One key of a fetch's order: a stored field, ascending or descending.
// Records that tie on every key keep the order of their store ids.
struct SortField {
    int field = -1;
    bool ascending = true;

    static SortField ascendingBy(int field) { return {field, true}; }
    static SortField descendingBy(int field) { return {field, false}; }
};

using SortFields = QList<SortField>;

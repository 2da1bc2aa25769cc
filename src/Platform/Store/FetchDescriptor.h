#pragma once

#include "Platform/Store/FieldCondition.h"

#include <functional>

// What to fetch of one record type. `conditions` are checked by the store
// (in SQL where it can); `predicate` and `sortBy` are plain callables run on
// the records. Records removed in the context are never returned; unsaved
// inserts and changes are seen as they stand.
template <typename T>
struct FetchDescriptor {
    FieldConditions conditions;
    std::function<bool(const T&)> predicate;
    // Strict weak order: true when the first record comes before the second.
    std::function<bool(const T&, const T&)> sortBy;
    int limit = -1;
    // Leaves out records whose syncStatusRaw is "deleted".
    bool liveOnly = false;

    static FetchDescriptor where(FieldConditions conditions)
    {
        FetchDescriptor descriptor;
        descriptor.conditions = std::move(conditions);
        return descriptor;
    }
};

#pragma once

#include "Platform/Store/FieldCondition.h"
#include "Platform/Store/SortField.h"

#include <functional>

// What to fetch of one record type. `conditions` are checked by the store
// (in SQL where it can); `sortFields` order by stored fields (in SQL where
// it can); `predicate` and `sortBy` are plain callables run on the records.
// Records removed in the context are never returned; unsaved inserts and
// changes are seen as they stand.
//
// The store reads only `limit` rows when it can do all the work in SQL:
// every condition fits SQL, every sort field orders in SQL (not decimals or
// UUIDs) and there is no predicate or sortBy. fetchCount builds no record
// under the same terms.
template <typename T>
struct FetchDescriptor {
    FieldConditions conditions;
    std::function<bool(const T&)> predicate;
    // Strict weak order: true when the first record comes before the second.
    std::function<bool(const T&, const T&)> sortBy;
    SortFields sortFields;
    int limit = -1;
    // Leaves out records whose syncStatusRaw is "deleted".
    bool liveOnly = false;
    // fetchValues and streamValues read the whole table in stored order
    // instead of looking each row up through an index on a condition's
    // field: quicker when the conditions keep a large share of the rows
    // (an index lookup costs about ten times a row of a scan).
    bool scanTable = false;

    static FetchDescriptor where(FieldConditions conditions)
    {
        FetchDescriptor descriptor;
        descriptor.conditions = std::move(conditions);
        return descriptor;
    }
};

#pragma once

#include "Platform/Store/FieldCondition.h"
#include "Platform/Store/SortField.h"

#include <algorithm>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class PersistentModel;

// What to fetch of one record type. `conditions` are checked by the store
// (in SQL where it can); `sortFields` order by stored fields (in SQL where
// it can); `predicate`, `sortBy` and sortByKey() are plain callables run on
// the records.
// Records removed in the context are never returned; unsaved inserts and
// changes are seen as they stand.
//
// The store reads only `limit` rows when it can do all the work in SQL:
// every condition fits SQL, every sort field orders in SQL (not decimals or
// UUIDs) and there is no predicate or sort of the records'. fetchCount builds no record
// under the same terms.
template <typename T>
struct FetchDescriptor {
    FieldConditions conditions;
    std::function<bool(const T&)> predicate;
    // Strict weak order: true when the first record comes before the second.
    std::function<bool(const T&, const T&)> sortBy;
    // The records in the order of what `keyOf(record)` gives, compared with
    // <, in place of sortBy: each record is asked once, where sortBy reads
    // two records at every comparison of the sort.
    template <typename KeyOf>
    void sortByKey(KeyOf keyOf)
    {
        keyedSort = [keyOf = std::move(keyOf)](std::span<PersistentModel*> records) {
            using Key = std::decay_t<std::invoke_result_t<const KeyOf&, const T&>>;
            std::vector<std::pair<Key, PersistentModel*>> keyed;
            keyed.reserve(records.size());
            for (PersistentModel* record : records)
                keyed.emplace_back(keyOf(static_cast<const T&>(*record)), record);
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (size_t i = 0; i < keyed.size(); ++i)
                records[i] = keyed[i].second;
        };
    }
    // What sortByKey() set.
    std::function<void(std::span<PersistentModel*>)> keyedSort;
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

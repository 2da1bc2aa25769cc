#pragma once

#include <QCollatorSortKey>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

// The order in which people expect names listed: the user's language,
// case-insensitive, and runs of digits by their value ("Bin 2" before
// "Bin 10"). Called from the main thread, like every screen that sorts.
namespace NameOrder {

bool lessThan(const QString& left, const QString& right);
// The key that compares as lessThan does, for sorting many names at once:
// a long list costs one key per name rather than a collation per comparison.
QCollatorSortKey sortKey(const QString& name);
// The keys of many names at once, in their order; a long list is shared out
// among the machine's cores.
std::vector<QCollatorSortKey> sortKeys(const QList<QString>& names);

// Sorts records by the name `nameOf` gives, stable for equal names.
template <typename Container, typename NameOf>
void sortByName(Container& records, NameOf nameOf)
{
    // By keys: collating names pair by pair takes seconds at shop scale.
    QList<QString> names;
    names.reserve(qsizetype(records.size()));
    for (const auto& record : records)
        names.append(std::invoke(nameOf, record));
    const std::vector<QCollatorSortKey> keys = sortKeys(names);
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t left, size_t right) { return keys[left].compare(keys[right]) < 0; });
    Container sorted;
    sorted.reserve(records.size());
    for (size_t at : order)
        sorted.push_back(records[at]);
    records = std::move(sorted);
}

}

#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <algorithm>
#include <functional>

// The order in which people expect names listed: the user's language,
// case-insensitive, and runs of digits by their value ("Bin 2" before
// "Bin 10"). Main thread only, like every screen that sorts.
namespace NameOrder {

bool lessThan(const QString& left, const QString& right);
// The key that compares as lessThan does, for sorting many names at once:
// a long list costs one key per name rather than a collation per comparison.
QCollatorSortKey sortKey(const QString& name);

// Sorts records by the name `nameOf` gives, stable for equal names.
template <typename Container, typename NameOf>
void sortByName(Container& records, NameOf nameOf)
{
    std::stable_sort(records.begin(), records.end(), [&](const auto& left, const auto& right) {
        return lessThan(std::invoke(nameOf, left), std::invoke(nameOf, right));
    });
}

}

#pragma once

#include <QCollatorSortKey>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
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
// The same in the order of `locale`, on any thread: no collator is shared.
std::vector<QCollatorSortKey> sortKeys(const QList<QString>& names, const QLocale& locale);

// The strict order of label records: after canonical composition (NFC) the
// names compare as sequences of Unicode code points, case-sensitive ("Zeta"
// before "apple") and the same in every language. QString::compare orders
// UTF-16 units instead, which puts characters beyond U+FFFF before those
// from U+E000 to U+FFFF.
bool codePointLessThan(QStringView left, QStringView right);
// The same for names already composed, as codePointKey() gives them.
bool composedLessThan(QStringView left, QStringView right);
QString codePointKey(QStringView name);

// Sorts records by the name `nameOf` gives in code-point order, stable for
// equal names.
template <typename Container, typename NameOf>
void sortByCodePoints(Container& records, NameOf nameOf)
{
    std::vector<std::pair<QString, size_t>> keys;
    keys.reserve(size_t(records.size()));
    for (const auto& record : records)
        keys.emplace_back(codePointKey(std::invoke(nameOf, record)), keys.size());
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& left, const auto& right) { return composedLessThan(left.first, right.first); });
    Container sorted;
    sorted.reserve(records.size());
    for (const auto& key : keys)
        sorted.push_back(records[key.second]);
    records = std::move(sorted);
}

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

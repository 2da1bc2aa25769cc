#include "Views/COGS/BreakdownEntry.h"

#include "Platform/NameOrder.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

template <typename Less>
std::vector<qsizetype> breakdownOrder(qsizetype count, bool ascending, Less less)
{
    std::vector<qsizetype> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), qsizetype(0));
    if (ascending)
        std::sort(order.begin(), order.end(), less);
    else
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return less(b, a); });
    return order;
}

// Each sort key worked out once per entry, not once per comparison.
template <typename Key>
std::vector<qsizetype> breakdownOrderByDecimal(const QList<BreakdownEntry>& entries, bool ascending, Key key)
{
    std::vector<Decimal> keys;
    keys.reserve(size_t(entries.size()));
    for (const BreakdownEntry& entry : entries)
        keys.push_back(key(entry));
    return breakdownOrder(entries.size(), ascending, [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
}

}

void sortBreakdownEntries(QList<BreakdownEntry>& entries, BreakdownSortColumn column, bool ascending,
                          const std::optional<QLocale>& locale)
{
    std::vector<qsizetype> order;
    switch (column) {
    case BreakdownSortColumn::Name: {
        QList<QString> labels;
        labels.reserve(entries.size());
        for (const BreakdownEntry& entry : entries)
            labels.append(entry.label);
        const std::vector<QCollatorSortKey> keys =
            locale ? NameOrder::sortKeys(labels, *locale) : NameOrder::sortKeys(labels);
        order = breakdownOrder(entries.size(), ascending,
                               [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
        break;
    }
    case BreakdownSortColumn::Cost:
        order = breakdownOrderByDecimal(entries, ascending, [](const BreakdownEntry& e) { return e.cost; });
        break;
    case BreakdownSortColumn::Revenue:
        order = breakdownOrderByDecimal(entries, ascending, [](const BreakdownEntry& e) { return e.revenue; });
        break;
    case BreakdownSortColumn::Profit:
        order = breakdownOrderByDecimal(entries, ascending, [](const BreakdownEntry& e) { return e.profit(); });
        break;
    }
    QList<BreakdownEntry> sorted;
    sorted.reserve(entries.size());
    for (qsizetype at : order)
        sorted.append(std::move(entries[at]));
    entries = std::move(sorted);
}

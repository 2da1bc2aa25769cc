#pragma once

#include <QList>

#include <algorithm>

// Checklist lines and custom fields carry a `sortOrder`; lines that share one
// keep the order they were stored in.
template <typename Line>
QList<Line> sortedBySortOrder(QList<Line> lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.sortOrder < b.sortOrder; });
    return lines;
}

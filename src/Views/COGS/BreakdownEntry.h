#pragma once

#include "Platform/Decimal.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QUuid>

#include <optional>

// The columns the breakdown's rows sort by, in the order of its headers.
enum class BreakdownSortColumn { Name, Cost, Revenue, Profit };

// One row of the breakdown by item, day or month.
struct BreakdownEntry {
    // New for every entry made: it only tells rows apart on screen.
    QUuid id;
    QString label;
    Decimal cost;
    Decimal revenue;

    Decimal profit() const { return revenue - cost; }
};

// Names in the order people expect them ("Item 2" before "Item 10", case
// ignored), amounts as decimals; descending reverses the comparison, so
// equal keys keep no particular order either way. Names compare in the
// interface language; with `locale`, in that one, on any thread.
void sortBreakdownEntries(QList<BreakdownEntry>& entries, BreakdownSortColumn column, bool ascending,
                          const std::optional<QLocale>& locale = std::nullopt);

// One row of the breakdown by type: every movement of the type counts and
// adds its total, whatever it counts as in the report.
struct BreakdownTypeRow {
    QString label;
    qint64 count = 0;
    Decimal total;
};

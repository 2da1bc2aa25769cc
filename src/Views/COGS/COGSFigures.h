#pragma once

#include "Models/InventoryTransactionType.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Decimal.h"
#include "Platform/Result.h"
#include "Views/COGS/COGSChartEntry.h"
#include "Views/COGS/GroupByOption.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

class ModelContext;

// Every figure of the cost-of-goods report for one period and grouping,
// made in one pass over the period's movements as stored values (never as
// records, never through SQLite's floating-point SUM): the context's
// unsaved changes count as they stand. Purchases and work-order usage are
// cost, sales revenue, adjustments neither.
struct COGSFigures {
    // One group of the chart and breakdown.
    struct Group {
        QString key;
        Decimal cost;
        Decimal revenue;
    };
    // Movements of one type, whatever they count as.
    struct TypeTotal {
        qint64 count = 0;
        Decimal total;
    };

    Decimal revenue;
    Decimal cogs;
    // Groups of the grouping asked for, by key in code-point order of their
    // composed form, so days and months run oldest first; names equal but
    // for their composition form one group, under the first of them.
    QList<Group> groups;
    // By InventoryTransactionType.
    std::array<TypeTotal, 4> types{};

    // The live movements dated start..end (both included), read in a pass
    // over the table when the period holds a large share of all movements.
    static FetchDescriptor<QBInventoryTransaction> periodMovements(ModelContext& context, const QDateTime& start,
                                                                   const QDateTime& end);
    // Movements dated start..end (both included) that are not deleted.
    static Result<COGSFigures> compute(ModelContext& context, const QDateTime& start, const QDateTime& end,
                                       GroupByOption groupBy);

    Decimal grossProfit() const { return revenue - cogs; }
    // (revenue − COGS) ÷ revenue × 100 worked out in decimals; 0 without revenue.
    double grossMargin() const;
    static double grossMargin(const Decimal& revenue, const Decimal& cogs);
    // One decimal place as the language writes percentages: "33.3%", "-50,0 %" in German.
    static QString marginText(double margin);
    // Two entries per group, "Cost" then "Revenue", each with a new id.
    QList<COGSChartEntry> chartData() const;
};

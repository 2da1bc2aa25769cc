#pragma once

#include "Models/InventoryTransactionType.h"
#include "Platform/Decimal.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The cost-of-goods report as it prints, in plain values that any thread
// may read: the period's figures, its ledger newest first, and, for a ledger
// that leaves rows out, the breakdown and the type table that still cover
// every movement of the period.
struct COGSReportDocument {
    // A ledger longer than this prints its first (newest) rows and says how
    // many it leaves out: a year of a busy shop printed in full made a page
    // of 60 MB that no browser lays out.
    static constexpr qsizetype kLedgerLimit = 50'000;

    struct LedgerRow {
        qint64 msecsSinceEpoch = 0;
        InventoryTransactionType type = InventoryTransactionType::Adjustment;
        // The item's name; none for a movement without item.
        std::optional<QString> item;
        qint64 signedQuantity = 0;
        Decimal unitCost;
        Decimal totalCost;
    };
    struct BreakdownRow {
        QString label;
        Decimal cost;
        Decimal revenue;
    };
    struct TypeRow {
        QString label;
        qint64 count = 0;
        Decimal total;
    };

    Decimal revenue;
    Decimal cogs;
    Decimal profit;
    // In percent.
    double margin = 0;
    QString currencyCode = QStringLiteral("USD");
    // The period shown on the screen; a page without them states none.
    QDateTime periodStart;
    QDateTime periodEnd;
    // Newest first, at most kLedgerLimit rows.
    std::vector<LedgerRow> ledger;
    // Every movement of the period, those of the ledger included.
    qint64 transactionCount = 0;
    // The grouping's name ("By Item") and its rows in the screen's order;
    // none when the grouping is by type, whose rows the type table holds.
    QString breakdownTitle;
    std::vector<BreakdownRow> breakdown;
    // By label in code-point order.
    std::vector<TypeRow> types;

    bool leavesLedgerRowsOut() const { return transactionCount > qint64(ledger.size()); }
    // The table rows the page prints, for telling how far writing it got.
    qint64 printedRowCount() const;
};

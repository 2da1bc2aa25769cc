#pragma once

#include "Views/COGS/BreakdownEntry.h"

#include <QAbstractTableModel>

class COGSReportModel;

// The rows of the breakdown card: entries by item, day or month (Name,
// Cost, Revenue, Profit) or the rows by type (Type, Count, Total). Amounts
// are written only for the rows drawn.
class COGSBreakdownRows : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit COGSBreakdownRows(const COGSReportModel& report, QObject* parent = nullptr);

    void showEntries(QList<BreakdownEntry> entries);
    void showTypes(QList<BreakdownTypeRow> rows);
    bool showsTypes() const { return m_showsTypes; }
    const QList<BreakdownEntry>& entries() const { return m_entries; }
    const QList<BreakdownTypeRow>& typeRows() const { return m_types; }

    // Below 0 in the danger colour, 0 and above in the success colour.
    static QColor profitColor(const Decimal& profit);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QVariant entryData(const BreakdownEntry& entry, int column, int role) const;
    QVariant typeData(const BreakdownTypeRow& row, int column, int role) const;

    const COGSReportModel& m_report;
    bool m_showsTypes = false;
    QList<BreakdownEntry> m_entries;
    QList<BreakdownTypeRow> m_types;
};

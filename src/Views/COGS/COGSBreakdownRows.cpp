#include "Views/COGS/COGSBreakdownRows.h"

#include "Theme/AppTheme.h"
#include "Views/COGS/COGSReportModel.h"

COGSBreakdownRows::COGSBreakdownRows(const COGSReportModel& report, QObject* parent)
    : QAbstractTableModel(parent), m_report(report)
{
}

void COGSBreakdownRows::showEntries(QList<BreakdownEntry> entries)
{
    beginResetModel();
    m_showsTypes = false;
    m_entries = std::move(entries);
    m_types.clear();
    endResetModel();
}

void COGSBreakdownRows::showTypes(QList<BreakdownTypeRow> rows)
{
    beginResetModel();
    m_showsTypes = true;
    m_types = std::move(rows);
    m_entries.clear();
    endResetModel();
}

QColor COGSBreakdownRows::profitColor(const Decimal& profit)
{
    return profit.isNegative() ? AppTheme::danger() : AppTheme::success();
}

int COGSBreakdownRows::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_showsTypes ? m_types.size() : m_entries.size());
}

int COGSBreakdownRows::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_showsTypes ? 3 : 4;
}

QVariant COGSBreakdownRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::FontRole)
        return index.column() == 0 ? AppTheme::font(AppTheme::TextStyle::Caption) : AppTheme::monoCaption();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (index.column() == 0 ? Qt::AlignLeading : Qt::AlignTrailing));
    if (m_showsTypes)
        return typeData(m_types.at(index.row()), index.column(), role);
    return entryData(m_entries.at(index.row()), index.column(), role);
}

QVariant COGSBreakdownRows::entryData(const BreakdownEntry& entry, int column, int role) const
{
    if (role == Qt::DisplayRole) {
        switch (column) {
        case 0:
            return entry.label;
        case 1:
            return m_report.money(entry.cost);
        case 2:
            return m_report.money(entry.revenue);
        default:
            return m_report.money(entry.profit());
        }
    }
    if (role == Qt::ForegroundRole) {
        switch (column) {
        case 0:
            return AppTheme::textPrimary().current();
        case 1:
            return AppTheme::danger();
        case 2:
            return AppTheme::success();
        default:
            return profitColor(entry.profit());
        }
    }
    return {};
}

QVariant COGSBreakdownRows::typeData(const BreakdownTypeRow& row, int column, int role) const
{
    if (role == Qt::DisplayRole) {
        switch (column) {
        case 0:
            return row.label;
        case 1:
            return QString::number(row.count);
        default:
            return m_report.money(row.total);
        }
    }
    if (role == Qt::ForegroundRole)
        return column == 1 ? AppTheme::textSecondary().current() : AppTheme::textPrimary().current();
    return {};
}

#include "Views/COGS/COGSReportModel.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/COGS/COGSReportPrint.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/ToastManager.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCOGSReport, "com.marrowindgear.quenbridge.COGSReportView")

COGSReportModel::COGSReportModel(ModelContext& context, QObject* parent)
    : COGSReportModel(context, ToastManager::shared(), parent)
{
}

COGSReportModel::COGSReportModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_period(COGSPeriod::initial())
{
    readCurrencyCode();
    recompute();
    connect(&m_context, &ModelContext::objectsDidChange, this, &COGSReportModel::onObjectsChanged);
}

void COGSReportModel::setStartDate(const QDateTime& start)
{
    setPeriod({start, m_period.end});
}

void COGSReportModel::setEndDate(const QDateTime& end)
{
    setPeriod({m_period.start, end});
}

void COGSReportModel::setStartDay(QDate day)
{
    setStartDate(COGSPeriod::onDate(m_period.start, day));
}

void COGSReportModel::setEndDay(QDate day)
{
    setEndDate(COGSPeriod::endOfDay(day));
}

void COGSReportModel::applyQuickRange(COGSPeriod::QuickRange range)
{
    setPeriod(COGSPeriod::quick(range));
}

void COGSReportModel::setPeriod(const COGSPeriod& period)
{
    if (period.start == m_period.start && period.end == m_period.end)
        return;
    m_period = period;
    Q_EMIT periodChanged();
    recompute();
    Q_EMIT movementsChanged();
}

void COGSReportModel::setGroupBy(GroupByOption groupBy)
{
    if (groupBy == m_groupBy)
        return;
    m_groupBy = groupBy;
    recompute();
}

void COGSReportModel::sortBreakdownBy(BreakdownSortColumn column)
{
    if (column == m_sortColumn) {
        m_sortAscending = !m_sortAscending;
    } else {
        m_sortColumn = column;
        m_sortAscending = true;
    }
    Q_EMIT breakdownOrderChanged();
}

QList<BreakdownEntry> COGSReportModel::sortedEntries(const QList<COGSFigures::Group>& groups) const
{
    QList<BreakdownEntry> entries;
    entries.reserve(groups.size());
    for (const COGSFigures::Group& group : groups)
        entries.append({QUuid::createUuid(), group.key, group.cost, group.revenue});
    sortBreakdownEntries(entries, m_sortColumn, m_sortAscending);
    return entries;
}

QList<BreakdownTypeRow> COGSReportModel::typeBreakdown() const
{
    QList<BreakdownTypeRow> rows;
    for (size_t t = 0; t < m_figures.types.size(); ++t) {
        const COGSFigures::TypeTotal& ofType = m_figures.types[t];
        if (ofType.count > 0)
            rows.append({InventoryTransactionTypes::displayName(InventoryTransactionType(t)), ofType.count, ofType.total});
    }
    std::sort(rows.begin(), rows.end(), [](const BreakdownTypeRow& a, const BreakdownTypeRow& b) {
        return NameOrder::codePointLessThan(a.label, b.label);
    });
    return rows;
}

void COGSReportModel::recompute()
{
    auto computed = COGSFigures::compute(m_context, m_period.start, m_period.end, m_groupBy);
    if (computed) {
        m_figures = std::move(computed).value();
    } else {
        qCWarning(lcCOGSReport) << "Could not read the stock movements:" << computed.error().message;
        m_figures = {};
    }
    Q_EMIT figuresChanged();
}

QString COGSReportModel::businessCurrencyCode(ModelContext& context)
{
    const QList<QBBusinessSettings*> profiles = LiveQuery::read<QBBusinessSettings>(context);
    return profiles.isEmpty() ? QStringLiteral("USD") : profiles.first()->currencyCode();
}

void COGSReportModel::readCurrencyCode()
{
    m_currencyCode = businessCurrencyCode(m_context);
}

void COGSReportModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBBusinessSettings::entity())) {
        readCurrencyCode();
        if (!changes.touches(QBInventoryTransaction::entity()))
            Q_EMIT figuresChanged();
    }
    const bool movements = changes.touches(QBInventoryTransaction::entity());
    if (movements || (m_groupBy == GroupByOption::Item && changes.touches(QBInventoryItem::entity())))
        recompute();
    if (movements)
        Q_EMIT movementsChanged();
}

QList<QBInventoryTransaction*> COGSReportModel::filteredTransactions() const
{
    using Field = QBInventoryTransaction::Field;
    return LiveQuery::read<QBInventoryTransaction>(
        m_context, {SortField::ascendingBy(Field::TransactionDate)},
        {{Field::TransactionDate, FieldCondition::Op::GreaterOrEqual, m_period.start},
         {Field::TransactionDate, FieldCondition::Op::LessOrEqual, m_period.end}});
}

QString COGSReportModel::money(const Decimal& amount) const
{
    return LocaleFormatter::shared().currencyOrGeneric(amount, m_currencyCode);
}

COGSReportPrint* COGSReportModel::print()
{
    if (m_printing)
        return m_printing;
    m_printing = new COGSReportPrint(m_context, *this, m_toasts, this);
    connect(m_printing, &COGSReportPrint::finished, m_printing, &QObject::deleteLater);
    m_printing->start();
    return m_printing;
}

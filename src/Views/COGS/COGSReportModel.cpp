#include "Views/COGS/COGSReportModel.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContext.h"
#include "Services/PrintService.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/PrintFeedback.h"
#include "Views/Shared/ToastManager.h"

#include <QLoggingCategory>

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
    setEndDate(COGSPeriod::onDate(m_period.end, day));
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
}

void COGSReportModel::setGroupBy(GroupByOption groupBy)
{
    if (groupBy == m_groupBy)
        return;
    m_groupBy = groupBy;
    recompute();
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

void COGSReportModel::readCurrencyCode()
{
    const QList<QBBusinessSettings*> profiles = LiveQuery::read<QBBusinessSettings>(m_context);
    m_currencyCode = profiles.isEmpty() ? QStringLiteral("USD") : profiles.first()->currencyCode();
}

void COGSReportModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBBusinessSettings::entity())) {
        readCurrencyCode();
        if (!changes.touches(QBInventoryTransaction::entity()))
            Q_EMIT figuresChanged();
    }
    if (changes.touches(QBInventoryTransaction::entity())
        || (m_groupBy == GroupByOption::Item && changes.touches(QBInventoryItem::entity())))
        recompute();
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

bool COGSReportModel::print()
{
    // The figures as they stand at the click, beside the records read now.
    recompute();
    const QString html =
        PrintService::cogsReportHTML(totalRevenue(), totalCOGS(), grossProfit(), grossMargin(),
                                     filteredTransactions(), m_currencyCode);
    return PrintFeedback::print(html, QStringLiteral("COGS Report"), m_toasts);
}

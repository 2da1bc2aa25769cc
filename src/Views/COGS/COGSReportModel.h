#pragma once

#include "Views/COGS/BreakdownEntry.h"
#include "Views/COGS/COGSFigures.h"
#include "Views/COGS/COGSPeriod.h"
#include "Views/COGS/COGSReportPrint.h"

#include <QObject>
#include <QPointer>

class ModelContext;
class QBInventoryTransaction;
class ToastManager;
struct ChangeSet;

// The state of the cost-of-goods report and its figures. The figures are
// worked out once per change of period, grouping or movements (saved
// anywhere, or pending in this context) and read as often as the screen
// likes; neither the screen nor its print loads the movements as records.
class COGSReportModel : public QObject {
    Q_OBJECT

public:
    explicit COGSReportModel(ModelContext& context, QObject* parent = nullptr);
    COGSReportModel(ModelContext& context, ToastManager& toasts, QObject* parent = nullptr);

    QDateTime startDate() const { return m_period.start; }
    QDateTime endDate() const { return m_period.end; }
    // Nothing keeps the start before the end: a reversed period is empty.
    void setStartDate(const QDateTime& start);
    void setEndDate(const QDateTime& end);
    // The "From" picker: the start moves to that day at its own time of day.
    void setStartDay(QDate day);
    // The "To" picker: the end becomes the last instant of that day.
    void setEndDay(QDate day);
    void applyQuickRange(COGSPeriod::QuickRange range);

    GroupByOption groupBy() const { return m_groupBy; }
    void setGroupBy(GroupByOption groupBy);

    BreakdownSortColumn breakdownSortColumn() const { return m_sortColumn; }
    bool breakdownSortAscending() const { return m_sortAscending; }
    // A header click: the current column turns round, another one sorts
    // ascending. The order outlives a change of grouping.
    void sortBreakdownBy(BreakdownSortColumn column);
    // One entry per group, in the breakdown's order.
    QList<BreakdownEntry> sortedEntries(const QList<COGSFigures::Group>& groups) const;
    // The types the period holds, by label in code-point order.
    QList<BreakdownTypeRow> typeBreakdown() const;

    // The first live business profile's currency code, as stored; "USD" without one.
    QString currencyCode() const { return m_currencyCode; }
    static QString businessCurrencyCode(ModelContext& context);
    const COGSFigures& figures() const { return m_figures; }
    Decimal totalRevenue() const { return m_figures.revenue; }
    Decimal totalCOGS() const { return m_figures.cogs; }
    Decimal grossProfit() const { return m_figures.grossProfit(); }
    double grossMargin() const { return m_figures.grossMargin(); }
    QList<COGSChartEntry> chartData() const { return m_figures.chartData(); }
    // The period's live movements as records, oldest first: a read of the
    // store at each call, which loads every one of them (for small periods).
    QList<QBInventoryTransaction*> filteredTransactions() const;

    // An amount in the report's currency.
    QString money(const Decimal& amount) const;

    // Starts handing the report of the period, as it stands now, to the
    // desktop (COGSReportPrint); while one is under way, that one. The job
    // is dropped once it has finished.
    COGSReportPrint* print();
    COGSReportPrint* printing() const { return m_printing; }

Q_SIGNALS:
    void periodChanged();
    void figuresChanged();
    void breakdownOrderChanged();
    // The period moved or its movements may have changed: the ledger reads again.
    void movementsChanged();

private:
    void setPeriod(const COGSPeriod& period);
    void recompute();
    void readCurrencyCode();
    void onObjectsChanged(const ChangeSet& changes);

    ModelContext& m_context;
    ToastManager& m_toasts;
    COGSPeriod m_period;
    GroupByOption m_groupBy = GroupByOption::Item;
    BreakdownSortColumn m_sortColumn = BreakdownSortColumn::Name;
    bool m_sortAscending = true;
    QString m_currencyCode;
    COGSFigures m_figures;
    QPointer<COGSReportPrint> m_printing;
};

#include "Views/COGS/COGSFigures.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/FieldCondition.h"
#include "Platform/Store/ModelContext.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

struct COGSSums {
    Decimal cost;
    Decimal revenue;
    bool seen = false;
};

bool isCostType(InventoryTransactionType type)
{
    return type == InventoryTransactionType::Purchase || type == InventoryTransactionType::WorkOrderUsage;
}

void addToSums(COGSSums& sums, InventoryTransactionType type, const Decimal& total)
{
    sums.seen = true;
    if (isCostType(type))
        sums.cost += total;
    else if (type == InventoryTransactionType::Sale)
        sums.revenue += total;
}

void addToGroup(QHash<QString, COGSSums>& groups, const QString& key, const COGSSums& sums)
{
    COGSSums& group = groups[key];
    group.cost += sums.cost;
    group.revenue += sums.revenue;
}

// The local midnights of every day from the period's first to its last, so
// a movement finds its day by its instant alone.
class COGSLocalDays {
public:
    COGSLocalDays() = default;
    COGSLocalDays(const QDateTime& start, const QDateTime& end)
        : m_first(start.toLocalTime().date())
    {
        const QDate last = end.toLocalTime().date();
        for (QDate day = m_first; day.isValid() && day <= last; day = day.addDays(1))
            m_midnights.push_back(day.startOfDay().toMSecsSinceEpoch());
    }

    qsizetype size() const { return qsizetype(m_midnights.size()); }
    qsizetype dayOf(qint64 msecs) const
    {
        const auto after = std::upper_bound(m_midnights.cbegin(), m_midnights.cend(), msecs);
        return std::max<qsizetype>(0, (after - m_midnights.cbegin()) - 1);
    }
    QDate date(qsizetype day) const { return m_first.addDays(day); }

private:
    QDate m_first;
    std::vector<qint64> m_midnights;
};

// Item ids to names, read through the movements' link: every item, deleted
// ones too, since a movement of a deleted item keeps its name.
Result<QHash<qint64, QString>> cogsItemNames(ModelContext& context,
                                            const std::unordered_map<qint64, COGSSums>& byItem)
{
    QHash<qint64, QString> names;
    if (byItem.empty())
        return names;
    const auto read = context.streamValues(FetchDescriptor<QBInventoryItem>(), {QBInventoryItem::Name},
                                           [&](const ValueRows& rows, qsizetype row) {
                                               if (byItem.contains(rows.id(row)))
                                                   names.insert(rows.id(row), rows.get<QString>(row, 0));
                                           });
    if (!read)
        return read.error();
    return names;
}

// Whether the period holds so large a share of all movements that a pass
// over the table beats looking each one up through the date index. Both
// counts come from indexes alone.
bool cogsPeriodIsWide(ModelContext& context, const FetchDescriptor<QBInventoryTransaction>& inPeriod)
{
    constexpr int kLookupsPerScannedRow = 10;
    FetchDescriptor<QBInventoryTransaction> datedOnly = inPeriod;
    datedOnly.liveOnly = false;
    const auto dated = context.fetchCount(datedOnly);
    const auto all = context.fetchCount(FetchDescriptor<QBInventoryTransaction>());
    return dated && all && qint64(dated.value()) * kLookupsPerScannedRow > all.value();
}

QList<COGSFigures::Group> cogsSortedGroups(const QHash<QString, COGSSums>& groups)
{
    QList<std::pair<QString, COGSFigures::Group>> keyed;
    keyed.reserve(groups.size());
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        keyed.append({it.key().normalized(QString::NormalizationForm_C), {it.key(), it->cost, it->revenue}});
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return compareText(a.first, b.first) < 0; });
    QList<COGSFigures::Group> sorted;
    sorted.reserve(keyed.size());
    for (auto& [composed, group] : keyed)
        sorted.append(std::move(group));
    return sorted;
}

}

Result<COGSFigures> COGSFigures::compute(ModelContext& context, const QDateTime& start, const QDateTime& end,
                                         GroupByOption groupBy)
{
    using Field = QBInventoryTransaction::Field;
    COGSFigures figures;
    auto inPeriod = FetchDescriptor<QBInventoryTransaction>::where(
        {{Field::TransactionDate, FieldCondition::Op::GreaterOrEqual, start},
         {Field::TransactionDate, FieldCondition::Op::LessOrEqual, end}});
    inPeriod.liveOnly = true;
    inPeriod.scanTable = cogsPeriodIsWide(context, inPeriod);
    QList<int> fields = {Field::TransactionTypeRaw, Field::TotalCost};
    if (groupBy == GroupByOption::Item)
        fields.append(Field::Item);
    else if (groupBy == GroupByOption::Day || groupBy == GroupByOption::Month)
        fields.append(Field::TransactionDate);

    const bool byDate = groupBy == GroupByOption::Day || groupBy == GroupByOption::Month;
    const COGSLocalDays days = byDate ? COGSLocalDays(start, end) : COGSLocalDays();
    std::vector<COGSSums> byDay(size_t(days.size()));
    std::unordered_map<qint64, COGSSums> byItem;
    COGSSums withoutItem;

    const auto read = context.streamValues(inPeriod, fields, [&](const ValueRows& rows, qsizetype row) {
        const InventoryTransactionType type =
            kInventoryTransactionTypes.fromRaw(rows.get<QString>(row, 0)).value_or(InventoryTransactionType::Adjustment);
        const Decimal total = rows.get<Decimal>(row, 1);
        TypeTotal& ofType = figures.types[size_t(type)];
        ++ofType.count;
        ofType.total += total;
        if (isCostType(type))
            figures.cogs += total;
        else if (type == InventoryTransactionType::Sale)
            figures.revenue += total;

        if (groupBy == GroupByOption::Item) {
            addToSums(rows.isAbsent(row, 2) ? withoutItem : byItem[rows.get<qint64>(row, 2)], type, total);
        } else if (byDate && !byDay.empty()) {
            addToSums(byDay[size_t(days.dayOf(rows.get<QDateTime>(row, 2).toMSecsSinceEpoch()))], type, total);
        }
    });
    if (!read)
        return read.error();

    QHash<QString, COGSSums> groups;
    switch (groupBy) {
    case GroupByOption::Item: {
        const auto names = cogsItemNames(context, byItem);
        if (!names)
            return names.error();
        const QString unknown = QStringLiteral("Unknown");
        if (withoutItem.seen)
            addToGroup(groups, unknown, withoutItem);
        for (const auto& [id, sums] : byItem)
            addToGroup(groups, names.value().value(id, unknown), sums);
        break;
    }
    case GroupByOption::Type:
        for (size_t t = 0; t < figures.types.size(); ++t) {
            const auto type = InventoryTransactionType(t);
            if (figures.types[t].count == 0)
                continue;
            COGSSums sums;
            addToSums(sums, type, figures.types[t].total);
            addToGroup(groups, InventoryTransactionTypes::displayName(type), sums);
        }
        break;
    case GroupByOption::Day:
    case GroupByOption::Month: {
        const QString pattern = groupBy == GroupByOption::Day ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM");
        for (qsizetype day = 0; day < days.size(); ++day) {
            if (byDay[size_t(day)].seen)
                addToGroup(groups, days.date(day).toString(pattern), byDay[size_t(day)]);
        }
        break;
    }
    }
    figures.groups = cogsSortedGroups(groups);
    return figures;
}

double COGSFigures::grossMargin() const
{
    return grossMargin(revenue, cogs);
}

double COGSFigures::grossMargin(const Decimal& revenue, const Decimal& cogs)
{
    if (revenue <= Decimal())
        return 0;
    const auto share = Decimal::divide(revenue - cogs, revenue);
    return share ? (*share * Decimal(100)).toDouble() : 0;
}

QString COGSFigures::marginText(double margin)
{
    return QString::asprintf("%.1f%%", margin);
}

QList<COGSChartEntry> COGSFigures::chartData() const
{
    QList<COGSChartEntry> entries;
    entries.reserve(groups.size() * 2);
    for (const Group& group : groups) {
        entries.append({QUuid::createUuid(), group.key, QStringLiteral("Cost"), group.cost.toDouble()});
        entries.append({QUuid::createUuid(), group.key, QStringLiteral("Revenue"), group.revenue.toDouble()});
    }
    return entries;
}

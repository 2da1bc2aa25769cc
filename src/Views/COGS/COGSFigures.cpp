#include "Views/COGS/COGSFigures.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/FieldCondition.h"
#include "Platform/Store/ModelContext.h"


#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

struct COGSSums {
    Decimal cost;
    Decimal revenue;
    bool seen = false;
    bool named = false;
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

// A group before sorting: groups of equal keys are merged once sorted.
struct COGSKeyedSums {
    QString key;
    COGSSums sums;
};

// The sums of each item's movements. Store ids are dense row numbers, so a
// vector indexed by id spares a million hash lookups over a year of
// movements; an id far beyond them falls back to the map.
class COGSItemSums {
public:
    COGSSums& at(qint64 id)
    {
        if (id < 0 || id >= kDenseIdLimit)
            return m_sparse[id];
        if (size_t(id) >= m_dense.size())
            m_dense.resize(size_t(id) + 1);
        return m_dense[size_t(id)];
    }
    COGSSums* find(qint64 id)
    {
        if (id >= 0 && size_t(id) < m_dense.size())
            return &m_dense[size_t(id)];
        const auto found = m_sparse.find(id);
        return found == m_sparse.end() ? nullptr : &found->second;
    }
    bool isEmpty() const { return m_dense.empty() && m_sparse.empty(); }
    template <typename Visit>
    void forEach(Visit visit)
    {
        for (COGSSums& sums : m_dense)
            visit(sums);
        for (auto& [id, sums] : m_sparse)
            visit(sums);
    }

private:
    static constexpr qint64 kDenseIdLimit = qint64(1) << 24;
    std::vector<COGSSums> m_dense;
    std::unordered_map<qint64, COGSSums> m_sparse;
};

// The local days the period's movements fall on, each found once from the
// first movement on it and then by its span of instants: the cost follows
// the movements read, never the length of the period (a period from 1752 to
// 9999 holds no more days than its movements name). A day's span runs from
// its local start to the next day's, so days shortened or lengthened by a
// change of offset keep every instant they hold.
class COGSDayBuckets {
public:
    COGSSums& at(qint64 msecs)
    {
        if (m_last && msecs >= m_last->start && msecs < m_last->end)
            return m_last->sums;
        auto after = m_days.upper_bound(msecs);
        if (after != m_days.begin()) {
            Day& day = std::prev(after)->second;
            if (msecs < day.end) {
                m_last = &day;
                return day.sums;
            }
        }
        const QDate date = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).date();
        const qint64 start = date.startOfDay().toMSecsSinceEpoch();
        Day& day = m_days[start];
        day = {start, date.addDays(1).startOfDay().toMSecsSinceEpoch(), date, {}};
        m_last = &day;
        return day.sums;
    }
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const auto& [start, day] : m_days)
            visit(day.date, day.sums);
    }

private:
    struct Day {
        qint64 start = 0;
        qint64 end = 0;
        QDate date;
        COGSSums sums;
    };
    // By the day's first instant; map nodes stay put, so m_last stays valid.
    std::map<qint64, Day> m_days;
    Day* m_last = nullptr;
};

// One group per item that has movements in the period, named by reading
// every item (deleted ones too, since a movement of a deleted item keeps its
// name) once; movements whose item is gone count as "Unknown".
Result<void> cogsNameItemGroups(ModelContext& context, COGSItemSums& byItem, std::vector<COGSKeyedSums>& groups)
{
    if (byItem.isEmpty())
        return {};
    const auto read = context.streamValues(FetchDescriptor<QBInventoryItem>(), {QBInventoryItem::Name},
                                           [&](const ValueRows& rows, qsizetype row) {
                                               COGSSums* sums = byItem.find(rows.id(row));
                                               if (!sums || !sums->seen || sums->named)
                                                   return;
                                               sums->named = true;
                                               groups.push_back({rows.get<QString>(row, 0), *sums});
                                           });
    if (!read)
        return read.error();
    byItem.forEach([&](const COGSSums& sums) {
        if (sums.seen && !sums.named)
            groups.push_back({QStringLiteral("Unknown"), sums});
    });
    return {};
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

// Composing only text that can change by it: below U+0300 every text is
// already composed, which spares a hundred thousand plain item names.
QString cogsComposed(const QString& key)
{
    const bool plain = std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() < 0x300; });
    return plain ? key : key.normalized(QString::NormalizationForm_C);
}

// By composed key in code-point order, canonically equal keys ("Öl" typed
// composed or decomposed) merged into one group, named by the first of them
// in code-point order as it was typed.
QList<COGSFigures::Group> cogsSortedGroups(std::vector<COGSKeyedSums> groups)
{
    struct Composed {
        QString composed;
        COGSKeyedSums* group;
    };
    std::vector<Composed> order;
    order.reserve(groups.size());
    for (COGSKeyedSums& group : groups)
        order.push_back({cogsComposed(group.key), &group});
    std::sort(order.begin(), order.end(), [](const Composed& a, const Composed& b) {
        const auto byComposed = compareText(a.composed, b.composed);
        return byComposed != 0 ? byComposed < 0 : compareText(a.group->key, b.group->key) < 0;
    });
    QList<COGSFigures::Group> sorted;
    sorted.reserve(qsizetype(order.size()));
    const QString* lastComposed = nullptr;
    for (const Composed& entry : order) {
        const COGSKeyedSums& group = *entry.group;
        if (lastComposed && *lastComposed == entry.composed) {
            sorted.last().cost += group.sums.cost;
            sorted.last().revenue += group.sums.revenue;
        } else {
            sorted.append({group.key, group.sums.cost, group.sums.revenue});
        }
        lastComposed = &entry.composed;
    }
    return sorted;
}

}

FetchDescriptor<QBInventoryTransaction> COGSFigures::periodMovements(ModelContext& context, const QDateTime& start,
                                                                    const QDateTime& end)
{
    using Field = QBInventoryTransaction::Field;
    auto inPeriod = FetchDescriptor<QBInventoryTransaction>::where(
        {{Field::TransactionDate, FieldCondition::Op::GreaterOrEqual, start},
         {Field::TransactionDate, FieldCondition::Op::LessOrEqual, end}});
    inPeriod.liveOnly = true;
    inPeriod.scanTable = cogsPeriodIsWide(context, inPeriod);
    return inPeriod;
}

Result<COGSFigures> COGSFigures::compute(ModelContext& context, const QDateTime& start, const QDateTime& end,
                                         GroupByOption groupBy)
{
    using Field = QBInventoryTransaction::Field;
    COGSFigures figures;
    const auto inPeriod = periodMovements(context, start, end);
    QList<int> fields = {Field::TransactionTypeRaw, Field::TotalCost};
    if (groupBy == GroupByOption::Item)
        fields.append(Field::Item);
    else if (groupBy == GroupByOption::Day || groupBy == GroupByOption::Month)
        fields.append(Field::TransactionDate);

    const bool byDate = groupBy == GroupByOption::Day || groupBy == GroupByOption::Month;
    COGSDayBuckets byDay;
    COGSItemSums byItem;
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
            addToSums(rows.isAbsent(row, 2) ? withoutItem : byItem.at(rows.get<qint64>(row, 2)), type, total);
        } else if (byDate) {
            addToSums(byDay.at(rows.get<QDateTime>(row, 2).toMSecsSinceEpoch()), type, total);
        }
    });
    if (!read)
        return read.error();

    std::vector<COGSKeyedSums> groups;
    switch (groupBy) {
    case GroupByOption::Item: {
        if (withoutItem.seen)
            groups.push_back({QStringLiteral("Unknown"), withoutItem});
        const auto named = cogsNameItemGroups(context, byItem, groups);
        if (!named)
            return named.error();
        break;
    }
    case GroupByOption::Type:
        for (size_t t = 0; t < figures.types.size(); ++t) {
            const auto type = InventoryTransactionType(t);
            if (figures.types[t].count == 0)
                continue;
            COGSSums sums;
            addToSums(sums, type, figures.types[t].total);
            groups.push_back({InventoryTransactionTypes::displayName(type), sums});
        }
        break;
    case GroupByOption::Day:
    case GroupByOption::Month: {
        const QString pattern = groupBy == GroupByOption::Day ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM");
        byDay.forEach([&](QDate date, const COGSSums& sums) { groups.push_back({date.toString(pattern), sums}); });
        break;
    }
    }
    figures.groups = cogsSortedGroups(std::move(groups));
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
    return LocaleFormatter::shared().percent(margin);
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

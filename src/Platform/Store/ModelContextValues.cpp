#include "Platform/Store/ModelContext.h"

#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <sqlite3.h>

namespace {

void appendRecordValues(ValueRows& rows, qint64 id, const PersistentModel& record, const QList<int>& columns)
{
    rows.appendRow(id);
    for (qsizetype c = 0; c < columns.size(); ++c)
        rows.appendValue(c, record.value(columns[c]));
}

// The fields to read: those asked for, then those of the conditions SQL
// cannot check and the sort keys, dropped again before the rows are handed out.
class ValueColumns {
public:
    explicit ValueColumns(QList<int> asked) : m_columns(std::move(asked)) {}

    qsizetype columnOf(int field)
    {
        qsizetype at = m_columns.indexOf(field);
        if (at < 0) {
            m_columns.append(field);
            at = m_columns.size() - 1;
        }
        return at;
    }
    const QList<int>& columns() const { return m_columns; }

private:
    QList<int> m_columns;
};

}

Result<bool> ModelContext::readValueRows(const EntityDescriptor& entity, const FieldConditions& conditions,
                                         const SortFields& sqlOrder, int limit, bool scanTable, ValueRows& rows,
                                         const std::function<void()>& added, std::optional<qint64> afterId)
{
    const auto inPage = [&afterId](qint64 id) { return !afterId || id > *afterId; };
    ValueColumns read(rows.fields());
    QList<std::pair<const FieldCondition*, qsizetype>> checkedHere;
    for (const FieldCondition& condition : conditions) {
        if (!RowStatements::runsInSql(entity, condition))
            checkedHere.append({&condition, read.columnOf(condition.field)});
    }
    if (read.columns().size() > rows.fields().size())
        rows = ValueRows(entity, read.columns());
    const QList<int>& columns = read.columns();

    // Records whose stored row may no longer say what they hold: they give
    // their values as they stand, in their row's place when it is read.
    struct Changed {
        PersistentModel* record;
        bool placed = false;
    };
    std::unordered_map<qint64, Changed> changed;
    for (PersistentModel* record : pendingChanges(entity)) {
        if (inPage(record->m_id))
            changed.emplace(record->m_id, Changed{record});
    }
    const auto matchesNow = [&](const PersistentModel& record) {
        return !record.isDeleted()
            && std::all_of(conditions.cbegin(), conditions.cend(), [&](const FieldCondition& condition) {
                   return condition.matches(record.value(condition.field));
               });
    };
    const auto keep = [&] {
        if (added)
            added();
    };

    RowCodec::TextReuse reuse;
    bool reordered = false;
    const auto take = [&](sqlite3_stmt* statement) {
        const qint64 id = sqlite3_column_int64(statement, 0);
        if (!changed.empty()) {
            if (auto it = changed.find(id); it != changed.end()) {
                it->second.placed = true;
                if (matchesNow(*it->second.record)) {
                    appendRecordValues(rows, id, *it->second.record, columns);
                    reordered = true;
                    keep();
                }
                return;
            }
        }
        rows.appendRow(id);
        for (qsizetype c = 0; c < columns.size(); ++c)
            RowCodec::readInto(statement, int(c) + 1, entity.field(columns[c]), rows, c, &reuse);
        for (const auto& [condition, column] : std::as_const(checkedHere)) {
            if (!condition->matches(rows.value(rows.size() - 1, column))) {
                rows.removeLastRow();
                return;
            }
        }
        keep();
    };
    const int sqlLimit = limit >= 0 ? limit + int(changed.size()) : -1;
    auto stored = m_container.rows().selectFields(entity, columns, conditions, sqlOrder, sqlLimit, scanTable, take,
                                                  afterId);
    if (!stored)
        return stored.error();

    // Then inserts, and changed records whose stored row did not qualify.
    for (const std::vector<PersistentModel*>* pending : {&m_inserted, &m_updated}) {
        for (PersistentModel* record : *pending) {
            if (&record->entity() != &entity || !inPage(record->m_id)
                || (pending == &m_updated && changed.at(record->m_id).placed) || !matchesNow(*record))
                continue;
            appendRecordValues(rows, record->m_id, *record, columns);
            reordered = true;
            keep();
        }
    }
    return reordered;
}

Result<ValueRows> ModelContext::fetchValueRows(const EntityDescriptor& entity, const ObjectFetch& fetch,
                                               QList<int> fields, std::optional<qint64> afterId)
{
    if (fetch.predicate || fetch.sortRecords) {
        ObjectFetch unlimited = fetch;
        if (afterId)
            unlimited.limit = -1;
        auto found = fetchObjects(entity, unlimited);
        if (!found)
            return found.error();
        QList<PersistentModel*> records = found.value();
        if (afterId) {
            records.removeIf([&](const PersistentModel* record) { return record->m_id <= *afterId; });
            std::sort(records.begin(), records.end(),
                      [](const PersistentModel* a, const PersistentModel* b) { return a->m_id < b->m_id; });
            if (fetch.limit >= 0 && records.size() > fetch.limit)
                records.resize(fetch.limit);
        }
        ValueRows rows(entity, fields);
        for (PersistentModel* record : std::as_const(records))
            appendRecordValues(rows, record->m_id, *record, fields);
        return rows;
    }

    const FieldConditions conditions = effectiveConditions(entity, fetch);
    const qsizetype asked = fields.size();
    ValueColumns read(std::move(fields));
    QList<std::pair<SortField, qsizetype>> keys;
    for (const SortField& key : fetch.sortFields)
        keys.append({key, read.columnOf(key.field)});

    const bool orderInSql = RowStatements::orderable(entity, fetch.sortFields);
    const bool limitInSql = fetch.limit >= 0 && orderInSql && allInSql(entity, conditions);
    ValueRows rows(entity, read.columns());
    const auto readRows = readValueRows(entity, conditions, orderInSql ? fetch.sortFields : SortFields(),
                                        limitInSql ? fetch.limit : -1, fetch.scanTable, rows, {}, afterId);
    if (!readRows)
        return readRows.error();

    // A page keeps to the store's order even where unsaved records joined it.
    const bool sortHere = (!keys.isEmpty() && (!orderInSql || readRows.value())) || (afterId && readRows.value());
    if (sortHere || (fetch.limit >= 0 && rows.size() > fetch.limit)) {
        std::vector<qsizetype> order(size_t(rows.size()));
        std::iota(order.begin(), order.end(), qsizetype(0));
        if (sortHere) {
            std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
                for (const auto& [key, column] : std::as_const(keys)) {
                    const std::partial_ordering by = compareStored(rows.value(a, column), rows.value(b, column));
                    if (by != 0)
                        return key.ascending ? by < 0 : by > 0;
                }
                return rows.id(a) < rows.id(b);
            });
        }
        if (fetch.limit >= 0 && qsizetype(order.size()) > fetch.limit)
            order.resize(size_t(fetch.limit));
        rows.keepRows(order);
    }
    rows.keepColumns(asked);
    return rows;
}

Result<void> ModelContext::streamValueRows(const EntityDescriptor& entity, const ObjectFetch& fetch,
                                           QList<int> fields, const ValueVisitor& visit)
{
    if (fetch.predicate || fetch.sortRecords || !fetch.sortFields.isEmpty() || fetch.limit >= 0) {
        auto all = fetchValueRows(entity, fetch, std::move(fields));
        if (!all)
            return all.error();
        for (qsizetype row = 0; row < all.value().size(); ++row)
            visit(all.value(), row);
        return {};
    }
    // One row at a time: each is handed on and taken out again, so the
    // columns keep their room and nothing grows with the number of rows.
    ValueRows rows(entity, std::move(fields));
    const auto read = readValueRows(entity, effectiveConditions(entity, fetch), {}, -1, fetch.scanTable, rows, [&] {
        visit(rows, rows.size() - 1);
        rows.removeLastRow();
    });
    if (!read)
        return read.error();
    return {};
}

Result<void> ModelContext::streamValueBlockRows(const EntityDescriptor& entity, const ObjectFetch& fetch,
                                                QList<int> fields, qsizetype blockRows, const ValueBlockTaker& take)
{
    if (fetch.predicate || fetch.sortRecords || !fetch.sortFields.isEmpty() || fetch.limit >= 0) {
        auto all = fetchValueRows(entity, fetch, std::move(fields));
        if (!all)
            return all.error();
        if (!all.value().isEmpty())
            take(std::move(all).value());
        return {};
    }
    // The rows may carry the columns of conditions checked here after those
    // asked for: each block starts with the same columns and hands on the
    // asked ones alone.
    const qsizetype asked = fields.size();
    ValueRows rows(entity, std::move(fields));
    rows.reserve(blockRows);
    const auto handOn = [&] {
        ValueRows block(entity, rows.fields());
        block.reserve(blockRows);
        std::swap(block, rows);
        block.keepColumns(asked);
        take(std::move(block));
    };
    const auto read = readValueRows(entity, effectiveConditions(entity, fetch), {}, -1, fetch.scanTable, rows, [&] {
        if (rows.size() >= blockRows)
            handOn();
    });
    if (!read)
        return read.error();
    if (!rows.isEmpty())
        handOn();
    return {};
}

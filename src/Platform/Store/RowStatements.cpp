/*
 * Turns an entity's descriptor into SQL, binds values and steps the statements that read, write
 * and number its rows. Reads join a select list, a WHERE text and an order, then run through run()
 * or stepRows(), which hand the live statement to a callback row by row. whereClause() collects
 * the conditions it wrote in the order of their parameters, so SQL text and binding have to change
 * together. Record select lists put the id in column 0 and the fields after it. Errors take their
 * text from the shared connection, so they are built before it is used again.
 */
#include "Platform/Store/RowStatements.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/FieldStorage.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StoreNames.h"

#include <sqlite3.h>

#include <algorithm>

using RowCodec::quoted;

namespace {

// Used for range conditions and for ORDER BY alike. As text "10" sorts before "9", so a decimal
// compared or sorted by SQLite would come out wrong.
bool orderableInSql(FieldKind kind)
{
    // Decimals and UUIDs are stored as text, whose order is not theirs.
    return kind != FieldKind::Decimal && kind != FieldKind::Uuid;
}

// Gives the operator to put between the column and its single parameter. The value matters only
// for Equal: "= NULL" is true for no row, so an absent value has to be looked for with IS.
QString sqlOperator(const FieldCondition& condition)
{
    switch (condition.op) {
    case FieldCondition::Op::Equal:
        // The same rows as IS for a present value, and the only form a link
        // index, which leaves out the records without a link, can serve.
        return isAbsent(condition.value) ? QStringLiteral("IS") : QStringLiteral("=");
    // Rows whose column is NULL differ from a present value and must be found. With <> the
    // comparison would give NULL for them and SQLite would drop them.
    case FieldCondition::Op::NotEqual:
        return QStringLiteral("IS NOT");
    case FieldCondition::Op::Less:
        return QStringLiteral("<");
    case FieldCondition::Op::LessOrEqual:
        return QStringLiteral("<=");
    case FieldCondition::Op::Greater:
        return QStringLiteral(">");
    case FieldCondition::Op::GreaterOrEqual:
        return QStringLiteral(">=");
    }
    // Reached only when op holds none of the enumerators above; it gives the function a result on
    // that path too.
    return QStringLiteral("IS");
}

// Equality can be left to SQLite for every kind, even those orderableInSql() refuses: decimals are
// stored in canonical form and UUIDs in upper case, so equal values have equal text.
bool isEquality(FieldCondition::Op op)
{
    return op == FieldCondition::Op::Equal || op == FieldCondition::Op::NotEqual;
}

}

// Column 0 is the id and field i is column i + 1, which whoever reads the rows relies on. A field
// loaded on access yields 1 or 0 for present or not, so its content is not read here. The text is
// cached under the descriptor's address: a descriptor must keep its address and its fields for as
// long as this object uses it.
const QString& RowStatements::selectList(const EntityDescriptor& entity)
{
    auto cached = m_selectLists.find(&entity);
    if (cached == m_selectLists.end()) {
        QString sql = QStringLiteral("SELECT ") + quoted(StoreNames::primaryKey());
        for (const FieldDescriptor& field : entity.fields()) {
            if (field.loadedOnAccess)
                sql += u", (" + quoted(field.name) + u" IS NOT NULL)";
            else
                sql += u", " + quoted(field.name);
        }
        cached = m_selectLists.insert(&entity, sql + u" FROM " + quoted(entity.name()));
    }
    return *cached;
}

// Parameter 1 is the id and field i is parameter i + 2, the order insert() and insertRows() bind
// in. All fields are named, loaded on access or not. Cached by descriptor address like the select
// list.
const QString& RowStatements::insertSql(const EntityDescriptor& entity)
{
    auto cached = m_inserts.find(&entity);
    if (cached == m_inserts.end()) {
        QString columns = quoted(StoreNames::primaryKey());
        QString marks = QStringLiteral("?");
        for (const FieldDescriptor& field : entity.fields()) {
            columns += u", " + quoted(field.name);
            marks += QStringLiteral(", ?");
        }
        cached = m_inserts.insert(&entity, u"INSERT INTO " + quoted(entity.name()) + u" (" + columns
                                               + u") VALUES (" + marks + u')');
    }
    return *cached;
}

// Extends the one-row text by repeating its last group. The last " (" is the one after VALUES,
// even if a table or column name contains those characters, because the marks that follow hold no
// bracket of their own. With two fields the group is " (?, ?, ?)", 10 characters, so three rows
// reserve 2 * 11 more, the 11th being the comma.
QString RowStatements::insertRowsSql(const EntityDescriptor& entity, qsizetype rows)
{
    const QString& one = insertSql(entity);
    const QStringView values = QStringView(one).sliced(one.lastIndexOf(u" ("));
    QString sql = one;
    sql.reserve(one.size() + (rows - 1) * (values.size() + 1));
    for (qsizetype row = 1; row < rows; ++row)
        sql += u',' + values;
    return sql;
}

Result<void> RowStatements::bindValue(sqlite3_stmt* statement, int index, const Value& value,
                                      const EntityDescriptor& entity)
{
    return checkBound(RowCodec::bind(statement, index, value), entity);
}

// Takes a result code instead of binding itself, so that bindValue() and the binder's bulk calls
// report failures alike. Call it right after the bind, as message and code are read from the
// connection and not from rc.
Result<void> RowStatements::checkBound(int rc, const EntityDescriptor& entity)
{
    if (rc == SQLITE_OK)
        return {};
    return Error{QStringLiteral("A value of %1 could not be stored: %2")
                     .arg(entity.name(), m_connection.lastError()),
                 m_connection.lastErrorCode()};
}

// Steps once. A returned row counts as success too, but a statement that yields rows is not run to
// its end here; those need stepRows().
Result<void> RowStatements::step(sqlite3_stmt* statement, const EntityDescriptor& entity)
{
    const int rc = m_connection.step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return {};
    return Error{QStringLiteral("Could not write %1: %2").arg(entity.name(), m_connection.lastError()),
                 m_connection.lastErrorCode()};
}

// For an UPDATE or DELETE by id, where no matching row has to be an error. SQLite counts a matched
// row as changed even if the new values equal the old ones, so 0 means that the id is not in the
// table. The count belongs to the connection's latest finished write, so nothing may run between
// the step and this check.
Result<void> RowStatements::stepChangingOneRow(sqlite3_stmt* statement, const EntityDescriptor& entity,
                                               qint64 id)
{
    if (auto stepped = step(statement, entity); !stepped)
        return stepped;
    if (sqlite3_changes64(m_connection.handle()) == 0) {
        return Error{QStringLiteral("%1/%2 was removed from the store by another program.")
                         .arg(entity.name())
                         .arg(id)};
    }
    return {};
}

// A condition that fails this test is left out of the WHERE text, so the read returns more rows
// than match. The caller has to test such conditions on the rows it gets.
bool RowStatements::runsInSql(const EntityDescriptor& entity, const FieldCondition& condition)
{
    return isEquality(condition.op) || orderableInSql(entity.field(condition.field).kind);
}

// To be asked before passing an order to select() or selectFields(), since orderClause() writes
// the keys without checking their kind. An empty order passes, leaving the order by id.
bool RowStatements::orderable(const EntityDescriptor& entity, const SortFields& order)
{
    return std::all_of(order.cbegin(), order.cend(), [&](const SortField& key) {
        return orderableInSql(entity.field(key.field).kind);
    });
}

// Each condition written adds one "?" and one entry to `bound`, in step, so entry i belongs to
// parameter i + 1. `bound` must be empty on entry, because its emptiness picks WHERE or AND. Of
// three conditions whose second is a Less on a decimal, the first and third are written and
// `bound` holds two. It points into `conditions`, which must therefore live until the values are
// bound.
QString RowStatements::whereClause(const EntityDescriptor& entity, const FieldConditions& conditions,
                                   QList<const FieldCondition*>& bound) const
{
    QString sql;
    for (const FieldCondition& condition : conditions) {
        if (!runsInSql(entity, condition))
            continue;
        sql += (bound.isEmpty() ? u" WHERE " : u" AND ") + quoted(entity.field(condition.field).name)
            + u' ' + sqlOperator(condition) + u" ?";
        bound.append(&condition);
    }
    return sql;
}

// Runs a read whose parameters are the bound conditions, then the id when
// it is not 0.
Result<void> RowStatements::run(const QString& sql, const EntityDescriptor& entity,
                                const QList<const FieldCondition*>& bound, qint64 id,
                                const std::function<void(sqlite3_stmt*)>& row)
{
    auto prepared = m_connection.prepare(sql);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    // SQLite numbers parameters from 1, hence i + 1.
    for (int i = 0; i < bound.size(); ++i) {
        if (auto ok = bindValue(statement, i + 1, bound.at(i)->value, entity); !ok)
            return ok;
    }
    // The text must end in a parameter for the id exactly when id is not 0. After two conditions
    // the id goes to parameter 3.
    if (id != 0)
        sqlite3_bind_int64(statement, int(bound.size()) + 1, id);
    return stepRows(statement, entity, row);
}

// The callback gets the statement itself, positioned on the row. It must take what it needs before
// returning and must not step or reset it, as the next step invalidates the column data. An error
// can follow rows already handed over, so a caller that collects rows must be ready to drop them.
Result<void> RowStatements::stepRows(sqlite3_stmt* statement, const EntityDescriptor& entity,
                                     const std::function<void(sqlite3_stmt*)>& row)
{
    int rc;
    while ((rc = m_connection.step(statement)) == SQLITE_ROW)
        row(statement);
    if (rc != SQLITE_DONE) {
        return Error{QStringLiteral("Could not read %1: %2").arg(entity.name(), m_connection.lastError()),
                     m_connection.lastErrorCode()};
    }
    return {};
}

Result<void> RowStatements::select(const EntityDescriptor& entity,
                                   const FieldConditions& conditions,
                                   const std::function<void(sqlite3_stmt*)>& row)
{
    QList<const FieldCondition*> bound;
    const QString sql = selectList(entity) + whereClause(entity, conditions, bound);
    return run(sql, entity, bound, 0, row);
}

// A negative limit means no limit. SQLite applies the limit before the caller can test conditions
// that whereClause() left out, so a limit gives the right rows only when all conditions pass
// runsInSql().
Result<void> RowStatements::select(const EntityDescriptor& entity,
                                   const FieldConditions& conditions, const SortFields& order,
                                   int limit, const std::function<void(sqlite3_stmt*)>& row)
{
    QList<const FieldCondition*> bound;
    const QString sql = selectList(entity) + whereClause(entity, conditions, bound) + orderClause(entity, order, limit);
    return run(sql, entity, bound, 0, row);
}

// The id comes last so that rows with equal keys have a fixed order, and a limit cuts at the same
// place each time. One descending key and a limit of 10 give "ORDER BY key DESC, id LIMIT 10"; an
// empty order gives plain id order. A limit of 0 is written out and returns no rows.
QString RowStatements::orderClause(const EntityDescriptor& entity, const SortFields& order, int limit)
{
    QString sql = QStringLiteral(" ORDER BY ");
    for (const SortField& key : order)
        sql += quoted(entity.field(key.field).name) + (key.ascending ? u" ASC, " : u" DESC, ");
    sql += quoted(StoreNames::primaryKey());
    // The limit is part of the text so that each shape keeps one prepared statement.
    if (limit >= 0)
        sql += u" LIMIT " + QString::number(limit);
    return sql;
}

Result<void> RowStatements::selectFields(const EntityDescriptor& entity, const QList<int>& fields,
                                         const FieldConditions& conditions, const SortFields& order, int limit,
                                         bool scanTable, const std::function<void(sqlite3_stmt*)>& row,
                                         std::optional<qint64> afterId)
{
    QString sql = fieldSelectList(entity, fields);
    // SQLite's grammar wants this straight after the table name, so it is added before the WHERE
    // text. It keeps the planner off the table's indexes, while a search by rowid stays possible.
    if (scanTable)
        sql += u" NOT INDEXED";
    QList<const FieldCondition*> bound;
    sql += whereClause(entity, conditions, bound);
    // The id is bound after the conditions; store ids start at 1, so 0 needs no clause.
    const qint64 above = afterId.value_or(0);
    // run() takes this id as its last argument and binds it after the conditions, which is why the
    // clause has to be the last one in the WHERE text.
    if (above != 0)
        sql += (bound.isEmpty() ? u" WHERE " : u" AND ") + quoted(StoreNames::primaryKey()) + u" > ?";
    // An afterId of 0 adds no clause but still asks for id order, so the first page ends at an id
    // the next call can go on from. That works only with an empty `order`: under other keys the
    // last row's id need not be the highest one read.
    if (!order.isEmpty() || limit >= 0 || afterId)
        sql += orderClause(entity, order, limit);
    return run(sql, entity, bound, above, row);
}

// Reads the ids above afterId up to and including lastId. Ranges that share a bound, such as 0 to
// 100 and 100 to 200, therefore neither overlap nor leave a gap.
Result<void> RowStatements::selectFieldsInIdRange(const EntityDescriptor& entity, const QList<int>& fields,
                                                  qint64 afterId, qint64 lastId,
                                                  const std::function<void(sqlite3_stmt*)>& row)
{
    const QString id = quoted(StoreNames::primaryKey());
    auto prepared = m_connection.prepare(fieldSelectList(entity, fields) + u" WHERE " + id + u" > ? AND " + id
                                         + u" <= ? ORDER BY " + id);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, afterId);
    sqlite3_bind_int64(statement, 2, lastId);
    return stepRows(statement, entity, row);
}

// Finds the id of the row that lies `rows` rows after afterId, skipping rows - 1 of them. With ids
// 3, 5 and 9, afterId 3 and rows 2 give 9, and selectFieldsInIdRange() from 3 to 9 then reads
// exactly two rows. With rows 3 nothing is that far on and the result is empty, which is no error.
// `rows` has to be at least 1.
Result<std::optional<qint64>> RowStatements::idAfterRows(const EntityDescriptor& entity, qint64 afterId,
                                                         qint64 rows)
{
    const QString id = quoted(StoreNames::primaryKey());
    auto prepared = m_connection.prepare(u"SELECT " + id + u" FROM " + quoted(entity.name()) + u" WHERE " + id
                                         + u" > ? ORDER BY " + id + u" LIMIT 1 OFFSET ?");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, afterId);
    sqlite3_bind_int64(statement, 2, rows - 1);
    std::optional<qint64> found;
    auto read = stepRows(statement, entity, [&found](sqlite3_stmt* row) { found = sqlite3_column_int64(row, 0); });
    if (!read)
        return read.error();
    return found;
}

// Counts by the conditions that run in SQL; one that whereClause() leaves out makes the count too
// high, so check runsInSql() first.
Result<qint64> RowStatements::count(const EntityDescriptor& entity, const FieldConditions& conditions)
{
    QList<const FieldCondition*> bound;
    const QString sql = u"SELECT count(*) FROM " + quoted(entity.name())
        + whereClause(entity, conditions, bound);
    qint64 counted = 0;
    auto read = run(sql, entity, bound, 0, [&](sqlite3_stmt* row) { counted = sqlite3_column_int64(row, 0); });
    if (!read)
        return read.error();
    return counted;
}

// LIMIT 1 lets SQLite stop at the first row instead of counting the table. The callback ignores
// the row, as its arrival is the answer.
Result<bool> RowStatements::hasRows(const EntityDescriptor& entity)
{
    bool found = false;
    auto read = run(u"SELECT 1 FROM " + quoted(entity.name()) + u" LIMIT 1", entity, {}, 0,
                    [&found](sqlite3_stmt*) { found = true; });
    if (!read)
        return read.error();
    return found;
}

// Tests a stored row without loading it. The id's clause comes after the conditions because run()
// binds the id last, and id must not be 0, which run() takes as "no id to bind". A condition that
// cannot run in SQL has no say in the answer.
Result<bool> RowStatements::rowMatches(const EntityDescriptor& entity, qint64 id,
                                       const FieldConditions& conditions)
{
    QList<const FieldCondition*> bound;
    QString sql = u"SELECT 1 FROM " + quoted(entity.name()) + whereClause(entity, conditions, bound);
    sql += (bound.isEmpty() ? u" WHERE " : u" AND ") + quoted(StoreNames::primaryKey()) + u" = ?";
    bool found = false;
    auto read = run(sql, entity, bound, id, [&](sqlite3_stmt*) { found = true; });
    if (!read)
        return read.error();
    return found;
}

// An id that is not stored is a success without a call of `row`, so the caller has to notice that
// the callback never ran. The id is the primary key, so one step is enough.
Result<void> RowStatements::selectById(const EntityDescriptor& entity, qint64 id,
                                       const std::function<void(sqlite3_stmt*)>& row)
{
    auto prepared = m_connection.prepare(selectList(entity) + u" WHERE "
                                         + quoted(StoreNames::primaryKey()) + u" = ?");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    if (auto ok = bindValue(statement, 1, id, entity); !ok)
        return ok;
    const int rc = m_connection.step(statement);
    if (rc == SQLITE_ROW)
        row(statement);
    else if (rc != SQLITE_DONE)
        return Error{QStringLiteral("Could not read %1: %2").arg(entity.name(), m_connection.lastError()),
                     m_connection.lastErrorCode()};
    return {};
}

// The field at position k of `fields` is column k + 1, whatever its index in the entity. Unlike
// selectList(), this selects the content of a field loaded on access, not whether it is present.
QString RowStatements::fieldSelectList(const EntityDescriptor& entity, const QList<int>& fields)
{
    QString sql = QStringLiteral("SELECT ") + quoted(StoreNames::primaryKey());
    for (int field : fields)
        sql += u", " + quoted(entity.field(field).name);
    return sql + u" FROM " + quoted(entity.name());
}

Result<void> RowStatements::selectByIds(const EntityDescriptor& entity, std::span<const qint64> ids,
                                        const std::function<void(sqlite3_stmt*)>& row)
{
    return selectListByIds(entity, selectList(entity), ids, row);
}

Result<void> RowStatements::selectFieldsByIds(const EntityDescriptor& entity, const QList<int>& fields,
                                              std::span<const qint64> ids,
                                              const std::function<void(sqlite3_stmt*)>& row)
{
    return selectListByIds(entity, fieldSelectList(entity, fields), ids, row);
}

// Reads the ids in runs of kIdsPerSelect with one statement. Rows come in SQLite's order, not that
// of `ids`, and an id that is not stored gives no row, so callers must match rows by column 0. An
// id given twice is read once within a run but again in another run.
Result<void> RowStatements::selectListByIds(const EntityDescriptor& entity, const QString& select,
                                            std::span<const qint64> ids,
                                            const std::function<void(sqlite3_stmt*)>& row)
{
    if (ids.empty())
        return {};
    // One text for every call: a short last run repeats its last id, which
    // the IN list reads once.
    QString sql = select + u" WHERE " + quoted(StoreNames::primaryKey()) + u" IN (?";
    sql += QStringLiteral(",?").repeated(kIdsPerSelect - 1) + u')';
    auto prepared = m_connection.prepare(sql);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    for (size_t first = 0; first < ids.size(); first += size_t(kIdsPerSelect)) {
        const size_t end = std::min(ids.size(), first + size_t(kIdsPerSelect));
        // end - 1 is the run's last real id, and the min() repeats it in the parameters left over.
        // With four per select, the ids 7, 8 and 9 are bound as 7, 8, 9, 9.
        for (qsizetype i = 0; i < kIdsPerSelect; ++i)
            sqlite3_bind_int64(statement, int(i) + 1, ids[std::min(first + size_t(i), end - 1)]);
        if (auto read = stepRows(statement, entity, row); !read)
            return read;
        // SQLite refuses to bind to a statement that has been stepped and not reset, so without
        // this the next run could not set its ids.
        sqlite3_reset(statement);
    }
    return {};
}

// The statement's handle is kept per entity, so repeated inserts need not prepare the text again.
// The binder leaves texts and bytes in place, so `values` must stay unchanged until the step is
// done.
Result<void> RowStatements::insert(const EntityDescriptor& entity, qint64 id,
                                   const FieldStorage& values)
{
    auto prepared = m_connection.prepare(insertSql(entity), m_insertStatements[&entity]);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, id);
    if (auto ok = checkBound(m_binder.bind(statement, 2, values), entity); !ok)
        return ok;
    return step(statement, entity);
}

// Writes all rows with one statement, so they are stored together or not at all. There must be at
// least one row, ids[i] belongs to rows[i], and the parameters of all rows together must stay
// within SQLite's limit for one statement.
Result<void> RowStatements::insertRows(const EntityDescriptor& entity, std::span<const qint64> ids,
                                       std::span<const FieldStorage* const> rows)
{
    Q_ASSERT(ids.size() == rows.size());
    const qsizetype count = qsizetype(rows.size());
    // The number of rows is part of the key because it changes the SQL text; each size keeps a
    // statement of its own.
    SqliteConnection::CachedHandle& cached = m_insertRowsStatements[{&entity, count}];
    // Its text is only made when the statement is not at hand.
    const bool atHand = cached && !cached->inUse;
    auto prepared = m_connection.prepare(atHand ? QString() : insertRowsSql(entity, count), cached);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    // One id and the fields make up a row's parameters. With three fields the stride is 4: the
    // third row has its id at 2 * 4 + 1 = 9 and its fields at 10 to 12, which matches bindRows()
    // starting at 2.
    const int stride = entity.fieldCount() + 1;
    for (qsizetype row = 0; row < count; ++row)
        sqlite3_bind_int64(statement, int(row) * stride + 1, ids[size_t(row)]);
    if (auto ok = checkBound(m_binder.bindRows(statement, 2, stride, rows), entity); !ok)
        return ok;
    return step(statement, entity);
}

// Fetches a single column, such as one that was left unloaded by selectList(). If no row has this
// id the result is a default Value and not an error.
Result<Value> RowStatements::readField(const EntityDescriptor& entity, qint64 id, int field)
{
    const FieldDescriptor& descriptor = entity.field(field);
    auto prepared = m_connection.prepare(u"SELECT " + quoted(descriptor.name) + u" FROM "
                                         + quoted(entity.name()) + u" WHERE "
                                         + quoted(StoreNames::primaryKey()) + u" = ?");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, id);
    const int rc = m_connection.step(statement);
    if (rc == SQLITE_ROW)
        return RowCodec::read(statement, 0, descriptor);
    if (rc == SQLITE_DONE)
        return Value();
    return Error{QStringLiteral("Could not read %1: %2").arg(entity.name(), m_connection.lastError())};
}

// Writes just the listed fields. They take parameters 1 to n in list order and the id takes n + 1,
// so with two fields it is the third. `fields` must not be empty, since SET without an assignment
// is no valid SQL. A row that is gone is reported by stepChangingOneRow().
Result<void> RowStatements::update(const EntityDescriptor& entity, qint64 id,
                                   const FieldStorage& values, const QList<int>& fields)
{
    QString assignments;
    for (int field : fields)
        assignments += (assignments.isEmpty() ? u"" : u", ") + quoted(entity.field(field).name)
            + u" = ?";
    auto prepared = m_connection.prepare(u"UPDATE " + quoted(entity.name()) + u" SET "
                                         + assignments + u" WHERE "
                                         + quoted(StoreNames::primaryKey()) + u" = ?");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    const std::span<const int> bound(fields.constData(), size_t(fields.size()));
    if (auto ok = checkBound(m_binder.bind(statement, 1, values, bound), entity); !ok)
        return ok;
    sqlite3_bind_int64(statement, int(fields.size()) + 1, id);
    return stepChangingOneRow(statement, entity, id);
}

Result<void> RowStatements::remove(const EntityDescriptor& entity, qint64 id)
{
    auto prepared = m_connection.prepare(u"DELETE FROM " + quoted(entity.name()) + u" WHERE "
                                         + quoted(StoreNames::primaryKey()) + u" = ?");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    if (auto ok = bindValue(statement, 1, id, entity); !ok)
        return ok;
    return stepChangingOneRow(statement, entity, id);
}

// RETURNING reports the ids from the DELETE itself. SQLite makes all the deletions in the first
// step, before it returns a row, so `removed` runs when the rows are already gone from the table.
Result<void> RowStatements::removeAll(const EntityDescriptor& entity, const std::function<void(qint64 id)>& removed)
{
    auto prepared = m_connection.prepare(u"DELETE FROM " + quoted(entity.name()) + u" RETURNING "
                                         + quoted(StoreNames::primaryKey()));
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    int rc;
    while ((rc = m_connection.step(statement)) == SQLITE_ROW)
        removed(sqlite3_column_int64(statement, 0));
    if (rc != SQLITE_DONE) {
        return Error{QStringLiteral("Could not write %1: %2").arg(entity.name(), m_connection.lastError()),
                     m_connection.lastErrorCode()};
    }
    return {};
}

// Reads the ids first and then deletes without WHERE or RETURNING, which lets SQLite clear a table
// without triggers in one go instead of row by row. Foreign keys are off meanwhile, so no delete
// rule runs: links from other tables must have been dealt with before. `removed` is called before
// the DELETE, so after an error the ids it got must not be taken as deleted.
Result<void> RowStatements::removeAllUnlinked(const EntityDescriptor& entity,
                                              const std::function<void(qint64 id)>& removed)
{
    auto read = run(u"SELECT " + quoted(StoreNames::primaryKey()) + u" FROM " + quoted(entity.name()), entity, {}, 0,
                    [&removed](sqlite3_stmt* row) { removed(sqlite3_column_int64(row, 0)); });
    if (!read)
        return read;
    // Links of the table to itself go with all of its rows.
    m_connection.setForeignKeysEnforced(false);
    auto cleared = m_connection.execute(u"DELETE FROM " + quoted(entity.name()));
    // Switched back on before the result is looked at, so that a failed DELETE does not leave the
    // connection without enforcement.
    m_connection.setForeignKeysEnforced(true);
    if (!cleared)
        return Error{QStringLiteral("Could not write %1: %2").arg(entity.name(), cleared.error().message),
                     cleared.error().code};
    return {};
}

// Must run while the target's rows are still stored, because the subquery reads their ids. The
// unary plus keeps SQLite from using an index for the IN term, which leaves the link's index to
// the IS NOT NULL term.
Result<void> RowStatements::followDeleteRuleOfWholeTable(const EntityDescriptor& target,
                                                         const EntityDescriptor& source, int linkField,
                                                         DeleteRule rule)
{
    const QString link = quoted(source.field(linkField).name);
    // Only links to a stored row: the rule never reaches a link that names
    // none. The rows are found through the link's index, when it has one,
    // rather than by looking every removed row up in it.
    const QString linking = u" WHERE " + link + u" IS NOT NULL AND +" + link + u" IN (SELECT "
        + quoted(StoreNames::primaryKey()) + u" FROM " + quoted(target.name()) + u')';
    // Every rule other than Cascade clears the link, so a rule that should forbid the removal has
    // to be handled before this is called.
    const QString sql = rule == DeleteRule::Cascade
        ? QString(u"DELETE FROM " + quoted(source.name()) + linking)
        : QString(u"UPDATE " + quoted(source.name()) + u" SET " + link + u" = NULL" + linking);
    if (auto followed = m_connection.execute(sql); !followed)
        return Error{QStringLiteral("Could not write %1: %2").arg(source.name(), followed.error().message),
                     followed.error().code};
    return {};
}

// Returns 0 when nothing matches, which is no valid id as store ids start at 1. IS lets an absent
// value find a row whose column is NULL. If several rows match, which one is returned is up to
// SQLite.
Result<qint64> RowStatements::findId(const EntityDescriptor& entity, int field, const Value& value)
{
    auto prepared = m_connection.prepare(u"SELECT " + quoted(StoreNames::primaryKey()) + u" FROM "
                                         + quoted(entity.name()) + u" WHERE "
                                         + quoted(entity.field(field).name) + u" IS ? LIMIT 1");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    if (auto ok = bindValue(statement, 1, value, entity); !ok)
        return ok.error();
    const int rc = m_connection.step(statement);
    if (rc == SQLITE_ROW)
        return qint64(sqlite3_column_int64(statement, 0));
    if (rc == SQLITE_DONE)
        return qint64(0);
    return Error{QStringLiteral("Could not read %1: %2").arg(entity.name(), m_connection.lastError()),
                 m_connection.lastErrorCode()};
}

// sqlite_sequence remembers ids whose rows have since been deleted, and the table's own maximum
// covers a missing or lower entry: a sequence at 12 and a highest row of 9 give 12. Each part
// falls back to 0 because SQLite's max() of several arguments is NULL as soon as one of them is. A
// table never used gives 0.
Result<qint64> RowStatements::highestUsedId(const EntityDescriptor& entity)
{
    auto prepared = m_connection.prepare(
        u"SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
        u"coalesce((SELECT max(" + quoted(StoreNames::primaryKey()) + u") FROM "
        + quoted(entity.name()) + u"), 0))");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    if (auto ok = bindValue(statement, 1, entity.name(), entity); !ok)
        return ok.error();
    if (m_connection.step(statement) != SQLITE_ROW)
        return Error{QStringLiteral("Could not read %1: %2").arg(entity.name(), m_connection.lastError()),
                     m_connection.lastErrorCode()};
    return qint64(sqlite3_column_int64(statement, 0));
}

// Updates first and inserts only if no entry was there, as sqlite_sequence has no unique key on
// the name that an upsert could use. The entry is set to `id` even if it was higher, so pass no
// less than highestUsedId() if used ids must not return.
Result<void> RowStatements::recordUsedIds(const EntityDescriptor& entity, qint64 id)
{
    auto update = m_connection.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"));
    if (!update)
        return update.error();
    if (auto ok = bindValue(update.value().get(), 1, id, entity); !ok)
        return ok;
    if (auto ok = bindValue(update.value().get(), 2, entity.name(), entity); !ok)
        return ok;
    if (auto stepped = step(update.value().get(), entity); !stepped)
        return stepped;
    if (sqlite3_changes64(m_connection.handle()) > 0)
        return {};
    auto insert = m_connection.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
    if (!insert)
        return insert.error();
    if (auto ok = bindValue(insert.value().get(), 1, entity.name(), entity); !ok)
        return ok;
    if (auto ok = bindValue(insert.value().get(), 2, id, entity); !ok)
        return ok;
    return step(insert.value().get(), entity);
}

// Takes one more than the larger of the highest stored number and the last one handed out: 7 in
// the table and 9 recorded give 10, and 10 is recorded. The record keeps the number of a deleted
// row from coming back. The cast is needed because the record is text, which SQLite's max() ranks
// above any number. Reading and recording are two statements, so they need a transaction around
// them if another connection may take numbers too.
Result<qint64> RowStatements::takeNextNumber(const EntityDescriptor& entity, int field)
{
    const QString metadata = quoted(StoreNames::metadataTable());
    const QString key = StoreNames::numberedFieldKey(entity.name(), entity.field(field).name);
    auto read = m_connection.prepare(u"SELECT max(coalesce((SELECT max(" + quoted(entity.field(field).name)
                                     + u") FROM " + quoted(entity.name()) + u"), 0), "
                                     + u"coalesce((SELECT CAST(\"value\" AS INTEGER) FROM " + metadata
                                     + u" WHERE \"key\" = ?), 0)) + 1");
    if (!read)
        return read.error();
    if (auto ok = bindValue(read.value().get(), 1, key, entity); !ok)
        return ok.error();
    if (m_connection.step(read.value().get()) != SQLITE_ROW)
        return Error{QStringLiteral("Could not read %1: %2").arg(entity.name(), m_connection.lastError()),
                     m_connection.lastErrorCode()};
    const qint64 next = sqlite3_column_int64(read.value().get(), 0);
    // Replaces the entry if the key is already there, which relies on "key" being unique in the
    // metadata table.
    auto write = m_connection.prepare(u"INSERT INTO " + metadata + u" (\"key\", \"value\") VALUES (?, ?) "
                                      + u"ON CONFLICT(\"key\") DO UPDATE SET \"value\" = excluded.\"value\"");
    if (!write)
        return write.error();
    if (auto ok = bindValue(write.value().get(), 1, key, entity); !ok)
        return ok.error();
    if (auto ok = bindValue(write.value().get(), 2, QString::number(next), entity); !ok)
        return ok.error();
    if (auto stepped = step(write.value().get(), entity); !stepped)
        return stepped.error();
    return next;
}

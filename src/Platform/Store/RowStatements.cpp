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

bool orderableInSql(FieldKind kind)
{
    // Decimals and UUIDs are stored as text, whose order is not theirs.
    return kind != FieldKind::Decimal && kind != FieldKind::Uuid;
}

QString sqlOperator(FieldCondition::Op op)
{
    switch (op) {
    case FieldCondition::Op::Equal:
        return QStringLiteral("IS");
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
    return QStringLiteral("IS");
}

bool isEquality(FieldCondition::Op op)
{
    return op == FieldCondition::Op::Equal || op == FieldCondition::Op::NotEqual;
}

}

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

Result<void> RowStatements::step(sqlite3_stmt* statement, const EntityDescriptor& entity)
{
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return {};
    return Error{QStringLiteral("Could not write %1: %2")
                     .arg(entity.name(), m_connection.lastError())};
}

bool RowStatements::filtersInSql(const EntityDescriptor& entity, const FieldCondition& condition)
{
    return isEquality(condition.op) || orderableInSql(entity.field(condition.field).kind);
}

bool RowStatements::orderable(const EntityDescriptor& entity, const SortFields& order)
{
    return std::all_of(order.cbegin(), order.cend(), [&](const SortField& key) {
        return orderableInSql(entity.field(key.field).kind);
    });
}

QString RowStatements::whereClause(const EntityDescriptor& entity, const FieldConditions& conditions,
                                   QList<const FieldCondition*>& bound) const
{
    QString sql;
    for (const FieldCondition& condition : conditions) {
        if (!filtersInSql(entity, condition))
            continue;
        sql += (bound.isEmpty() ? u" WHERE " : u" AND ") + quoted(entity.field(condition.field).name)
            + u' ' + sqlOperator(condition.op) + u" ?";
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
    for (int i = 0; i < bound.size(); ++i)
        RowCodec::bind(statement, i + 1, bound.at(i)->value);
    if (id != 0)
        sqlite3_bind_int64(statement, int(bound.size()) + 1, id);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        row(statement);
    if (rc != SQLITE_DONE) {
        return Error{QStringLiteral("Could not read %1: %2")
                         .arg(entity.name(), m_connection.lastError())};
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

Result<void> RowStatements::select(const EntityDescriptor& entity,
                                   const FieldConditions& conditions, const SortFields& order,
                                   int limit, const std::function<void(sqlite3_stmt*)>& row)
{
    QList<const FieldCondition*> bound;
    QString sql = selectList(entity) + whereClause(entity, conditions, bound) + u" ORDER BY ";
    for (const SortField& key : order)
        sql += quoted(entity.field(key.field).name) + (key.ascending ? u" ASC, " : u" DESC, ");
    sql += quoted(StoreNames::primaryKey());
    // The limit is part of the text so that each shape keeps one prepared statement.
    if (limit >= 0)
        sql += u" LIMIT " + QString::number(limit);
    return run(sql, entity, bound, 0, row);
}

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

Result<void> RowStatements::selectById(const EntityDescriptor& entity, qint64 id,
                                       const std::function<void(sqlite3_stmt*)>& row)
{
    auto prepared = m_connection.prepare(selectList(entity) + u" WHERE "
                                         + quoted(StoreNames::primaryKey()) + u" = ?");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, id);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        row(statement);
    else if (rc != SQLITE_DONE)
        return Error{QStringLiteral("Could not read %1: %2")
                         .arg(entity.name(), m_connection.lastError())};
    return {};
}

Result<void> RowStatements::insert(const EntityDescriptor& entity, qint64 id,
                                   const FieldStorage& values)
{
    auto prepared = m_connection.prepare(insertSql(entity));
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, id);
    for (int i = 0; i < entity.fieldCount(); ++i)
        RowCodec::bindField(statement, i + 2, values, i);
    return step(statement, entity);
}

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
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return RowCodec::read(statement, 0, descriptor);
    if (rc == SQLITE_DONE)
        return Value();
    return Error{QStringLiteral("Could not read %1: %2").arg(entity.name(), m_connection.lastError())};
}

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
    int index = 1;
    for (int field : fields)
        RowCodec::bindField(statement, index++, values, field);
    sqlite3_bind_int64(statement, index, id);
    return step(statement, entity);
}

Result<void> RowStatements::remove(const EntityDescriptor& entity, qint64 id)
{
    auto prepared = m_connection.prepare(u"DELETE FROM " + quoted(entity.name()) + u" WHERE "
                                         + quoted(StoreNames::primaryKey()) + u" = ?");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, id);
    return step(statement, entity);
}

Result<qint64> RowStatements::findId(const EntityDescriptor& entity, int field, const Value& value)
{
    auto prepared = m_connection.prepare(u"SELECT " + quoted(StoreNames::primaryKey()) + u" FROM "
                                         + quoted(entity.name()) + u" WHERE "
                                         + quoted(entity.field(field).name) + u" IS ? LIMIT 1");
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    RowCodec::bind(statement, 1, value);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return qint64(sqlite3_column_int64(statement, 0));
    if (rc == SQLITE_DONE)
        return qint64(0);
    return Error{QStringLiteral("Could not read %1: %2")
                     .arg(entity.name(), m_connection.lastError())};
}

#include "Platform/Store/RowStatements.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StoreNames.h"

#include <sqlite3.h>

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
        for (const FieldDescriptor& field : entity.fields())
            sql += u", " + quoted(field.name);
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

Result<void> RowStatements::select(const EntityDescriptor& entity,
                                   const FieldConditions& conditions,
                                   const std::function<void(sqlite3_stmt*)>& row)
{
    QString sql = selectList(entity);
    QList<const FieldCondition*> bound;
    for (const FieldCondition& condition : conditions) {
        const FieldDescriptor& field = entity.field(condition.field);
        if (!isEquality(condition.op) && !orderableInSql(field.kind))
            continue;
        sql += (bound.isEmpty() ? u" WHERE " : u" AND ") + quoted(field.name) + u' '
            + sqlOperator(condition.op) + u" ?";
        bound.append(&condition);
    }
    auto prepared = m_connection.prepare(sql);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    for (int i = 0; i < bound.size(); ++i)
        RowCodec::bind(statement, i + 1, bound.at(i)->value);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        row(statement);
    if (rc != SQLITE_DONE) {
        return Error{QStringLiteral("Could not read %1: %2")
                         .arg(entity.name(), m_connection.lastError())};
    }
    return {};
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
                                   const std::vector<Value>& values)
{
    auto prepared = m_connection.prepare(insertSql(entity));
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    sqlite3_bind_int64(statement, 1, id);
    for (size_t i = 0; i < values.size(); ++i)
        RowCodec::bind(statement, int(i) + 2, values[i]);
    return step(statement, entity);
}

Result<void> RowStatements::update(const EntityDescriptor& entity, qint64 id,
                                   const std::vector<Value>& values, const QList<int>& fields)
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
        RowCodec::bind(statement, index++, values[size_t(field)]);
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

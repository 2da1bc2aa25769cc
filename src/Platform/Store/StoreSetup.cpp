#include "Platform/Store/StoreSetup.h"

#include "Platform/Store/FieldValues.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/Schema.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StoreNames.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

using RowCodec::quoted;

namespace {

struct ColumnChange {
    const EntityDescriptor* entity = nullptr;
    int field = -1;
    QString renameFrom;
};

struct Plan {
    QList<const EntityDescriptor*> tablesToCreate;
    QList<ColumnChange> renames;
    QList<ColumnChange> additions;
};

Result<QStringList> readStrings(SqliteConnection& connection, const QString& sql, int column)
{
    auto prepared = connection.prepare(sql);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    QStringList result;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        result.append(QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
    }
    if (rc != SQLITE_DONE)
        return Error{connection.lastError()};
    return result;
}

Result<void> checkVersion(SqliteConnection& connection, const Schema& schema)
{
    auto prepared = connection.prepare(u"SELECT \"value\" FROM " + quoted(StoreNames::metadataTable())
                                       + u" WHERE \"key\" = ?");
    if (!prepared)
        return Error{QStringLiteral("The store's version record is damaged: %1")
                         .arg(prepared.error().message)};
    sqlite3_stmt* statement = prepared.value().get();
    RowCodec::bind(statement, 1, StoreNames::schemaVersionKey());
    if (sqlite3_step(statement) != SQLITE_ROW)
        return Error{QStringLiteral("The store has no schema version.")};
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    const auto version = SchemaVersion::parse(text);
    if (!version)
        return Error{QStringLiteral("The store's schema version \"%1\" cannot be read.").arg(text)};
    if (*version > schema.version()) {
        return Error{QStringLiteral("The store was written by a newer version of Quenbridge "
                                    "(schema %1; this version reads up to %2).")
                         .arg(version->text(), schema.version().text())};
    }
    return {};
}

Result<void> planTable(SqliteConnection& connection, const EntityDescriptor& entity, Plan& plan)
{
    auto columns = readStrings(connection, u"PRAGMA table_info(" + quoted(entity.name()) + u')', 1);
    if (!columns)
        return columns.error();
    const QSet<QString> present(columns.value().cbegin(), columns.value().cend());
    if (!present.contains(StoreNames::primaryKey())) {
        return Error{QStringLiteral("The table %1 was not written by Quenbridge.").arg(entity.name())};
    }
    for (int i = 0; i < entity.fieldCount(); ++i) {
        const FieldDescriptor& field = entity.field(i);
        if (present.contains(field.name))
            continue;
        if (!field.earlierName.isEmpty() && present.contains(field.earlierName)) {
            plan.renames.append({&entity, i, field.earlierName});
        } else if (field.optional || field.initial.kind != FieldDefault::Kind::None) {
            plan.additions.append({&entity, i, {}});
        } else {
            return Error{QStringLiteral("The store lacks the column %1.%2, which has no default.")
                             .arg(entity.name(), field.name)};
        }
    }
    return {};
}

Result<Plan> makePlan(SqliteConnection& connection, const Schema& schema)
{
    // The first read of the file: a file that is not a database fails here.
    auto tables = readStrings(
        connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), 0);
    if (!tables)
        return Error{QStringLiteral("The file is not a Quenbridge store: %1").arg(tables.error().message)};
    QSet<QString> present(tables.value().cbegin(), tables.value().cend());
    present.remove(QStringLiteral("sqlite_sequence"));

    if (!present.isEmpty()) {
        if (!present.contains(StoreNames::metadataTable()))
            return Error{QStringLiteral("The file is a database that Quenbridge did not write.")};
        if (auto version = checkVersion(connection, schema); !version)
            return version.error();
    }

    Plan plan;
    for (const EntityDescriptor* entity : schema.entities()) {
        if (!present.contains(entity->name())) {
            plan.tablesToCreate.append(entity);
        } else if (auto planned = planTable(connection, *entity, plan); !planned) {
            return planned.error();
        }
    }
    return plan;
}

QString columnDefinition(const Schema& schema, const EntityDescriptor& entity, int index)
{
    const FieldDescriptor& field = entity.field(index);
    QString definition = quoted(field.name) + u' ' + RowCodec::columnType(field.kind);
    if (field.isLink() && schema.contains(field.linkTarget())) {
        bool cascade = false;
        for (const Schema::IncomingLink& link : schema.incomingLinks(field.linkTarget())) {
            if (link.source == &entity && link.field == index)
                cascade = link.rule == DeleteRule::Cascade;
        }
        definition += u" REFERENCES " + quoted(field.linkTarget().name()) + u'('
            + quoted(StoreNames::primaryKey()) + u')'
            + (cascade ? u" ON DELETE CASCADE" : u" ON DELETE SET NULL")
            + u" DEFERRABLE INITIALLY DEFERRED";
    }
    return definition;
}

QString createTable(const Schema& schema, const EntityDescriptor& entity)
{
    QString sql = u"CREATE TABLE " + quoted(entity.name()) + u" ("
        + quoted(StoreNames::primaryKey()) + u" INTEGER PRIMARY KEY AUTOINCREMENT";
    for (int i = 0; i < entity.fieldCount(); ++i)
        sql += u", " + columnDefinition(schema, entity, i);
    return sql + u')';
}

Result<void> fillAddedColumn(SqliteConnection& connection, const EntityDescriptor& entity,
                             const FieldDescriptor& field)
{
    const QString table = quoted(entity.name());
    const QString column = quoted(field.name);
    if (field.initial.kind == FieldDefault::Kind::RandomUuid) {
        // Each existing row gets its own identifier.
        auto ids = readStrings(connection, u"SELECT " + quoted(StoreNames::primaryKey())
                                               + u" FROM " + table, 0);
        if (!ids)
            return ids.error();
        for (const QString& id : ids.value()) {
            auto prepared = connection.prepare(u"UPDATE " + table + u" SET " + column + u" = ? WHERE "
                                               + quoted(StoreNames::primaryKey()) + u" = ?");
            if (!prepared)
                return prepared.error();
            RowCodec::bind(prepared.value().get(), 1, initialValue(field));
            RowCodec::bind(prepared.value().get(), 2, id.toLongLong());
            if (sqlite3_step(prepared.value().get()) != SQLITE_DONE)
                return Error{connection.lastError()};
        }
        return {};
    }
    const Value value = initialValue(field);
    if (isAbsent(value))
        return {};
    auto prepared = connection.prepare(u"UPDATE " + table + u" SET " + column + u" = ?");
    if (!prepared)
        return prepared.error();
    RowCodec::bind(prepared.value().get(), 1, value);
    if (sqlite3_step(prepared.value().get()) != SQLITE_DONE)
        return Error{connection.lastError()};
    return {};
}

Result<void> apply(SqliteConnection& connection, const Schema& schema, const Plan& plan)
{
    for (const EntityDescriptor* entity : plan.tablesToCreate) {
        if (auto created = connection.execute(createTable(schema, *entity)); !created)
            return created;
    }
    for (const ColumnChange& change : plan.renames) {
        const QString sql = u"ALTER TABLE " + quoted(change.entity->name()) + u" RENAME COLUMN "
            + quoted(change.renameFrom) + u" TO " + quoted(change.entity->field(change.field).name);
        if (auto renamed = connection.execute(sql); !renamed)
            return renamed;
    }
    for (const ColumnChange& change : plan.additions) {
        const FieldDescriptor& field = change.entity->field(change.field);
        const QString sql = u"ALTER TABLE " + quoted(change.entity->name()) + u" ADD COLUMN "
            + columnDefinition(schema, *change.entity, change.field);
        if (auto added = connection.execute(sql); !added)
            return added;
        if (auto filled = fillAddedColumn(connection, *change.entity, field); !filled)
            return filled;
    }
    for (const EntityDescriptor* entity : schema.entities()) {
        for (int i = 0; i < entity->fieldCount(); ++i) {
            const FieldDescriptor& field = entity->field(i);
            if (!field.isLink() && !field.unique && !field.indexed)
                continue;
            const QString sql = (field.unique ? u"CREATE UNIQUE INDEX IF NOT EXISTS "
                                              : u"CREATE INDEX IF NOT EXISTS ")
                + quoted(entity->name() + u'_' + field.name) + u" ON " + quoted(entity->name())
                + u'(' + quoted(field.name) + u')';
            if (auto indexed = connection.execute(sql); !indexed)
                return indexed;
        }
    }
    if (auto created = connection.execute(u"CREATE TABLE IF NOT EXISTS "
                                          + quoted(StoreNames::metadataTable())
                                          + u" (\"key\" TEXT PRIMARY KEY, \"value\" TEXT NOT NULL)");
        !created) {
        return created;
    }
    auto prepared = connection.prepare(u"INSERT INTO " + quoted(StoreNames::metadataTable())
                                       + u" (\"key\", \"value\") VALUES (?, ?) ON CONFLICT(\"key\") "
                                         u"DO UPDATE SET \"value\" = excluded.\"value\"");
    if (!prepared)
        return prepared.error();
    RowCodec::bind(prepared.value().get(), 1, StoreNames::schemaVersionKey());
    RowCodec::bind(prepared.value().get(), 2, schema.version().text());
    if (sqlite3_step(prepared.value().get()) != SQLITE_DONE)
        return Error{connection.lastError()};
    return {};
}

}

namespace StoreSetup {

Result<void> prepare(SqliteConnection& connection, const Schema& schema, bool inMemory)
{
    auto plan = makePlan(connection, schema);
    if (!plan)
        return plan.error();

    if (!inMemory) {
        if (auto wal = connection.execute(QStringLiteral("PRAGMA journal_mode = WAL")); !wal)
            return Error{QStringLiteral("The store cannot be written: %1").arg(wal.error().message)};
    }
    if (auto fk = connection.execute(QStringLiteral("PRAGMA foreign_keys = ON")); !fk)
        return fk;
    if (auto begun = connection.execute(QStringLiteral("BEGIN IMMEDIATE")); !begun)
        return Error{QStringLiteral("The store cannot be written: %1").arg(begun.error().message)};
    if (auto applied = apply(connection, schema, plan.value()); !applied) {
        (void)connection.execute(QStringLiteral("ROLLBACK"));
        return Error{QStringLiteral("The store could not be brought up to date: %1")
                         .arg(applied.error().message)};
    }
    if (auto committed = connection.execute(QStringLiteral("COMMIT")); !committed) {
        (void)connection.execute(QStringLiteral("ROLLBACK"));
        return Error{QStringLiteral("The store cannot be written: %1").arg(committed.error().message)};
    }
    return {};
}

}

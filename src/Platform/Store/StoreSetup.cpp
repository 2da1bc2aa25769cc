#include "Platform/Store/StoreSetup.h"

#include "Platform/Store/FieldValues.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/Schema.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StoreIndexes.h"
#include "Platform/Store/StoreNames.h"
#include "Platform/UuidText.h"

#include <QHash>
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
    QList<StoreIndex> indexesToCreate;
    // Indexes written the way an older version wrote them.
    QList<StoreIndex> indexesToRebuild;
    bool isNew = false;
    bool stampApplicationId = false;
    bool writeVersion = false;
    std::optional<QUuid> identity;

    bool writesNothing() const
    {
        return tablesToCreate.isEmpty() && renames.isEmpty() && additions.isEmpty() && indexesToCreate.isEmpty()
            && indexesToRebuild.isEmpty() && !stampApplicationId && !writeVersion && identity;
    }
};

Result<QList<QStringList>> readRows(SqliteConnection& connection, const QString& sql, int columns)
{
    auto prepared = connection.prepare(sql);
    if (!prepared)
        return prepared.error();
    sqlite3_stmt* statement = prepared.value().get();
    QList<QStringList> rows;
    int rc;
    while ((rc = connection.step(statement)) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < columns; ++i) {
            row.append(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
        }
        rows.append(row);
    }
    if (rc != SQLITE_DONE)
        return Error{connection.lastError(), connection.lastErrorCode()};
    return rows;
}

Result<QStringList> readStrings(SqliteConnection& connection, const QString& sql, int column)
{
    auto rows = readRows(connection, sql, column + 1);
    if (!rows)
        return rows.error();
    QStringList result;
    for (const QStringList& row : rows.value())
        result.append(row.at(column));
    return result;
}

Result<std::optional<QString>> readMetadata(SqliteConnection& connection, const QString& key)
{
    auto prepared = connection.prepare(u"SELECT \"value\" FROM " + quoted(StoreNames::metadataTable())
                                       + u" WHERE \"key\" = ?");
    if (!prepared)
        return Error{QStringLiteral("The store's metadata is damaged: %1").arg(prepared.error().message),
                     prepared.error().code};
    sqlite3_stmt* statement = prepared.value().get();
    if (auto bound = RowCodec::bindAll(connection, statement, {key}); !bound)
        return bound.error();
    const int rc = connection.step(statement);
    if (rc == SQLITE_DONE)
        return std::optional<QString>();
    if (rc != SQLITE_ROW)
        return Error{connection.lastError(), connection.lastErrorCode()};
    return std::optional<QString>(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
}

Result<void> checkVersion(SqliteConnection& connection, const Schema& schema, Plan& plan)
{
    auto stored = readMetadata(connection, StoreNames::schemaVersionKey());
    if (!stored)
        return stored.error();
    if (!stored.value())
        return Error{QStringLiteral("The store has no schema version.")};
    const QString text = *stored.value();
    const auto version = SchemaVersion::parse(text);
    if (!version)
        return Error{QStringLiteral("The store's schema version \"%1\" cannot be read.").arg(text)};
    if (*version > schema.version()) {
        return Error{QStringLiteral("The store was written by a newer version of Quenbridge "
                                    "(schema %1; this version reads up to %2).")
                         .arg(version->text(), schema.version().text())};
    }
    plan.writeVersion = text != schema.version().text();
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

// Every schema object of a store is one Quenbridge made; a database with a
// view, trigger, table or index of its own belongs to someone else.
Result<void> checkObjectsAreOurs(const QList<QStringList>& objects, const Schema& schema)
{
    QSet<QString> ours{StoreNames::metadataTable(), QStringLiteral("sqlite_sequence")};
    for (const EntityDescriptor* entity : schema.entities())
        ours.insert(entity->name());
    for (const StoreIndex& index : StoreIndexes::ofSchema(schema))
        ours.insert(index.name);
    for (const QStringList& object : objects) {
        const QString& type = object.at(0);
        const QString& name = object.at(1);
        const bool known = (type == u"table" || type == u"index")
            && (ours.contains(name) || name.startsWith(u"sqlite_autoindex_"));
        if (!known) {
            return Error{QStringLiteral("The file is a database that Quenbridge did not write "
                                        "(it holds the %1 %2).")
                             .arg(type, name)};
        }
    }
    return {};
}

Result<Plan> makePlan(SqliteConnection& connection, const Schema& schema)
{
    // The first read of the file: a file that is not a database fails here.
    auto applicationId = readStrings(connection, QStringLiteral("PRAGMA application_id"), 0);
    if (!applicationId)
        return applicationId.error();
    auto objects = readRows(connection, QStringLiteral("SELECT type, name, sql FROM sqlite_master"), 3);
    if (!objects)
        return objects.error();
    const int stampedId = applicationId.value().value(0).toInt();
    if (stampedId != 0 && stampedId != StoreNames::applicationId)
        return Error{QStringLiteral("The file is a database that Quenbridge did not write.")};
    if (auto ours = checkObjectsAreOurs(objects.value(), schema); !ours)
        return ours.error();

    QHash<QString, QString> present;
    for (const QStringList& object : objects.value())
        present.insert(object.at(1), object.at(2));

    Plan plan;
    plan.stampApplicationId = stampedId == 0;
    plan.isNew = objects.value().isEmpty();
    if (!plan.isNew) {
        if (!present.contains(StoreNames::metadataTable()))
            return Error{QStringLiteral("The file is a database that Quenbridge did not write.")};
        if (auto version = checkVersion(connection, schema, plan); !version)
            return version.error();
        auto identity = readMetadata(connection, StoreNames::storeIdentifierKey());
        if (!identity)
            return identity.error();
        if (identity.value())
            plan.identity = UuidText::parse(*identity.value());
    } else {
        plan.writeVersion = true;
    }

    for (const EntityDescriptor* entity : schema.entities()) {
        if (!present.contains(entity->name())) {
            plan.tablesToCreate.append(entity);
        } else if (auto planned = planTable(connection, *entity, plan); !planned) {
            return planned.error();
        }
    }
    for (const StoreIndex& index : StoreIndexes::ofSchema(schema)) {
        const auto stored = present.constFind(index.name);
        if (stored == present.cend())
            plan.indexesToCreate.append(index);
        else if (*stored != index.createSql())
            plan.indexesToRebuild.append(index);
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

Result<void> stepOnce(SqliteConnection& connection, sqlite3_stmt* statement)
{
    if (connection.step(statement) != SQLITE_DONE)
        return Error{connection.lastError(), connection.lastErrorCode()};
    return {};
}

Result<void> fillAddedColumn(SqliteConnection& connection, const EntityDescriptor& entity,
                             const FieldDescriptor& field)
{
    const QString table = quoted(entity.name());
    const QString column = quoted(field.name);
    if (field.numberedOnInsert) {
        // The rows stored so far, numbered in the order they were stored.
        const QString key = quoted(StoreNames::primaryKey());
        return connection.execute(u"UPDATE " + table + u" SET " + column + u" = numbered.rank FROM (SELECT " + key
                                  + u", row_number() OVER (ORDER BY " + key + u") AS rank FROM " + table
                                  + u") AS numbered WHERE " + table + u'.' + key + u" = numbered." + key);
    }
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
            if (auto bound = RowCodec::bindAll(connection, prepared.value().get(),
                                               {initialValue(field), id.toLongLong()});
                !bound) {
                return bound;
            }
            if (auto stepped = stepOnce(connection, prepared.value().get()); !stepped)
                return stepped;
        }
        return {};
    }
    const Value value = initialValue(field);
    if (isAbsent(value))
        return {};
    auto prepared = connection.prepare(u"UPDATE " + table + u" SET " + column + u" = ?");
    if (!prepared)
        return prepared.error();
    if (auto bound = RowCodec::bindAll(connection, prepared.value().get(), {value}); !bound)
        return bound;
    return stepOnce(connection, prepared.value().get());
}

Result<void> writeMetadata(SqliteConnection& connection, const QString& key, const QString& value)
{
    auto prepared = connection.prepare(u"INSERT INTO " + quoted(StoreNames::metadataTable())
                                       + u" (\"key\", \"value\") VALUES (?, ?) ON CONFLICT(\"key\") "
                                         u"DO UPDATE SET \"value\" = excluded.\"value\"");
    if (!prepared)
        return prepared.error();
    if (auto bound = RowCodec::bindAll(connection, prepared.value().get(), {key, value}); !bound)
        return bound;
    return stepOnce(connection, prepared.value().get());
}

Result<void> apply(SqliteConnection& connection, const Schema& schema, Plan& plan)
{
    if (plan.stampApplicationId) {
        if (auto stamped = connection.execute(
                QStringLiteral("PRAGMA application_id = %1").arg(StoreNames::applicationId));
            !stamped) {
            return stamped;
        }
    }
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
    for (const StoreIndex& index : std::as_const(plan.indexesToRebuild)) {
        if (auto dropped = connection.execute(u"DROP INDEX " + quoted(index.name)); !dropped)
            return dropped;
    }
    for (const QList<StoreIndex>* indexes : {&plan.indexesToRebuild, &plan.indexesToCreate}) {
        for (const StoreIndex& index : *indexes) {
            if (auto indexed = connection.execute(index.createSql()); !indexed)
                return indexed;
        }
    }
    if (auto created = connection.execute(u"CREATE TABLE IF NOT EXISTS "
                                          + quoted(StoreNames::metadataTable())
                                          + u" (\"key\" TEXT PRIMARY KEY, \"value\" TEXT NOT NULL)");
        !created) {
        return created;
    }
    if (plan.writeVersion) {
        if (auto written = writeMetadata(connection, StoreNames::schemaVersionKey(), schema.version().text());
            !written) {
            return written;
        }
    }
    if (!plan.identity) {
        const QUuid identity = QUuid::createUuid();
        if (auto written = writeMetadata(connection, StoreNames::storeIdentifierKey(), UuidText::format(identity));
            !written) {
            return written;
        }
        plan.identity = identity;
    }
    return {};
}

}

namespace StoreSetup {

Result<void> checkIntegrity(SqliteConnection& connection)
{
    auto found = readStrings(connection, QStringLiteral("PRAGMA quick_check"), 0);
    if (!found)
        return found.error();
    if (found.value() != QStringList{QStringLiteral("ok")}) {
        return Error{QStringLiteral("SQLite found damage: %1").arg(found.value().value(0)),
                     SQLITE_CORRUPT};
    }
    return {};
}

Result<Inspection> inspect(SqliteConnection& connection, const Schema& schema)
{
    auto plan = makePlan(connection, schema);
    if (!plan)
        return plan.error();
    return Inspection{plan.value().isNew, !plan.value().writesNothing()};
}

Result<QUuid> prepare(SqliteConnection& connection, const Schema& schema, Mode mode)
{
    auto plan = makePlan(connection, schema);
    if (!plan)
        return plan.error();

    if (mode.readOnly) {
        // An index written the older way still serves every read.
        plan.value().indexesToRebuild.clear();
        if (!plan.value().writesNothing()) {
            return Error{QStringLiteral("The store needs to be brought up to date, which cannot be "
                                        "written."),
                         SQLITE_READONLY};
        }
        return *plan.value().identity;
    }
    if (!mode.inMemory) {
        if (auto wal = connection.execute(QStringLiteral("PRAGMA journal_mode = WAL")); !wal)
            return wal.error();
    }
    if (auto fk = connection.execute(QStringLiteral("PRAGMA foreign_keys = ON")); !fk)
        return fk.error();
    if (plan.value().writesNothing())
        return *plan.value().identity;
    if (auto begun = connection.beginImmediate(); !begun)
        return begun.error();
    if (auto applied = apply(connection, schema, plan.value()); !applied) {
        (void)connection.execute(QStringLiteral("ROLLBACK"));
        return Error{QStringLiteral("The store could not be brought up to date: %1")
                         .arg(applied.error().message),
                     applied.error().code};
    }
    if (auto committed = connection.execute(QStringLiteral("COMMIT")); !committed) {
        (void)connection.execute(QStringLiteral("ROLLBACK"));
        return committed.error();
    }
    return *plan.value().identity;
}

}

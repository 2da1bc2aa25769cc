#include "Platform/Store/ModelContainer.h"

#include "Platform/Store/ModelContext.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StoreNames.h"
#include "Platform/Store/StoreSetup.h"

#include <QDir>

#include <algorithm>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

Result<std::unique_ptr<ModelContainer>> ModelContainer::open(const Schema& schema,
                                                             const StoreConfiguration& configuration)
{
    if (!configuration.inMemory) {
        const QString folder = QFileInfo(configuration.path).absolutePath();
        if (!QDir().mkpath(folder))
            return Error{QStringLiteral("The folder %1 could not be created.").arg(folder)};
    }
    auto connection = SqliteConnection::open(configuration.path, configuration.inMemory);
    if (!connection)
        return connection.error();
    if (auto prepared = StoreSetup::prepare(*connection.value(), schema, configuration.inMemory);
        !prepared) {
        return prepared.error();
    }
    return std::unique_ptr<ModelContainer>(
        new ModelContainer(schema, configuration, std::move(connection).value()));
}

ModelContainer::ModelContainer(const Schema& schema, const StoreConfiguration& configuration,
                               std::unique_ptr<SqliteConnection> connection)
    : m_schema(schema),
      m_configuration(configuration),
      m_connection(std::move(connection)),
      m_rows(std::make_unique<RowStatements>(*m_connection)),
      m_mainContext(std::make_unique<ModelContext>(*this))
{
    m_mainContext->setAutosaveEnabled(true);
}

ModelContainer::~ModelContainer()
{
    if (m_mainContext && m_mainContext->hasChanges())
        (void)m_mainContext->save();
    m_mainContext.reset();
}

QString ModelContainer::defaultStorePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("default.store"));
}

Result<qint64> ModelContainer::allocateId(const EntityDescriptor& entity)
{
    auto range = m_ids.find(&entity);
    if (range == m_ids.end()) {
        // Start past both the highest id ever handed out (AUTOINCREMENT's
        // record) and the highest one stored.
        auto statement = m_connection->prepare(
            u"SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?), 0), "
            u"coalesce((SELECT max(" + RowCodec::quoted(StoreNames::primaryKey()) + u") FROM "
            + RowCodec::quoted(entity.name()) + u"), 0))");
        if (!statement)
            return statement.error();
        RowCodec::bind(statement.value().get(), 1, entity.name());
        if (sqlite3_step(statement.value().get()) != SQLITE_ROW)
            return Error{m_connection->lastError()};
        const qint64 highest = sqlite3_column_int64(statement.value().get(), 0);
        range = m_ids.insert(&entity, IdRange{highest + 1, highest});
    }
    if (range->next > range->reservedUpTo)
        reserveIds(entity, *range);
    return range->next++;
}

// Ids are handed out at insert, before any save; recording a block of them
// as used means an id given to a record that was never saved is still never
// given again after a restart (label elements keep image ids as text).
void ModelContainer::reserveIds(const EntityDescriptor& entity, IdRange& range)
{
    // Blocks grow with the table, so even bulk inserts record rarely.
    constexpr qint64 kMinimumBlock = 1000;
    const qint64 ceiling = range.next + std::max(kMinimumBlock, range.next) - 1;
    auto update = m_connection->prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"));
    auto insert = m_connection->prepare(
        QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?, ? WHERE changes() = 0"));
    if (update && insert) {
        RowCodec::bind(update.value().get(), 1, ceiling);
        RowCodec::bind(update.value().get(), 2, entity.name());
        sqlite3_step(update.value().get());
        RowCodec::bind(insert.value().get(), 1, entity.name());
        RowCodec::bind(insert.value().get(), 2, ceiling);
        if (sqlite3_step(insert.value().get()) == SQLITE_DONE) {
            range.reservedUpTo = ceiling;
            return;
        }
    }
    // A store that cannot record the block (read-only) still works; its ids
    // are then only unique within this run until a save succeeds.
    range.reservedUpTo = range.next;
}

void ModelContainer::attach(ModelContext* context)
{
    m_contexts.append(context);
}

void ModelContainer::detach(ModelContext* context)
{
    m_contexts.removeAll(context);
}

void ModelContainer::announceSave(ModelContext* origin, const ChangeSet& changes)
{
    for (ModelContext* context : std::as_const(m_contexts)) {
        if (context != origin)
            context->refreshAfterSaveElsewhere(changes);
    }
}

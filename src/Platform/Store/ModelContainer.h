#pragma once

#include "Platform/Result.h"
#include "Platform/Store/Schema.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class ModelContext;
class RowStatements;
class SqliteConnection;
struct ChangeSet;

struct StoreConfiguration {
    QString path;
    bool inMemory = false;

    static StoreConfiguration onDisk(QString path) { return {std::move(path), false}; }
    static StoreConfiguration memoryOnly() { return {QString(), true}; }
};

// The store of one schema: its SQLite connection, the ids it hands out and
// the contexts working on it. The main context autosaves.
class ModelContainer {
public:
    static Result<std::unique_ptr<ModelContainer>> open(const Schema& schema,
                                                        const StoreConfiguration& configuration);
    ~ModelContainer();
    ModelContainer(const ModelContainer&) = delete;
    ModelContainer& operator=(const ModelContainer&) = delete;

    // "default.store" in the application's data folder.
    static QString defaultStorePath();

    const Schema& schema() const { return m_schema; }
    const StoreConfiguration& configuration() const { return m_configuration; }
    ModelContext& mainContext() { return *m_mainContext; }

    SqliteConnection& connection() { return *m_connection; }
    RowStatements& rows() { return *m_rows; }

private:
    friend class ModelContext;

    ModelContainer(const Schema& schema, const StoreConfiguration& configuration,
                   std::unique_ptr<SqliteConnection> connection);

    struct IdRange;
    Result<qint64> allocateId(const EntityDescriptor& entity);
    void reserveIds(const EntityDescriptor& entity, IdRange& range);
    void attach(ModelContext* context);
    void detach(ModelContext* context);
    void announceSave(ModelContext* origin, const ChangeSet& changes);

    Schema m_schema;
    StoreConfiguration m_configuration;
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<RowStatements> m_rows;
    struct IdRange {
        qint64 next = 1;
        qint64 reservedUpTo = 0;
    };
    QHash<const EntityDescriptor*, IdRange> m_ids;
    QList<ModelContext*> m_contexts;
    std::unique_ptr<ModelContext> m_mainContext;
};

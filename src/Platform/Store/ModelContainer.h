#pragma once

#include "Platform/Result.h"
#include "Platform/Store/Schema.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class ModelContext;
class RowStatements;
class SqliteConnection;
class StoreLock;
class WalCheckpointer;
struct ChangeSet;

struct StoreConfiguration {
    QString path;
    bool inMemory = false;

    static StoreConfiguration onDisk(QString path) { return {std::move(path), false}; }
    static StoreConfiguration memoryOnly() { return {QString(), true}; }
};

// The store of one schema: its SQLite connection, the ids it hands out and
// the contexts working on it. The main context autosaves.
//
// A container on disk is the store's only owner while it lives (a second
// opener is told "Quenbridge is already running"). A store whose last owner
// did not close it is checked for damage before anything else; a store found
// damaged at any later read stops taking writes.
class ModelContainer {
public:
    // Ids are reserved in blocks of this size when a save records them.
    static constexpr qint64 kIdBlock = 1000;
    // Ids stay within what JSON numbers (backups, sync) carry exactly.
    static constexpr qint64 kMaxId = (qint64(1) << 53) - 1;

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
    // Made with the store; text naming one of its records carries it.
    QUuid storeIdentifier() const { return m_storeIdentifier; }
    // Opened read-only: saves fail, nothing is written.
    bool isReadOnly() const { return m_readOnly; }

    // Set once the store was found damaged: writes stay stopped.
    const std::optional<QString>& damage() const { return m_damage; }
    // Called when a read or write first finds the store damaged.
    void setDamageHandler(std::function<void(const QString& message)> handler);

    SqliteConnection& connection() { return *m_connection; }
    RowStatements& rows() { return *m_rows; }

private:
    friend class ModelContext;

    ModelContainer(const Schema& schema, const StoreConfiguration& configuration,
                   std::unique_ptr<StoreLock> lock, std::unique_ptr<SqliteConnection> connection);

    // Hands out the next id without writing: an insert never waits for the
    // store. The save records what was handed out.
    Result<qint64> allocateId(const EntityDescriptor& entity);
    struct Reservation {
        const EntityDescriptor* entity = nullptr;
        qint64 upTo = 0;
        qint64 storedBefore = 0;
    };
    // Inside the save's transaction: records every id handed out so far, in
    // whole blocks from the sequence stored in this write. Returns what to
    // keep once the transaction commits.
    Result<QList<Reservation>> reserveHandedOutIds();
    void keepReservations(const QList<Reservation>& reservations);
    void noteDamage(const Error& report);
    void attach(ModelContext* context);
    void detach(ModelContext* context);
    void announceSave(ModelContext* origin, const ChangeSet& changes);

    Schema m_schema;
    StoreConfiguration m_configuration;
    std::unique_ptr<StoreLock> m_lock;
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
    std::unique_ptr<RowStatements> m_rows;
    QUuid m_storeIdentifier;
    bool m_readOnly = false;
    std::optional<QString> m_damage;
    std::function<void(const QString&)> m_onDamage;
    struct IdRange {
        qint64 next = 1;
        qint64 recordedUpTo = 0;
    };
    QHash<const EntityDescriptor*, IdRange> m_ids;
    QList<ModelContext*> m_contexts;
    std::unique_ptr<ModelContext> m_mainContext;
    // The context whose save is being written in parts, if any.
    ModelContext* m_writerInParts = nullptr;
    // The ids the open write recorded as used, kept once it commits.
    QList<Reservation> m_openReservations;
};

#pragma once

#include "Platform/Result.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Platform/Store/Schema.h"
#include "Platform/Store/SqliteConnection.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class IntegrityCheck;
class ModelContext;
class RowStatements;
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
// opener is told "Quenbridge is already running"); the lock file that says
// so is made only once the file is accepted as a store. Another user's lock
// file leaves the store readable, never written.
//
// Every store file is checked for damage when opened: beside the caller,
// while it goes on (see IntegrityCheck), except that a store that must be
// adapted to the schema is checked before it is written. Writes wait for
// the verdict. A store found damaged, by the check or by any read, stops
// taking writes and is left as it was.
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
    // A record's name across files and stores, "<store UUID>/QBLabelImage/42":
    // store ids are never reused, so the text names one record of this
    // store for good and no record of another. Empty for an invalid one.
    QString recordKey(const PersistentIdentifier& identifier) const;
    // The store id that recordKey() gave a record of `entity` as `key`, or
    // nothing when the text names no record of that type in this store.
    std::optional<qint64> recordIdOfKey(const EntityDescriptor& entity, QStringView key) const;
    // Opened read-only: saves fail, nothing is written.
    bool isReadOnly() const { return m_readOnly; }

    // Set once the store was found damaged: writes stay stopped.
    const std::optional<QString>& damage() const { return m_damage; }
    // The check of the file has given its verdict (or there was nothing to check).
    bool integrityChecked() const { return !m_check; }
    // Waits for the check, letting the caller's events run (StepWait);
    // false when it found the store damaged.
    bool waitForIntegrityCheck();
    // The last owner did not record a normal close: it was killed, or its
    // last copy of the log into the store file failed.
    bool openedAfterUncleanClose() const { return m_openedAfterUncleanClose; }
    // Called when a read or write first finds the store damaged.
    void setDamageHandler(std::function<void(const QString& message)> handler);

    SqliteConnection& connection() { return *m_connection; }
    RowStatements& rows() { return *m_rows; }

    // Begins a write transaction once the file's check has passed and the
    // write lock is free, waiting in steps (StepWait) for up to
    // lockWaitLimit() while another program holds it. Without `wait` it
    // gives up at once instead.
    Result<void> beginWrite(bool wait = true);
    std::chrono::milliseconds lockWaitLimit() const { return m_lockWaitLimit; }
    void setLockWaitLimit(std::chrono::milliseconds limit) { m_lockWaitLimit = limit; }

private:
    QString recordKeyPrefix(const EntityDescriptor& entity) const;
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
    Result<void> startIntegrityCheck(bool readOnly, bool immutable);
    // Takes the check's verdict once it is in; called on this thread.
    void finishIntegrityCheck();
    // Copies what is left in the log into the store file, the log's copier
    // stopped; false when that failed.
    bool copyLogIntoStore();
    void attach(ModelContext* context);
    void detach(ModelContext* context);
    void announceSave(ModelContext* origin, const ChangeSet& changes);
    // Why nothing more is written once the store was found damaged.
    Error damageError() const;

    Schema m_schema;
    StoreConfiguration m_configuration;
    std::unique_ptr<StoreLock> m_lock;
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
    // Receives the check's verdict on this container's thread.
    QObject m_verdictReceiver;
    std::unique_ptr<IntegrityCheck> m_check;
    bool m_openedAfterUncleanClose = false;
    std::chrono::milliseconds m_lockWaitLimit = SqliteConnection::kLockWaitLimit;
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

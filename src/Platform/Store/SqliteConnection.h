#pragma once

#include "Platform/Result.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement lent by the connection, every parameter NULL. A
// cached statement is reset, its parameters cleared, and given back when the
// holder is done with it; one prepared because the cached copy was still in
// use is finalized instead.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3_stmt* statement, bool* inUse) : m_statement(statement), m_inUse(inUse) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    sqlite3_stmt* get() const { return m_statement; }
    bool isValid() const { return m_statement != nullptr; }

private:
    sqlite3_stmt* m_statement = nullptr;
    // The cache's in-use flag; null for a statement this holder owns.
    bool* m_inUse = nullptr;
};

// One SQLite connection with a cache of prepared statements keyed by their
// SQL text. Every value reaches SQL as a bound parameter.
//
// Every step goes through step(), which notices a damaged file; the
// container then stops writing, so nothing is built on pages SQLite could
// not read.
//
// No call waits for another program's lock longer than one StepWait step;
// beginImmediate() waits longer in such steps.
class SqliteConnection {
public:
    struct OpenMode {
        bool inMemory = false;
        bool readOnly = false;
        // The file cannot change while open (read-only folder, no journal).
        bool immutable = false;
    };

    // A statement in the cache and whether it is lent out.
    struct Cached {
        sqlite3_stmt* statement = nullptr;
        bool inUse = false;
    };
    // A caller that runs one text over and over (a type's insert) keeps the
    // cached statement at hand, so lending it again skips finding its text.
    // Valid as long as the connection.
    using CachedHandle = std::shared_ptr<Cached>;

    // How long a write waits for another program's write lock by default.
    static constexpr std::chrono::milliseconds kLockWaitLimit{5000};

    static Result<std::unique_ptr<SqliteConnection>> open(const QString& path, OpenMode mode);
    ~SqliteConnection();

    sqlite3* handle() const { return m_db; }
    Result<void> execute(const QString& sql);
    // BEGIN IMMEDIATE, waiting in steps (StepWait) for another program's
    // write lock for up to `limit`; past it, StoreErrors::inUse().
    Result<void> beginImmediate(std::chrono::milliseconds limit = kLockWaitLimit);
    Result<SqliteStatement> prepare(const QString& sql);
    // The same, through `cached` when it holds the text's statement; fills it in otherwise.
    Result<SqliteStatement> prepare(const QString& sql, CachedHandle& cached);
    // sqlite3_step, watching for damage.
    int step(sqlite3_stmt* statement);
    QString lastError() const;
    // The extended result code of the last failure.
    int lastErrorCode() const;

    // Whether SQLite checks the links' foreign keys and applies their delete
    // rules. Unlike the pragma, this switch also works inside a transaction:
    // bulk work that has checked its links itself turns it off for a run of
    // writes and on again before anything else is written. Rows written
    // while it is off are never checked, not even at commit.
    void setForeignKeysEnforced(bool enforced);
    // Rows written in the open transaction that break a deferred foreign
    // key and that no later write has mended; the commit would fail.
    bool hasLinkViolations() const;

    bool isDamaged() const { return m_damaged; }
    // Called once, with SQLite's report, when a read or write first finds
    // the file damaged.
    void setDamageHandler(std::function<void(const Error&)> handler) { m_onDamage = std::move(handler); }
    // From then on, closing leaves the file and its log as they are.
    void markDamaged(const Error& report);
    // Closing leaves the log as it is instead of copying it into the file.
    void leaveLogOnClose();

private:
    explicit SqliteConnection(sqlite3* db) : m_db(db) {}
    void noteResult(int rc);

    sqlite3* m_db;
    QHash<QString, std::shared_ptr<Cached>> m_statements;
    bool m_damaged = false;
    std::function<void(const Error&)> m_onDamage;
};

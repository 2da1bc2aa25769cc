#pragma once

#include "Platform/Result.h"

#include <QHash>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement that resets itself when the holder is done with it,
// so cached statements can be reused without leaking bindings.
class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : m_statement(statement) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    sqlite3_stmt* get() const { return m_statement; }
    bool isValid() const { return m_statement != nullptr; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// One SQLite connection with a cache of prepared statements keyed by their
// SQL text. Every value reaches SQL as a bound parameter.
class SqliteConnection {
public:
    static Result<std::unique_ptr<SqliteConnection>> open(const QString& path, bool inMemory);
    ~SqliteConnection();

    sqlite3* handle() const { return m_db; }
    Result<void> execute(const QString& sql);
    Result<SqliteStatement> prepare(const QString& sql);
    QString lastError() const;

private:
    explicit SqliteConnection(sqlite3* db) : m_db(db) {}

    sqlite3* m_db;
    QHash<QString, sqlite3_stmt*> m_statements;
};

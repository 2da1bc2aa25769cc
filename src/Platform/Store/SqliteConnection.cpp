#include "Platform/Store/SqliteConnection.h"

#include "Platform/Store/StepWait.h"
#include "Platform/Store/StoreErrors.h"

#include <QLoggingCategory>
#include <QUrl>

#include <sqlite3.h>

namespace {

Q_LOGGING_CATEGORY(lcSqlite, "com.marrowindgear.quenbridge.SqliteConnection")

// The original pages a savepoint or a statement keeps, to undo it alone, are
// kept in memory, in small pieces. Past SQLite's default of 64 KiB they went
// to a temporary file for the rest of the transaction, two system calls a
// page: a restore's removals and its million rows written sixty-four to a
// statement spent half a second a restore that way. A limit of our own would
// not do: SQLite takes it as the size of each piece it allocates. The price
// is memory: a savepoint's journal now grows in the heap with every page it
// changes, and deleting all data of the 150 MB benchmark shop peaks 84 MB
// higher than with the spill.
constexpr int kStatementJournalAlwaysInMemory = -1;

// Settings SQLite takes only before it starts; once something in the
// process has started it, they are refused and its defaults stay, which
// costs speed and nothing else. Unless told otherwise, it counts every
// allocation it makes under one process-wide lock; nothing here reads those
// counts.
void configureLibraryOnce()
{
    [[maybe_unused]] static const bool configured = [] {
        const auto configure = [](const char* setting, int result) {
            if (result != SQLITE_OK)
                qCWarning(lcSqlite) << "SQLite refused the setting" << setting << ":" << sqlite3_errstr(result);
            return result == SQLITE_OK;
        };
        const bool memoryCounts = configure("SQLITE_CONFIG_MEMSTATUS", sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0));
        const bool journal = configure("SQLITE_CONFIG_STMTJRNL_SPILL",
                                       sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kStatementJournalAlwaysInMemory));
        return memoryCounts && journal;
    }();
}

}

SqliteStatement::~SqliteStatement()
{
    if (!m_statement)
        return;
    if (m_inUse) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        *m_inUse = false;
    } else {
        sqlite3_finalize(m_statement);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)), m_inUse(std::exchange(other.m_inUse, nullptr))
{
}

Result<std::unique_ptr<SqliteConnection>> SqliteConnection::open(const QString& path, OpenMode mode)
{
    configureLibraryOnce();
    sqlite3* db = nullptr;
    QByteArray name = mode.inMemory ? QByteArray(":memory:") : path.toUtf8();
    int flags = SQLITE_OPEN_NOMUTEX;
    flags |= mode.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (mode.immutable && !mode.inMemory) {
        // A read-only folder cannot hold the shared-memory file that reading
        // a store in write-ahead mode needs; a file nobody can change needs none.
        name = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db))
                                  : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        return Error{reason, code};
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, int(StepWait::kStep.count()));
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

SqliteConnection::~SqliteConnection()
{
    for (const auto& cached : std::as_const(m_statements))
        sqlite3_finalize(cached->statement);
    sqlite3_close(m_db);
}

QString SqliteConnection::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

int SqliteConnection::lastErrorCode() const
{
    return sqlite3_extended_errcode(m_db);
}

void SqliteConnection::noteResult(int rc)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        markDamaged(Error{lastError(), rc});
}

void SqliteConnection::markDamaged(const Error& report)
{
    if (m_damaged)
        return;
    m_damaged = true;
    // The file and its log stay as they were found, for whoever repairs them.
    leaveLogOnClose();
    if (m_onDamage)
        m_onDamage(report);
}

void SqliteConnection::leaveLogOnClose()
{
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SqliteConnection::setForeignKeysEnforced(bool enforced)
{
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_FKEY, enforced ? 1 : 0, nullptr);
}

bool SqliteConnection::hasLinkViolations() const
{
    int current = 0;
    int highest = 0;
    sqlite3_db_status(m_db, SQLITE_DBSTATUS_DEFERRED_FKS, &current, &highest, 0);
    return current != 0;
}

int SqliteConnection::step(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        noteResult(rc);
    return rc;
}

Result<void> SqliteConnection::execute(const QString& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return {};
    const QString reason = message ? QString::fromUtf8(message) : lastError();
    sqlite3_free(message);
    noteResult(rc);
    return Error{reason, rc};
}

Result<void> SqliteConnection::beginImmediate(std::chrono::milliseconds limit)
{
    Result<void> begun;
    const bool settled = StepWait::until(
        [&] {
            begun = execute(QStringLiteral("BEGIN IMMEDIATE"));
            return begun.ok() || (begun.error().code & 0xff) != SQLITE_BUSY;
        },
        limit);
    if (!settled)
        return Error{StoreErrors::inUse(), SQLITE_BUSY};
    return begun;
}

Result<SqliteStatement> SqliteConnection::prepare(const QString& sql, CachedHandle& cached)
{
    if (!cached || cached->inUse) {
        auto prepared = prepare(sql);
        if (prepared && !cached)
            cached = m_statements.value(sql);
        return prepared;
    }
    cached->inUse = true;
    return SqliteStatement(cached->statement, &cached->inUse);
}

Result<SqliteStatement> SqliteConnection::prepare(const QString& sql)
{
    std::shared_ptr<Cached>& cached = m_statements[sql];
    if (cached && !cached->inUse) {
        cached->inUse = true;
        return SqliteStatement(cached->statement, &cached->inUse);
    }
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()),
                                      cached ? 0 : SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        const Error error{lastError(), lastErrorCode()};
        if (!cached)
            m_statements.remove(sql);
        noteResult(rc);
        return error;
    }
    // The cached copy is being stepped (a fetch inside a fetch): this one is
    // the caller's alone.
    if (cached)
        return SqliteStatement(statement, nullptr);
    cached = std::make_shared<Cached>(Cached{statement, true});
    return SqliteStatement(statement, &cached->inUse);
}

#include "Platform/Store/ScopedPragma.h"

#include "Platform/Store/SqliteConnection.h"

#include <sqlite3.h>

namespace {

void change(SqliteConnection& connection, const QString& pragma, qint64 value)
{
    (void)connection.execute(QStringLiteral("PRAGMA %1 = %2").arg(pragma).arg(value));
}

}

ScopedPragma::ScopedPragma(SqliteConnection& connection, QString pragma, qint64 value)
    : m_connection(connection)
    , m_pragma(std::move(pragma))
    , m_previous(current(connection, m_pragma))
{
    change(m_connection, m_pragma, value);
}

ScopedPragma::~ScopedPragma()
{
    change(m_connection, m_pragma, m_previous);
}

qint64 ScopedPragma::current(SqliteConnection& connection, const QString& pragma)
{
    auto statement = connection.prepare(u"PRAGMA " + pragma);
    if (!statement || connection.step(statement.value().get()) != SQLITE_ROW)
        return 0;
    return sqlite3_column_int64(statement.value().get(), 0);
}

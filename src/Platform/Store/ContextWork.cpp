#include "Platform/Store/ContextWork.h"

#include "Platform/Store/SqliteConnection.h"

#include <sqlite3.h>

namespace {

// In KiB, as a negative cache_size counts it.
constexpr qint64 kBulkPageCacheKiB = 512 * 1024;

qint64 currentPageCacheSize(SqliteConnection& connection)
{
    auto statement = connection.prepare(QStringLiteral("PRAGMA cache_size"));
    if (!statement || connection.step(statement.value().get()) != SQLITE_ROW)
        return 0;
    return sqlite3_column_int64(statement.value().get(), 0);
}

void setPageCacheSize(SqliteConnection& connection, qint64 size)
{
    // A cache of another size changes how fast the work runs, never what it
    // does, so a refusal is not worth failing it for.
    (void)connection.execute(QStringLiteral("PRAGMA cache_size = %1").arg(size));
}

}

ContextWork::BulkPageCache::BulkPageCache(SqliteConnection& connection)
    : m_connection(connection), m_previous(currentPageCacheSize(connection))
{
    if (m_previous != 0)
        setPageCacheSize(m_connection, -kBulkPageCacheKiB);
}

ContextWork::BulkPageCache::~BulkPageCache()
{
    if (m_previous != 0)
        setPageCacheSize(m_connection, m_previous);
}

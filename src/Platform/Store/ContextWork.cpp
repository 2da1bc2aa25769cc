#include "Platform/Store/ContextWork.h"

#include "Platform/Store/SqliteConnection.h"
#include "Platform/WorkTurns.h"

#include <sqlite3.h>

namespace {

// How often the caller's thread looks whether it wants a turn: often enough
// for progress to move smoothly.
constexpr std::chrono::milliseconds kTurnInterval{100};

// In KiB, as a negative cache_size counts it. Both are ceilings on what
// the work keeps resident whatever the store's size: a restore of a large
// shop fills the cache with its transaction's pages and touches every
// mapped page of the store's file, so together they stay well under a
// gigabyte; the pages beyond them are written to the log and read through
// the kernel, which costs little once most of them fit. A map of 256 MB
// took a restore of 300,000 items just over a gigabyte at its peak.
constexpr qint64 kBulkWorkSettingsKiB = 256 * 1024;
constexpr qint64 kBulkMappedBytes = qint64(128) << 20;

qint64 currentSetting(SqliteConnection& connection, const QString& pragma)
{
    auto statement = connection.prepare(u"PRAGMA " + pragma);
    if (!statement || connection.step(statement.value().get()) != SQLITE_ROW)
        return 0;
    return sqlite3_column_int64(statement.value().get(), 0);
}

void changeSetting(SqliteConnection& connection, const QString& pragma, qint64 value)
{
    // These settings change how fast the work runs, never what it does, so
    // a refusal is not worth failing it for.
    (void)connection.execute(QStringLiteral("PRAGMA %1 = %2").arg(pragma).arg(value));
}

const QString cacheSize = QStringLiteral("cache_size");
const QString mmapSize = QStringLiteral("mmap_size");

}

ContextWork::BulkWorkSettings::BulkWorkSettings(SqliteConnection& connection)
    : m_connection(connection)
    , m_previousCache(currentSetting(connection, cacheSize))
    , m_previousMapped(currentSetting(connection, mmapSize))
{
    if (m_previousCache != 0)
        changeSetting(m_connection, cacheSize, -kBulkWorkSettingsKiB);
    changeSetting(m_connection, mmapSize, kBulkMappedBytes);
}

ContextWork::BulkWorkSettings::~BulkWorkSettings()
{
    if (m_previousCache != 0)
        changeSetting(m_connection, cacheSize, m_previousCache);
    changeSetting(m_connection, mmapSize, m_previousMapped);
}

Result<void> ContextWork::runOnWriter(ModelContainer& container,
                                      const std::function<Result<void>(ModelContext&, WorkTurns&)>& work,
                                      const std::function<bool()>& wanted, const std::function<void()>& turn)
{
    const BulkWorkSettings settings(container.connection());
    ModelContext context(container);
    // Opened here, where waiting for another program's lock lets the window paint.
    if (auto begun = context.beginSaveInParts(); !begun)
        return begun;
    WorkTurns turns;
    Result<void> result;
    turns.run(
        [&] {
            result = work(context, turns);
            if (result)
                result = context.commitParts();
        },
        wanted, turn, kTurnInterval);
    if (!result) {
        context.rollback();
        return result;
    }
    context.announceCommit();
    return result;
}

#include "Platform/Store/ContextWork.h"

#include "Platform/WorkTurns.h"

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

}

ContextWork::BulkWorkSettings::BulkWorkSettings(SqliteConnection& connection)
    : m_mapped(connection, QStringLiteral("mmap_size"), kBulkMappedBytes)
{
    const QString cacheSize = QStringLiteral("cache_size");
    if (ScopedPragma::current(connection, cacheSize) != 0)
        m_cache.emplace(connection, cacheSize, -kBulkWorkSettingsKiB);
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

#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/ScopedPragma.h"

#include <functional>
#include <optional>

class ModelContainer;
class WorkTurns;

// Bulk work on the store (an import, a restore) in a working context of its
// own on the container, so none of its records ever sits in the main context,
// whose autosave waits while the work's transaction is open. The work may
// save in parts; it ends with one save of everything, or, when the work or
// that save fails, with nothing of it stored, the error passed on as it came.
// The context is dropped at the end, with every record it loaded or made.
namespace ContextWork {

// The connection's settings while bulk work runs, the old ones back after.
// A page cache far larger than SQLite's default of 2 MB, with which a
// transaction of a million rows spilled nearly every page into the
// write-ahead log and read it back through the kernel, which took most of a
// full restore's time; it has a ceiling all the same, so that a shop of any
// size restores in bounded memory. Memory is taken only as pages are used
// and given back when the old size returns. The store's file is also read
// through a memory map meanwhile: clearing a table of a million rows reads
// every page of it once, and reading each through its own system call into
// a page of the cache took most of the removal's time.
class BulkWorkSettings {
public:
    explicit BulkWorkSettings(SqliteConnection& connection);

private:
    ScopedPragma m_mapped;
    std::optional<ScopedPragma> m_cache;
};

// What the work writes. A restore clears whole tables and fills them anew,
// which the bulk-work settings serve; an import only appends rows, at the
// end of each table and in a few places of each index, which SQLite's own
// page cache serves as fast, while a cache the size of a million-row
// import's transaction was more memory than the import's whole table.
enum class Writes { Rewriting, Appending };

template <typename T>
Result<T> run(ModelContainer& container, const std::function<Result<T>(ModelContext& context)>& work,
              Writes writes = Writes::Rewriting)
{
    std::optional<BulkWorkSettings> settings;
    if (writes == Writes::Rewriting)
        settings.emplace(container.connection());
    ModelContext context(container);
    Result<T> result = work(context);
    if (!result) {
        context.rollback();
        return result;
    }
    if (auto saved = context.save(); !saved) {
        context.rollback();
        return saved.error();
    }
    return result;
}

// run() for bulk work that rewrites the store (a restore), written on a
// thread of its own, the one writer: the work and the closing commit run
// there while the caller's thread waits, taking a turn in which `turn` runs
// whenever `wanted()` says so, at a point where the work offers one
// (WorkTurns). The save in parts is opened before the work starts; the save
// is announced, or everything rolled back, on the caller's thread.
Result<void> runOnWriter(ModelContainer& container, const std::function<Result<void>(ModelContext&, WorkTurns&)>& work,
                         const std::function<bool()>& wanted, const std::function<void()>& turn);

}

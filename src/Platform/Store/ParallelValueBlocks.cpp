#include "Platform/Store/ParallelValueBlocks.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ParallelValueBlocks {

namespace {

// Rows a block holds, the last one of the type excepted: as many as a page
// of the sequential reading.
constexpr qint64 kBlockRows = 2048;

// The rows whose id is above `afterId` and at most `lastId`.
struct IdRange {
    qsizetype block = 0;
    qint64 afterId = 0;
    qint64 lastId = 0;
};

// What the reading threads and the taker share. Blocks are counted in
// rows, not spans of ids, so that ids far apart (records removed, or a
// row written by hand) cost nothing: a reader claiming a block first finds
// where it ends, under the lock, through a connection kept for that.
class Blocks {
public:
    Blocks(const EntityDescriptor& entity, SqliteConnection& bounds) : m_entity(entity), m_bounds(bounds) {}

    // The next block for a reader; none once all are claimed or the
    // reading stopped. Waits while the block would run too far ahead.
    std::optional<IdRange> claim()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopped || m_count || m_next < m_taken + kBlocksInFlight; });
        if (m_stopped || m_count)
            return std::nullopt;
        const Result<std::optional<qint64>> end = m_bounds.idAfterRows(m_entity, m_nextAfter, kBlockRows);
        if (!end) {
            failLocked(end.error());
            return std::nullopt;
        }
        IdRange range{m_next++, m_nextAfter, end.value().value_or(std::numeric_limits<qint64>::max())};
        if (!end.value())
            m_count = m_next;
        m_nextAfter = range.lastId;
        return range;
    }
    void converted(qsizetype block)
    {
        const std::lock_guard lock(m_mutex);
        m_ready[size_t(block % kBlocksInFlight)] = true;
        m_changed.notify_all();
    }
    void fail(Error error)
    {
        const std::lock_guard lock(m_mutex);
        failLocked(std::move(error));
    }
    // Waits for the block's conversion; false when the reading failed or
    // the block is past the last.
    bool waitFor(qsizetype block)
    {
        std::unique_lock lock(m_mutex);
        bool& ready = m_ready[size_t(block % kBlocksInFlight)];
        m_changed.wait(lock, [&] { return ready || m_error || (m_count && block >= *m_count); });
        if (!ready)
            return false;
        ready = false;
        return true;
    }
    void taken(qsizetype block)
    {
        const std::lock_guard lock(m_mutex);
        m_taken = block + 1;
        m_changed.notify_all();
    }
    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    std::optional<Error> error()
    {
        const std::lock_guard lock(m_mutex);
        return m_error;
    }

private:
    void failLocked(Error error)
    {
        if (!m_error)
            m_error = std::move(error);
        m_stopped = true;
        m_changed.notify_all();
    }

    const EntityDescriptor& m_entity;
    RowStatements m_bounds;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qsizetype m_next = 0;
    qint64 m_nextAfter = 0;
    // Known once the last block is claimed.
    std::optional<qsizetype> m_count;
    qsizetype m_taken = 0;
    bool m_ready[kBlocksInFlight] = {};
    bool m_stopped = false;
    std::optional<Error> m_error;
};

void readBlocks(SqliteConnection& connection, const EntityDescriptor& entity, const QList<int>& fields,
                Blocks& blocks, const Convert& convert)
{
    RowStatements statements(connection);
    while (const std::optional<IdRange> range = blocks.claim()) {
        ValueRows rows(entity, fields);
        rows.reserve(qsizetype(kBlockRows));
        RowCodec::TextReuse reuse;
        const Result<void> read = statements.selectFieldsInIdRange(
            entity, fields, range->afterId, range->lastId, [&](sqlite3_stmt* statement) {
                rows.appendRow(sqlite3_column_int64(statement, 0));
                for (qsizetype c = 0; c < fields.size(); ++c)
                    RowCodec::readInto(statement, int(c) + 1, entity.field(fields[c]), rows, c, &reuse);
            });
        if (!read) {
            blocks.fail(read.error());
            return;
        }
        convert(std::move(rows), range->block);
        blocks.converted(range->block);
    }
}

int readerCount()
{
    // Leaves a processor to the taker; more readers than this gain little,
    // each reading the same file.
    constexpr int kMostReaders = 4;
    return std::clamp(QThread::idealThreadCount() - 1, 1, kMostReaders);
}

// One reader a block, up to readerCount(): a type of a few records, read
// at every backup, opens one connection, not a reader's worth.
Result<int> readersFor(SqliteConnection& connection, const EntityDescriptor& entity)
{
    RowStatements statements(connection);
    int readers = 1;
    while (readers < readerCount()) {
        const auto beyond = statements.idAfterRows(entity, 0, qint64(readers) * kBlockRows + 1);
        if (!beyond)
            return beyond.error();
        if (!beyond.value())
            break;
        ++readers;
    }
    return readers;
}

Result<std::unique_ptr<SqliteConnection>> openReading(const ModelContainer& container)
{
    return SqliteConnection::open(container.configuration().path, {false, true, false});
}

}

bool available(const ModelContainer& container)
{
    return !container.configuration().inMemory && !container.isReadOnly();
}

Result<void> read(ModelContainer& container, const EntityDescriptor& entity, const QList<int>& fields,
                  const Convert& convert, const Take& take)
{
    auto bounds = openReading(container);
    if (!bounds)
        return bounds.error();
    std::vector<std::unique_ptr<SqliteConnection>> connections;
    // Damage a reading found is the store's: writes stop, as when its own
    // connection finds it.
    const auto failure = [&](const Error& error) -> Result<void> {
        const bool damaged = bounds.value()->isDamaged()
            || std::any_of(connections.cbegin(), connections.cend(), [](const auto& c) { return c->isDamaged(); });
        if (damaged)
            container.connection().markDamaged(error);
        return error;
    };
    const Result<int> wanted = readersFor(*bounds.value(), entity);
    if (!wanted)
        return failure(wanted.error());
    for (int reader = 0; reader < wanted.value(); ++reader) {
        auto opened = openReading(container);
        if (!opened)
            return opened.error();
        connections.push_back(std::move(opened).value());
    }
    Blocks blocks(entity, *bounds.value());
    std::vector<std::thread> readers;
    for (const auto& connection : connections)
        readers.emplace_back([&, raw = connection.get()] { readBlocks(*raw, entity, fields, blocks, convert); });
    for (qsizetype block = 0; blocks.waitFor(block); ++block) {
        const bool goOn = take(block);
        blocks.taken(block);
        if (!goOn)
            break;
    }
    blocks.stop();
    for (std::thread& reader : readers)
        reader.join();
    if (const std::optional<Error> failed = blocks.error())
        return failure(*failed);
    return {};
}

}

#include "Platform/Store/ParallelValueBlocks.h"

#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ParallelValueBlocks {

namespace {

// Ids a block spans: with ids dense, as a store hands them out, a block
// of rows is about as large as a page of the sequential reading.
constexpr qint64 kBlockIds = 2048;

// What the reading threads and the taker share.
class Blocks {
public:
    Blocks(qint64 firstId, qsizetype count) : m_firstId(firstId), m_count(count) {}

    qsizetype count() const { return m_count; }
    qint64 afterIdOf(qsizetype block) const { return m_firstId - 1 + qint64(block) * kBlockIds; }

    // The next block for a reader; none once all are claimed or the
    // reading stopped. Waits while the block would run too far ahead.
    std::optional<qsizetype> claim()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopped || m_next >= m_count || m_next < m_taken + kBlocksInFlight; });
        if (m_stopped || m_next >= m_count)
            return std::nullopt;
        return m_next++;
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
        if (!m_error)
            m_error = std::move(error);
        m_stopped = true;
        m_changed.notify_all();
    }
    // Waits for the block's conversion; false when the reading failed.
    bool waitFor(qsizetype block)
    {
        std::unique_lock lock(m_mutex);
        bool& ready = m_ready[size_t(block % kBlocksInFlight)];
        m_changed.wait(lock, [&] { return ready || m_error.has_value(); });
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
    const qint64 m_firstId;
    const qsizetype m_count;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qsizetype m_next = 0;
    qsizetype m_taken = 0;
    bool m_ready[kBlocksInFlight] = {};
    bool m_stopped = false;
    std::optional<Error> m_error;
};

void readBlocks(SqliteConnection& connection, const EntityDescriptor& entity, const QList<int>& fields,
                Blocks& blocks, const Convert& convert)
{
    RowStatements statements(connection);
    while (const std::optional<qsizetype> block = blocks.claim()) {
        ValueRows rows(entity, fields);
        rows.reserve(qsizetype(kBlockIds));
        RowCodec::TextReuse reuse;
        const qint64 after = blocks.afterIdOf(*block);
        const Result<void> read =
            statements.selectFieldsInIdRange(entity, fields, after, after + kBlockIds, [&](sqlite3_stmt* statement) {
                rows.appendRow(sqlite3_column_int64(statement, 0));
                for (qsizetype c = 0; c < fields.size(); ++c)
                    RowCodec::readInto(statement, int(c) + 1, entity.field(fields[c]), rows, c, &reuse);
            });
        if (!read) {
            blocks.fail(read.error());
            return;
        }
        convert(std::move(rows), *block);
        blocks.converted(*block);
    }
}

int readerCount()
{
    // Leaves a processor to the taker; more readers than this gain little,
    // each reading the same file.
    constexpr int kMostReaders = 4;
    return std::clamp(QThread::idealThreadCount() - 1, 1, kMostReaders);
}

}

bool available(const ModelContainer& container)
{
    return !container.configuration().inMemory && !container.isReadOnly();
}

Result<void> read(const ModelContainer& container, const EntityDescriptor& entity, const QList<int>& fields,
                  const Convert& convert, const Take& take)
{
    std::vector<std::unique_ptr<SqliteConnection>> connections;
    const auto openConnection = [&]() -> Result<void> {
        auto opened = SqliteConnection::open(container.configuration().path, {false, true, false});
        if (!opened)
            return opened.error();
        connections.push_back(std::move(opened).value());
        return {};
    };
    if (Result<void> opened = openConnection(); !opened)
        return opened;
    const auto span = RowStatements(*connections.front()).storedIdSpan(entity);
    if (!span)
        return span.error();
    if (!span.value())
        return {};
    const auto [lowest, highest] = *span.value();
    Blocks blocks(lowest, qsizetype((highest - lowest) / kBlockIds + 1));
    // A type of few blocks needs no more readers than it has blocks.
    while (qsizetype(connections.size()) < std::min<qsizetype>(readerCount(), blocks.count())) {
        if (Result<void> opened = openConnection(); !opened)
            return opened;
    }
    std::vector<std::thread> readers;
    for (const auto& connection : connections)
        readers.emplace_back([&, raw = connection.get()] { readBlocks(*raw, entity, fields, blocks, convert); });
    for (qsizetype block = 0; block < blocks.count(); ++block) {
        if (!blocks.waitFor(block))
            break;
        const bool goOn = take(block);
        blocks.taken(block);
        if (!goOn)
            break;
    }
    blocks.stop();
    for (std::thread& reader : readers)
        reader.join();
    if (std::optional<Error> failed = blocks.error())
        return *failed;
    return {};
}

}

#include "Platform/Store/WalCheckpointer.h"

#include <QLoggingCategory>

#include <sqlite3.h>

namespace {

Q_LOGGING_CATEGORY(lcCheckpoint, "com.marrowindgear.quenbridge.WalCheckpointer")

}

std::unique_ptr<WalCheckpointer> WalCheckpointer::start(const QString& path, sqlite3* writer)
{
    sqlite3* checkpointer = nullptr;
    // Never creates: the writer made the file and set it to write-ahead mode.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &checkpointer, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // A connection learns the file is in write-ahead mode on its first read;
    // until then a checkpoint finds no log and copies nothing.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(checkpointer, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        qCWarning(lcCheckpoint) << "Checkpoints stay with the writer:"
                                << (checkpointer ? sqlite3_errmsg(checkpointer) : sqlite3_errstr(rc));
        sqlite3_close(checkpointer);
        return nullptr;
    }
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(writer, checkpointer));
}

WalCheckpointer::WalCheckpointer(sqlite3* writer, sqlite3* checkpointer)
    : m_writer(writer), m_checkpointer(checkpointer), m_thread([this] { run(); })
{
    // Replaces the writer's automatic checkpoint, which uses the same hook.
    sqlite3_wal_hook(m_writer, &WalCheckpointer::afterCommit, this);
}

WalCheckpointer::~WalCheckpointer()
{
    sqlite3_wal_autocheckpoint(m_writer, kPagesBeforeCheckpoint);
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
    sqlite3_close(m_checkpointer);
}

int WalCheckpointer::afterCommit(void* self, sqlite3*, const char* database, int pagesInLog)
{
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    if (pagesInLog >= kPagesBeforeWriterCheckpoint)
        checkpointer->checkpointByWriter(database);
    else if (pagesInLog >= kPagesBeforeCheckpoint)
        checkpointer->request();
    return SQLITE_OK;
}

// Once the thread's copy under way is over, so the two never meet: the
// writer's copy waits for readers still on older pages (as long as its
// busy timeout lets it) and empties the log. A copy that cannot finish now
// (a reader that stays, a full disk) leaves it to the next commit.
void WalCheckpointer::checkpointByWriter(const char* database)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_copying; });
    m_requested = false;
    const int rc = sqlite3_wal_checkpoint_v2(m_writer, database, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        qCWarning(lcCheckpoint) << "Checkpoint failed:" << sqlite3_errmsg(m_writer);
}

void WalCheckpointer::request()
{
    {
        const std::lock_guard lock(m_mutex);
        m_requested = true;
    }
    m_wake.notify_one();
}

void WalCheckpointer::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_requested || m_stopping; });
        if (m_stopping)
            return;
        m_requested = false;
        m_copying = true;
        lock.unlock();
        // Passive: copies what no reader still needs and never holds up the
        // writer; what is left waits for the next request or the close.
        const int rc = sqlite3_wal_checkpoint_v2(m_checkpointer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                                 nullptr);
        // A failed copy (a full disk) leaves the log as long as it was, so
        // the next commit, however small, asks again; the close tries once
        // more (ModelContainer).
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            qCWarning(lcCheckpoint) << "Checkpoint failed:" << sqlite3_errmsg(m_checkpointer);
        lock.lock();
        m_copying = false;
        m_wake.notify_all();
    }
}

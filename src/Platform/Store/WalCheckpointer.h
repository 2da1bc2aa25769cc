#pragma once

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

// Copies the write-ahead log back into the store file on a thread of its
// own, through a connection of its own. SQLite would otherwise do it inside
// the commit that filled the log, so a large save would wait for the store
// file to be written and synced a second time after its commit was already
// durable.
//
// While it lives it takes over the writer's automatic checkpoints; it is
// stopped before the writer closes, which then checkpoints what is left.
class WalCheckpointer {
public:
    // The log size, in pages, past which a commit asks for a checkpoint
    // (SQLite's own default).
    static constexpr int kPagesBeforeCheckpoint = 1000;
    // Past this the writer copies the log back itself after its commit and
    // empties it. Saves that follow one another faster than the copies
    // behind them never leave the log wholly copied when the next begins,
    // and a log starts over only then: a shop grown in many saves would
    // otherwise leave a log of gigabytes beside its store.
    static constexpr int kPagesBeforeWriterCheckpoint = 16 * kPagesBeforeCheckpoint;

    // Null when the store file cannot be opened a second time; the writer
    // then keeps checkpointing by itself.
    static std::unique_ptr<WalCheckpointer> start(const QString& path, sqlite3* writer);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    WalCheckpointer(sqlite3* writer, sqlite3* checkpointer);
    static int afterCommit(void* self, sqlite3* writer, const char* database, int pagesInLog);
    void request();
    void checkpointByWriter(const char* database);
    void run();

    sqlite3* m_writer;
    sqlite3* m_checkpointer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_copying = false;
    bool m_stopping = false;
    std::thread m_thread;
};

#pragma once

#include "Platform/Result.h"

#include <QString>

#include <memory>

// One owner per store: an exclusive lock on a file next to the store, held
// for as long as this object lives. Two owners would hand out the same ids
// and overwrite each other's changes.
//
// The lock file also says whether the last owner closed the store: it holds
// a mark while the store is open, cleared only by a normal close, so a run
// that was killed leaves it behind.
class StoreLock {
public:
    // Fails with StoreErrors::alreadyRunning() while another owner holds it.
    // A store can still be read where no lock can be taken: in a folder that
    // cannot be written (the lock is then taken on an existing lock file, or
    // not at all), and beside a lock file this user cannot open (another
    // user's); isHeld() then says false.
    static Result<std::unique_ptr<StoreLock>> acquire(const QString& storePath);
    static QString lockPath(const QString& storePath);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Nobody else can own the store while this lives; false when no lock
    // could be taken, and the store must then not be written.
    bool isHeld() const { return m_fd >= 0; }
    // The store was left open by an owner that never closed it.
    bool wasLeftOpen() const { return m_wasLeftOpen; }
    void markOpen();
    // The store this owner marked open was closed normally, its file
    // holding all of it.
    void markClosed();

private:
    StoreLock(int fd, bool writable, bool wasLeftOpen);
    void writeMark(const QByteArray& mark);

    int m_fd = -1;
    bool m_writable = false;
    bool m_wasLeftOpen = false;
    bool m_markedOpen = false;
};

#pragma once

#include "Platform/Result.h"

#include <QString>

#include <memory>

// One owner per store: an exclusive lock on a file next to the store, held
// for as long as this object lives. Two owners would hand out the same ids
// and overwrite each other's changes.
//
// The lock file also says whether the last owner closed the store: it holds
// a mark while the store is open, cleared on a normal close, so a run that
// was killed leaves it behind and the next opener checks the file first.
class StoreLock {
public:
    // Fails with StoreErrors::alreadyRunning() while another owner holds it.
    // In a folder that cannot be written, a store can still be read: the
    // lock is then taken on an existing lock file, or not at all.
    static Result<std::unique_ptr<StoreLock>> acquire(const QString& storePath);
    static QString lockPath(const QString& storePath);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // The store was left open by an owner that never closed it.
    bool wasLeftOpen() const { return m_wasLeftOpen; }
    void markOpen();

private:
    StoreLock(int fd, bool writable, bool wasLeftOpen);
    void writeMark(const QByteArray& mark);

    int m_fd = -1;
    bool m_writable = false;
    bool m_wasLeftOpen = false;
    bool m_markedOpen = false;
};

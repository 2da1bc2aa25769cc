#include "Platform/Store/StoreLock.h"

#include "Platform/Store/StoreErrors.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray kOpenMark = QByteArrayLiteral("open\n");

}

QString StoreLock::lockPath(const QString& storePath)
{
    return storePath + QStringLiteral(".lock");
}

Result<std::unique_ptr<StoreLock>> StoreLock::acquire(const QString& storePath)
{
    const QByteArray path = QFile::encodeName(lockPath(storePath));
    bool writable = true;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        writable = false;
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && (errno == ENOENT || errno == EACCES || errno == EPERM))
            return std::unique_ptr<StoreLock>(new StoreLock(-1, false, false));
    }
    if (fd < 0) {
        return Error{QStringLiteral("The lock file %1 could not be opened: %2")
                         .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)))};
    }
    // Per open file description: a second opener in this same process is
    // refused as surely as one in another process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Error{StoreErrors::alreadyRunning()};
        return Error{QStringLiteral("The store %1 could not be locked: %2")
                         .arg(storePath, QString::fromLocal8Bit(std::strerror(error)))};
    }
    char mark[8] = {};
    const ssize_t length = ::pread(fd, mark, sizeof mark, 0);
    const bool leftOpen = length > 0 && QByteArray(mark, int(length)).startsWith(kOpenMark.trimmed());
    return std::unique_ptr<StoreLock>(new StoreLock(fd, writable, leftOpen));
}

StoreLock::StoreLock(int fd, bool writable, bool wasLeftOpen)
    : m_fd(fd), m_writable(writable), m_wasLeftOpen(wasLeftOpen)
{
}

StoreLock::~StoreLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void StoreLock::markOpen()
{
    writeMark(kOpenMark);
    m_markedOpen = m_writable && m_fd >= 0;
}

void StoreLock::markClosed()
{
    if (m_markedOpen)
        writeMark({});
    m_markedOpen = false;
}

void StoreLock::writeMark(const QByteArray& mark)
{
    if (!m_writable || m_fd < 0)
        return;
    if (::ftruncate(m_fd, 0) != 0)
        return;
    if (!mark.isEmpty() && ::pwrite(m_fd, mark.constData(), size_t(mark.size()), 0) == mark.size())
        ::fsync(m_fd);
}

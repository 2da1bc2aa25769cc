#include "Services/Backup/Format/Json/BackupTextPipe.h"

#include <QFileDevice>
#include <QIODevice>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

// The file of a device that writes straight to one, or -1.
int backupPipeFileHandle(QIODevice& device)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    return file ? file->handle() : -1;
}

}

BackupTextPipe::BackupTextPipe(QIODevice& device)
    : m_device(device), m_fileHandle(backupPipeFileHandle(device)), m_thread([this] { writePieces(); })
{
}

BackupTextPipe::~BackupTextPipe()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool BackupTextPipe::hand(std::string& text)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_writing; });
    if (m_refused)
        return false;
    m_piece.swap(text);
    m_writing = true;
    lock.unlock();
    m_changed.notify_all();
    return true;
}

bool BackupTextPipe::finish()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_writing; });
    return !m_refused;
}

QString BackupTextPipe::error()
{
    const std::lock_guard lock(m_mutex);
    return m_error;
}

void BackupTextPipe::writePieces()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_writing || m_stopping; });
        if (!m_writing)
            return;
        lock.unlock();
        const qint64 size = qint64(m_piece.size());
        const bool written = m_device.write(m_piece.data(), size) == size;
        if (written)
            startWriteOut(size);
        const QString refused = written ? QString() : m_device.errorString();
        // clear() keeps the buffer's room for the piece after next.
        m_piece.clear();
        lock.lock();
        if (!written) {
            m_refused = true;
            m_error = refused;
        }
        m_writing = false;
        m_changed.notify_all();
    }
}

void BackupTextPipe::startWriteOut(qint64 size)
{
    m_written += size;
#ifdef Q_OS_LINUX
    if (m_fileHandle >= 0 && m_written - m_writtenOut >= kWriteOutBytes) {
        ::sync_file_range(m_fileHandle, m_writtenOut, m_written - m_writtenOut, SYNC_FILE_RANGE_WRITE);
        m_writtenOut = m_written;
    }
#endif
}

#include "Services/Backup/Format/Json/BackupTextPipe.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QLocale>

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

// Why the device took no more of a piece: its own reason, or, where it
// gave none, how much of the piece it left.
QString backupPipeRefusal(QIODevice& device, qint64 bytesLeft)
{
    const auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file || file->error() != QFileDevice::NoError)
        return device.errorString();
    const QString size = QLocale().formattedDataSize(bytesLeft);
    return QCoreApplication::translate("BackupTextPipe", "%1 could not be written").arg(size);
}

// A file at a full disk takes what still fits and says nothing: it is
// given the rest again, which it then refuses with the system's reason
// ("No space left on device"). True once the whole piece is taken.
bool writeBackupPiece(QIODevice& device, const char* data, qint64 size, QString& refused)
{
    qint64 taken = 0;
    while (taken < size) {
        const qint64 written = device.write(data + taken, size - taken);
        if (written <= 0) {
            refused = backupPipeRefusal(device, size - taken);
            return false;
        }
        taken += written;
    }
    return true;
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
        QString refused;
        const bool written = writeBackupPiece(m_device, m_piece.data(), size, refused);
        if (written)
            startWriteOut(size);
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

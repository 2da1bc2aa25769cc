#include "Services/Backup/Format/Json/BackupTextSource.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

Result<BackupTextSource> BackupTextSource::openFile(const QString& path)
{
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Error{file->errorString()};
    BackupTextSource source;
    source.m_size = file->size();
    source.m_file = std::move(file);
    return source;
}

BackupTextSource BackupTextSource::ofText(QByteArrayView text)
{
    BackupTextSource source;
    source.m_text = text;
    source.m_size = text.size();
    return source;
}

int BackupTextSource::read(qint64 offset, qint64 length, char* into) const
{
    if (offset < 0 || length < 0 || offset + length > m_size)
        return EINVAL;
    if (!m_file) {
        std::memcpy(into, m_text.data() + offset, size_t(length));
        return 0;
    }
    // pread leaves the file's own position alone, so threads read side by side.
    const int descriptor = m_file->handle();
    while (length > 0) {
        const ssize_t got = ::pread(descriptor, into, size_t(length), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // A file cut short since it was opened ends early here.
        if (got <= 0)
            return got < 0 ? errno : EIO;
        into += got;
        offset += got;
        length -= got;
    }
    return 0;
}

QString BackupTextSource::readError(int error) const
{
    const QString name = m_file ? m_file->fileName() : QString();
    return name + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

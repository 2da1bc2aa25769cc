#include "Platform/MappedFile.h"

#include <unistd.h>

Result<MappedFile> MappedFile::open(const QString& path)
{
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return Error{file->errorString()};
    MappedFile mapped;
    const qint64 size = file->size();
    if (size > 0) {
        const uchar* data = file->map(0, size);
        if (!data)
            return Error{file->errorString()};
        const qint64 page = qint64(sysconf(_SC_PAGESIZE));
        mapped.m_data = reinterpret_cast<const char*>(data);
        mapped.m_size = qsizetype(size);
        mapped.m_readableAfterEnd = qsizetype((page - size % page) % page);
    }
    mapped.m_file = std::move(file);
    return mapped;
}

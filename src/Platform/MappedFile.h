#pragma once

#include "Platform/Result.h"

#include <QByteArrayView>
#include <QFile>

#include <memory>

// A file's bytes read where they lie, mapped read-only into memory rather
// than copied, for a reader that takes the whole file in one piece. The
// bytes stay valid while the object lives and the file is not truncated.
class MappedFile {
public:
    // Fails with the file system's reason when the file cannot be opened or
    // mapped. An empty file maps to no bytes.
    static Result<MappedFile> open(const QString& path);

    QByteArrayView bytes() const { return {m_data, m_size}; }
    // How many bytes past the end may be read: the rest of the last page,
    // which the system fills with zeros.
    qsizetype readableAfterEnd() const { return m_readableAfterEnd; }

private:
    MappedFile() = default;

    std::shared_ptr<QFile> m_file;
    const char* m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_readableAfterEnd = 0;
};

#pragma once

#include "Platform/Result.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

class QFile;

// Where a long backup text is read from, a range at a time, so that no more
// of it is held than the ranges being read: a file, by position, from any
// thread at once, or a text already in memory.
class BackupTextSource {
public:
    // Fails with the file system's reason.
    static Result<BackupTextSource> openFile(const QString& path);
    // The text must outlive the source.
    static BackupTextSource ofText(QByteArrayView text);

    qint64 size() const { return m_size; }
    // Copies `length` bytes from `offset` into `into`: 0, or the system's
    // error number when the file could not be read there.
    int read(qint64 offset, qint64 length, char* into) const;
    // What a read that failed with `error` says to the user.
    QString readError(int error) const;

private:
    BackupTextSource() = default;

    std::shared_ptr<QFile> m_file;
    QByteArrayView m_text;
    qint64 m_size = 0;
};

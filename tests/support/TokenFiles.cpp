/*
 * Reads and writes sealed files directly on disk; writing seals any plaintext as given, so a file
 * can also hold something that is not a JSON object.
 */
#include "TokenFiles.h"

#include "Platform/SealedBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <sys/stat.h>

namespace TokenFiles {

QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QJsonObject> open(const QString& path, const QByteArray& key)
{
    auto opened = SealedBox::open(bytes(path), key);
    if (!opened)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(opened.value());
    // Malformed JSON parses to a null document, so this check catches it as well as a top-level
    // array.
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

void write(const QString& path, const QByteArray& plaintext, const QByteArray& key)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(SealedBox::seal(plaintext, key).value());
}

int mode(const QString& path)
{
    struct stat info {};
    // The mask drops the file type, so 0100600 becomes 0600; -1 means stat failed.
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

}

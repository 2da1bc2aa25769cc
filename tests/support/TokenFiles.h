#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The token store's file as another program would see it.
namespace TokenFiles {

QByteArray bytes(const QString& path);
// Opens the sealed file under `key` and reads its JSON object; none when it
// does not open or hold an object.
std::optional<QJsonObject> open(const QString& path, const QByteArray& key);
// Seals `plaintext` under `key` into `path`, making its folder.
void write(const QString& path, const QByteArray& plaintext, const QByteArray& key);
// The file's permission bits, as chmod writes them.
int mode(const QString& path);

}
